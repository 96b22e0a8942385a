// The GIF codec's object model: images, frames, colour maps and extensions, with reading and
// writing of GIF87a/GIF89a files, rendering of frames as a browser shows them, colour reduction
// of 32-bit bitmaps into frames, and colour map and frame optimisation.
#pragma once

#include "render/Bitmap32.h"
#include "render/Color.h"

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vrln {

// Every failure of the codec; the message is one of the codec's fixed texts (sometimes followed
// by ": " and a detail).
class EGIFError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

enum TColorReduction {
    rmNone,
    rmWindows20,
    rmWindows256,
    rmWindowsGray,
    rmMonochrome,
    rmGrayScale,
    rmNetscape,
    rmQuantize,
    rmQuantizeWindows,
    rmQuantizeWindowsAvoidBlack,
    rmPalette,
    rmPaletteAvoidBlackFast,
    rmPaletteAvoidBlack,
    rmPaletteFast
};
enum TDitherMode { dmNearest, dmFloydSteinberg, dmStucki, dmSierra, dmJaJuNI, dmSteveArche, dmBurkes };
enum TDisposalMethod { dmNone, dmNoDisposal, dmBackground, dmPrevious };
enum TGIFOptimizeOption { ooCrop, ooMerge, ooCleanup, ooColorMap };

// A set of optimisation options.
class TGIFOptimizeOptions {
  public:
    TGIFOptimizeOptions(std::initializer_list<TGIFOptimizeOption> options) {
        for (TGIFOptimizeOption o : options)
            FBits |= 1u << o;
    }
    bool Has(TGIFOptimizeOption o) const { return (FBits >> o) & 1u; }

  private:
    uint32_t FBits = 0;
};

// Settings a new TGIFImage starts with.
struct TGIFDefaults {
    TColorReduction ColorReduction = rmQuantizeWindows;
    TDitherMode DitherMode = dmFloydSteinberg;
    int ReductionBits = 8;
};
TGIFDefaults& GIFDefaults();

// Limits for files read: sides, pixels of one frame or of the screen, frames of one file.
constexpr int32_t GIFMaxSide = 16384;
constexpr int64_t GIFMaxPixels = 64ll * 1024 * 1024;
constexpr size_t GIFMaxFrames = 4096;

// Up to 256 opaque colours (alpha of every entry is 255).
class TGIFColorMap {
  public:
    virtual ~TGIFColorMap() = default;
    int Count() const { return static_cast<int>(FColors.size()); }
    bool Empty() const { return FColors.empty(); }
    TColor32 operator[](int i) const;
    const std::vector<TColor32>& Colors() const { return FColors; }
    // The first entry of the colour (alpha ignored), or -1.
    int IndexOf(TColor32 c) const;
    // Appends the colour; "Color table overflow" when 256 entries are in use.
    int Add(TColor32 c);
    // The colour's index, appended when absent.
    int AddUnique(TColor32 c);
    void Delete(int i);
    void Clear() { FColors.clear(); }
    void Assign(const std::vector<TColor32>& colors);
    // Bits per index the table needs in a file (1..8).
    int BitsPerPixel() const;
    // Removes duplicate entries; Remap receives, for every old index, the new one.
    void Optimize(std::vector<uint8_t>& Remap);

  private:
    std::vector<TColor32> FColors;
};
class TGIFGlobalColorMap : public TGIFColorMap {};
class TGIFLocalColorMap : public TGIFColorMap {};

class TGIFExtension {
  public:
    virtual ~TGIFExtension() = default;
    virtual uint8_t Label() const = 0;
    virtual std::unique_ptr<TGIFExtension> Clone() const = 0;
};

class TGIFGraphicControlExtension : public TGIFExtension {
  public:
    uint8_t Label() const override { return 0xF9; }
    std::unique_ptr<TGIFExtension> Clone() const override {
        return std::make_unique<TGIFGraphicControlExtension>(*this);
    }
    uint16_t Delay = 0; // hundredths of a second
    TDisposalMethod Disposal = dmNone;
    bool UserInput = false;
    bool Transparent = false;
    uint8_t TransparentIndex = 0;
};

class TGIFCommentExtension : public TGIFExtension {
  public:
    uint8_t Label() const override { return 0xFE; }
    std::unique_ptr<TGIFExtension> Clone() const override {
        return std::make_unique<TGIFCommentExtension>(*this);
    }
    std::vector<std::string> Text; // lines
    std::string Joined() const;    // lines separated by CR LF
};

// NETSCAPE2.0 application extension: how often the animation plays (0 = endless).
class TGIFAppExtNSLoop : public TGIFExtension {
  public:
    uint8_t Label() const override { return 0xFF; }
    std::unique_ptr<TGIFExtension> Clone() const override {
        return std::make_unique<TGIFAppExtNSLoop>(*this);
    }
    uint16_t Loops = 0;
};

// Any other extension, kept as its raw sub-blocks so that it is written back unchanged.
class TGIFUnknownExtension : public TGIFExtension {
  public:
    uint8_t Label() const override { return FLabel; }
    std::unique_ptr<TGIFExtension> Clone() const override {
        return std::make_unique<TGIFUnknownExtension>(*this);
    }
    uint8_t FLabel = 0;
    std::vector<std::string> Blocks;
};

class TGIFImage;

// One image record of a file. A frame without pixels (Width or Height 0) only carries extensions
// (a trailing comment, for example).
class TGIFFrame {
  public:
    explicit TGIFFrame(TGIFImage& Owner) : FImage(&Owner) {}
    TGIFFrame(const TGIFFrame& Other, TGIFImage& Owner);

    int32_t Left = 0, Top = 0, Width = 0, Height = 0;
    bool Interlaced = false;
    TGIFLocalColorMap ColorMap; // used when not empty
    // Pixel indices, row by row. Frames read from a file may hold fewer than Width x Height (the
    // data ended early); the missing pixels read as PadIndex().
    std::vector<uint8_t> Data;
    std::vector<std::unique_ptr<TGIFExtension>> Extensions;

    TGIFImage& Image() const { return *FImage; }
    bool Empty() const { return Width <= 0 || Height <= 0; }
    bool HasLocalColorMap() const { return !ColorMap.Empty(); }
    const TGIFColorMap& ActiveColorMap() const;
    TGIFColorMap& ActiveColorMap();
    // The frame's graphic control extension, or null; Needed creates one when absent.
    TGIFGraphicControlExtension* GraphicControlExtension() const;
    TGIFGraphicControlExtension& NeedGraphicControlExtension();
    uint8_t PadIndex() const;
    uint8_t Pixel(int32_t x, int32_t y) const;
    void SetPixel(int32_t x, int32_t y, uint8_t index);
    // Fills the data to Width x Height with PadIndex().
    void CompleteData();
    // How often each index occurs among the pixels.
    std::vector<uint32_t> Histogram() const;

  private:
    TGIFImage* FImage;
};

class TGIFImage {
  public:
    TGIFImage();
    TGIFImage(const TGIFImage&) = delete;
    TGIFImage& operator=(const TGIFImage&) = delete;

    // Logical screen.
    int32_t Width = 0, Height = 0;
    uint8_t BackgroundIndex = 0;
    uint8_t AspectRatio = 0;
    uint8_t ColorResolution = 8;
    TGIFGlobalColorMap GlobalColorMap;
    std::vector<std::unique_ptr<TGIFFrame>> Images;

    TColorReduction ColorReduction;
    TDitherMode DitherMode;
    int ReductionBits;
    bool Transparent = false; // draw the first picture with its transparency

    void Clear();
    int Count() const { return static_cast<int>(Images.size()); }
    // The image as one frame reduced from B's colours (alpha ignored) with the image's settings.
    void Assign(const TBitmap32& B);
    // A new frame at (0, 0) reduced from B's colours with the image's settings; the screen grows
    // to hold it.
    TGIFFrame& Add(const TBitmap32& B);
    TGIFFrame& AddEmptyFrame();
    void SetTransparent(bool Value) { Transparent = Value; }
    // The background colour (opaque); "Invalid color index" when the global map has no such entry.
    TColor32 BackgroundColor() const;
    // Sets the background index to the colour in the global map ("Color not in color table").
    void SetBackgroundColor(TColor32 c);

    // Reading ("Invalid GIF signature", "Premature end of data", ...) and writing.
    void LoadFromMemory(std::string_view Bytes);
    void LoadFromFile(const std::filesystem::path& Name);
    std::string SaveToMemory() const;
    void SaveToFile(const std::filesystem::path& Name) const;

    // Draws the first picture at (X, Y) of Canvas: transparent pixels are skipped when
    // Transparent is set.
    void DrawFirst(TBitmap32& Canvas, int32_t X, int32_t Y) const;

    // Removes unused and duplicate colour map entries (most used first) and shares the local
    // maps as the global one when every frame has the same.
    void OptimizeColorMap();
    // Crops every frame to the part that changes what is shown and turns unchanged pixels
    // transparent, keeping every displayed picture the same. Reduction must be rmNone.
    void Optimize(TGIFOptimizeOptions Options, TColorReduction Reduction, int Bits, TDitherMode Dither);

  private:
    void ReduceInto(TGIFFrame& F, const TBitmap32& B);
};

// Renders the frames of an image one after the other as a browser shows them: the canvas starts
// transparent; after each frame its disposal is applied. Canvas pixels are opaque colours or 0.
class TGIFRenderer {
  public:
    explicit TGIFRenderer(const TGIFImage& Img);
    // Draws frame i (frames must come in order; empty frames do nothing) and returns the canvas.
    const TBitmap32& DrawFrame(int i);
    // Applies the disposal of the frame drawn last.
    void Dispose();
    const TBitmap32& Canvas() const { return FCanvas; }

  private:
    const TGIFImage& FImg;
    TBitmap32 FCanvas, FSaved;
    int FLast = -1;
};

// Colour reduction of 32-bit bitmaps (alpha ignored) into palette indices.
struct TReducedBitmap {
    int32_t Width = 0, Height = 0;
    std::vector<uint8_t> Indices;
    std::vector<TColor32> Palette;
};
// Reduces B with the reduction and dither mode; Palette is used by the rmPalette... reductions
// ("Missing, invalid or empty palette" when it is empty or longer than 256).
TReducedBitmap ReduceColors(const TBitmap32& B, TColorReduction Reduction, TDitherMode Dither,
                            int ReductionBits, const std::vector<TColor32>* Palette = nullptr);
// One palette for many bitmaps: the octree quantiser with at most Colors - 1 colours over every
// pixel, plus one black pixel for every pixel so that black always gets an entry.
std::vector<TColor32> CreateOptimizedPaletteFromManyBitmaps(const std::vector<const TBitmap32*>& Bitmaps,
                                                            int Colors, int ColorBits);

} // namespace vrln
