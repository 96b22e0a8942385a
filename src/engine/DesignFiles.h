// Design files read from the support folders: button design sets (.cbn) shown in the button
// design browser, submenu designs (.cbs) shown one preview engine each, and applying a chosen
// design to the project's engine.
#pragma once

#include "engine/MenuEditor.h"
#include "persist/DataFile.h"

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vrln {

// A design file that is damaged or cut short.
class EDesignFileError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Largest .cbn and .cbs files read.
constexpr uint64_t MaxButtonDesignSetSize = 64ull * 1024 * 1024;
constexpr uint64_t MaxSubmenuDesignFileSize = 1024ull * 1024;

// Preview buttons of the design browser all have this size.
constexpr int32_t DesignPreviewButtonWidth = 130;
constexpr int32_t DesignPreviewButtonHeight = 38;

// ---- Button design sets --------------------------------------------------------------------------

enum TButtonDesignFormat { bdfUnknown, bdfCoolStuff, bdfCoo2Stuff, bdfCoo3Stuff, bdfCoo4Stuff };

struct TButtonDesignState {
    std::string Face; // the state's face as a BMP file image
    int32_t ex1 = 0, ex2 = 0, ey1 = 0, ey2 = 0;
    int32_t TextOfsX = 0, TextOfsY = 0;
    TColor32 TransparentColor = 0; // oldest format only: 0x00RRGGBB
};

struct TButtonDesign {
    TPerState<TButtonDesignState> States;
    bool UsesTransparentColors = false; // oldest format only
};

struct TButtonDesignSet {
    TButtonDesignFormat Format = bdfUnknown;
    std::vector<TButtonDesign> Designs; // those read before any failure
    std::string Error;                  // empty when the whole file was read
};

// Parses a whole .cbn file. An unknown signature gives no designs and no error; a damaged or
// truncated file keeps the designs read before the damage and says what went wrong in Error.
TButtonDesignSet ReadButtonDesignSet(std::string_view Bytes);

// The face of a design state as a bitmap: a face that cannot be decoded becomes a 1 x 1
// transparent image. The oldest format's transparent colour is applied when UsesTransparentColors.
std::unique_ptr<TBitmap32> DecodeDesignFace(const TButtonDesign& Design, TButtonState State);

// Fills the preview engine with one button per design of the set file: the engine is cleared and
// given a white background, every design becomes a 130 x 38 button, the first button is selected
// when none is, and the images are regenerated and drawn. A file that cannot be read throws
// EFileError; a damaged one keeps (and shows) the designs before the damage and throws
// EDesignFileError.
void LoadButtonDesignSet(TMenuEditor& Preview, const std::filesystem::path& FileName);

// Names of the design sets in a folder: regular files ending in ".cbn" (any case), without the
// extension, sorted. A missing folder gives an empty list.
std::vector<std::string> ListButtonDesignSets(const std::filesystem::path& Folder);

// Names of the submenu design categories: the folder's sub-folders that are not hidden, sorted.
std::vector<std::string> ListSubmenuDesignCategories(const std::filesystem::path& Folder);

// ---- Submenu designs -----------------------------------------------------------------------------

// What the main window currently shows, used for the keys a design leaves out.
struct TSubmenuDesignDefaults {
    std::string FontName = "Arial";
    bool Bold = false, Italic = false, Underline = false;
    bool HotBold = false, HotItalic = false, HotUnderline = false;
    int32_t MenuBorder = 1;  // the submenu border size field
    int32_t MenuSpacing = 2; // the submenu padding field
    int32_t ItemBorder = 1;
    int32_t ItemSpacing = 3;
};

// Applies submenu design settings already read (INI semantics: TMemDataFile with dlTrimmed).
void ApplySubmenuDesignSettings(TMenuEditor& E, const TCustomDataFile& Ini,
                                const TSubmenuDesignDefaults& Defaults);
// Reads a .cbs file and applies it. Throws EFileError when the file cannot be read.
void ApplySubmenuDesignFile(TMenuEditor& E, const std::filesystem::path& FileName,
                            const TSubmenuDesignDefaults& Defaults);

// One submenu design of the browser: its engine (drawing onto the shared canvas), the file it
// came from (empty for the default preview) and the rectangle that hit testing uses.
struct TSubmenuDesignPreview {
    std::unique_ptr<TMenuEditor> Engine;
    std::filesystem::path FileName;
    TRect Rect;
};

struct TSubmenuDesignBrowserSettings {
    TColor32 BackgroundColor = clWhite32; // the project's background colour
    std::string Hint;                     // shown on the preview items
    int32_t VisibleWidth = 0;             // the browser's visible width
    TSubmenuDesignDefaults Defaults;
};

// Builds one preview engine per .cbs file of the category folder (file names sorted), each
// showing an open three-item submenu, and lays them out on Canvas (which every engine borrows,
// so it must outlive them) left to right from (7, 7) with 20 pixel gaps, wrapping at the visible
// width. A file that fails to load is left out; a folder without designs gives one default preview.
std::vector<TSubmenuDesignPreview> LoadSubmenuDesignCategory(const std::filesystem::path& CategoryFolder,
                                                             TBitmap32& Canvas,
                                                             const TSubmenuDesignBrowserSettings& Settings);
// Index of the preview whose rectangle holds the point, or -1.
int32_t FindSubmenuDesignPreviewAt(const std::vector<TSubmenuDesignPreview>& Previews, TPoint P);

// ---- Applying designs (the window takes the undo snapshot first) -----------------------------------

// Copies the preview's submenu look into the project: fonts, text and separator colours, item
// spacing and corners always; colours, fills and sizes as fields in bitmap-design mode or into the
// styled boxes otherwise. Marks the project modified and lays it out again.
void ApplySubmenuDesign(TMenuEditor& Project, const TMenuEditor& Preview);

// The question the window asks before a button design turns a styled-box project with buttons into
// a bitmap-design one: three paragraphs separated by empty lines, with OK and Cancel.
inline constexpr char ButtonDesignSwitchQuestion1[] = "You have chosen an image-based top menu button.";
inline constexpr char ButtonDesignSwitchQuestion2[] =
    "Would you like to switch from CSS-based menu to image-based menu?";
inline constexpr char ButtonDesignSwitchQuestion3[] = "If you do not know the difference, just click OK.";
// Whether the window has to ask that question before ApplyButtonDesign.
bool MustAskButtonDesignSwitch(const TMenuEditor& Project);

// Gives every selected project button copies of the preview button's faces, edges and text offsets,
// then regenerates and lays out. A styled-box project switches to bitmap-design mode (taking the
// submenu fields from its boxes and selecting every button) when it has no buttons or when
// SwitchToBitmapMode (the answer OK) is set. A bad preview index does nothing.
void ApplyButtonDesign(TMenuEditor& Project, const TMenuEditor& Preview, int32_t PreviewButton,
                       bool SwitchToBitmapMode);

} // namespace vrln
