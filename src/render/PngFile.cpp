// PNG reading and writing through libpng.
//
// libpng reports errors by longjmp back to the latest setjmp. Only the small "libpng stage"
// functions below call setjmp; no object with a destructor is alive in them, and the memory they
// fill belongs to their callers, so a jump skips nothing that needs cleaning up. Callbacks never
// let a C++ exception run through libpng: they record the message and jump instead.
#include "render/PngFile.h"

#include "base/FileIO.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

namespace vrln {

namespace {

// Bounds for what libpng may allocate for ancillary chunks and how many it may keep.
constexpr png_alloc_size_t PngChunkMallocMax = 8 * 1024 * 1024;
constexpr png_uint_32 PngChunkCacheMax = 128;
// Deflate cannot expand data by more than about 1032 to 1: a file holding fewer bytes than the
// claimed image needs at that ratio is cut short, whatever its header says.
constexpr uint64_t MaxDeflateRatio = 1032;

// Where the error callback leaves libpng's message before it jumps.
struct TPngErrorText {
    char Text[256];
};

void OnPngError(png_structp png, png_const_charp message) {
    auto* error = static_cast<TPngErrorText*>(png_get_error_ptr(png));
    if (error) std::snprintf(error->Text, sizeof error->Text, "%s", message ? message : "unknown error");
    png_longjmp(png, 1);
}

void OnPngWarning(png_structp, png_const_charp) {}

// ---- reading ----

struct TPngSource {
    const unsigned char* Data;
    size_t Size;
    size_t Pos;
};

void ReadPngSource(png_structp png, png_bytep out, size_t count) {
    auto* source = static_cast<TPngSource*>(png_get_io_ptr(png));
    if (count > source->Size - source->Pos) png_error(png, "PNG data truncated");
    std::memcpy(out, source->Data + source->Pos, count);
    source->Pos += count;
}

// The libpng read structures, released however the reader leaves.
struct TPngReadStructs {
    TPngErrorText Error{};
    png_structp Png = nullptr;
    png_infop Info = nullptr;

    TPngReadStructs() {
        Png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &Error, OnPngError, OnPngWarning);
        if (Png) Info = png_create_info_struct(Png);
        if (!Info) {
            if (Png) png_destroy_read_struct(&Png, nullptr, nullptr);
            throw EPngError("cannot create the PNG reader");
        }
    }
    TPngReadStructs(const TPngReadStructs&) = delete;
    TPngReadStructs& operator=(const TPngReadStructs&) = delete;
    ~TPngReadStructs() { png_destroy_read_struct(&Png, &Info, nullptr); }
};

struct TPngLayout {
    png_uint_32 Width;
    png_uint_32 Height;
    size_t RowBytes;
    int Channels;
    int BitDepth;
};

uint32_t ReadBigEndian32(const unsigned char* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

bool IsImageTooLarge(uint64_t width, uint64_t height) {
    return width > uint64_t(MaxBitmapSide) || height > uint64_t(MaxBitmapSide) ||
           width * height > uint64_t(MaxBitmapPixels);
}

[[noreturn]] void ThrowTooLarge(uint64_t width, uint64_t height) {
    throw EPngError("image too large: " + std::to_string(width) + " x " + std::to_string(height));
}

// Checks the signature and, before libpng allocates anything, the size the header claims against
// the limits and against the bytes present. A malformed header is left for libpng to report.
void CheckPngHeader(std::string_view bytes) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    if (bytes.size() < 8 || png_sig_cmp(data, 0, 8) != 0) throw EPngError("not a PNG file");
    const bool hasIHDR = bytes.size() >= 8 + 8 + 13 && ReadBigEndian32(data + 8) == 13 &&
                         std::memcmp(data + 12, "IHDR", 4) == 0;
    if (!hasIHDR) return;
    const uint64_t width = ReadBigEndian32(data + 16);
    const uint64_t height = ReadBigEndian32(data + 20);
    if (IsImageTooLarge(width, height)) ThrowTooLarge(width, height);
    const unsigned bitDepth = data[24];
    unsigned channels = 0;
    switch (data[25]) {
    case PNG_COLOR_TYPE_GRAY:
        channels = 1;
        break;
    case PNG_COLOR_TYPE_RGB:
        channels = 3;
        break;
    case PNG_COLOR_TYPE_PALETTE:
        channels = 1;
        break;
    case PNG_COLOR_TYPE_GRAY_ALPHA:
        channels = 2;
        break;
    case PNG_COLOR_TYPE_RGB_ALPHA:
        channels = 4;
        break;
    default:
        return;
    }
    const uint64_t imageBytes = width * height * channels * bitDepth / 8; // at most 2^26 * 64 / 8
    if (imageBytes / MaxDeflateRatio > bytes.size())
        throw EPngError("PNG data truncated: a " + std::to_string(width) + " x " + std::to_string(height) +
                        " image cannot fit in " + std::to_string(bytes.size()) + " bytes");
}

// libpng stage: reads the chunks before the image data, applies the limits and sets up the
// transformations that turn every kind of PNG into 8-bit RGBA.
bool ReadPngLayout(png_structp png, png_infop info, TPngSource* source, TPngLayout* layout) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_read_fn(png, source, ReadPngSource);
    png_set_user_limits(png, MaxBitmapSide, MaxBitmapSide);
    png_set_chunk_malloc_max(png, PngChunkMallocMax);
    png_set_chunk_cache_max(png, PngChunkCacheMax);
    // Only IHDR, PLTE, tRNS, IDAT and IEND matter for the pixels; everything else is skipped.
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
#ifdef FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION
    // Fuzzing only: mutated chunks would almost never pass their checksums and stop at once.
    png_set_crc_action(png, PNG_CRC_QUIET_USE, PNG_CRC_QUIET_USE);
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
#endif
    png_read_info(png, info);

    const png_byte colorType = png_get_color_type(png, info);
    if (png_get_bit_depth(png, info) == 16) png_set_scale_16(png);
    if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) {
        png_set_expand_gray_1_2_4_to_8(png);
        png_set_gray_to_rgb(png);
    }
    if (png_get_valid(png, info, PNG_INFO_tRNS))
        png_set_tRNS_to_alpha(png);
    else if ((colorType & PNG_COLOR_MASK_ALPHA) == 0)
        png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);

    layout->Width = png_get_image_width(png, info);
    layout->Height = png_get_image_height(png, info);
    layout->RowBytes = png_get_rowbytes(png, info);
    layout->Channels = png_get_channels(png, info);
    layout->BitDepth = png_get_bit_depth(png, info);
    return true;
}

// libpng stage: decodes all rows (all passes when interlaced) into the given row buffers.
bool ReadPngRows(png_structp png, png_bytepp rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_image(png, rows);
    return true;
}

// ---- writing ----

struct TPngSink {
    std::string* Out;
};

void WritePngSink(png_structp png, png_bytep data, size_t count) {
    auto* sink = static_cast<TPngSink*>(png_get_io_ptr(png));
    bool failed = false;
    try {
        sink->Out->append(reinterpret_cast<const char*>(data), count);
    } catch (...) {
        failed = true;
    }
    if (failed) png_error(png, "out of memory");
}

void FlushPngSink(png_structp) {}

struct TPngWriteStructs {
    TPngErrorText Error{};
    png_structp Png = nullptr;
    png_infop Info = nullptr;

    TPngWriteStructs() {
        Png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &Error, OnPngError, OnPngWarning);
        if (Png) Info = png_create_info_struct(Png);
        if (!Info) {
            if (Png) png_destroy_write_struct(&Png, nullptr);
            throw EPngError("cannot create the PNG writer");
        }
    }
    TPngWriteStructs(const TPngWriteStructs&) = delete;
    TPngWriteStructs& operator=(const TPngWriteStructs&) = delete;
    ~TPngWriteStructs() { png_destroy_write_struct(&Png, &Info); }
};

// libpng stage: writes the whole image, converting each row to RGBA bytes in the row buffer.
bool WritePngImage(png_structp png, png_infop info, TPngSink* sink, const TBitmap32* bitmap, png_bytep row) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_write_fn(png, sink, WritePngSink, FlushPngSink);
    png_set_IHDR(png, info, png_uint_32(bitmap->Width()), png_uint_32(bitmap->Height()), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int32_t y = 0; y < bitmap->Height(); ++y) {
        const TColor32* pixels = bitmap->ScanLine(y);
        for (int32_t x = 0; x < bitmap->Width(); ++x) {
            const TColor32 c = pixels[x];
            row[4 * x] = RedComponent(c);
            row[4 * x + 1] = GreenComponent(c);
            row[4 * x + 2] = BlueComponent(c);
            row[4 * x + 3] = AlphaComponent(c);
        }
        png_write_row(png, row);
    }
    png_write_end(png, info);
    return true;
}

} // namespace

TBitmap32 LoadPngFromMemory(std::string_view bytes) {
    CheckPngHeader(bytes);
    TPngReadStructs structs;
    TPngSource source{reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), 0};
    TPngLayout layout{};
    if (!ReadPngLayout(structs.Png, structs.Info, &source, &layout))
        throw EPngError(std::string("invalid PNG data: ") + structs.Error.Text);
    // The header check saw the same IHDR; this guards the arithmetic below on its own.
    if (IsImageTooLarge(layout.Width, layout.Height)) ThrowTooLarge(layout.Width, layout.Height);
    if (layout.Channels != 4 || layout.BitDepth != 8 || layout.RowBytes != size_t(layout.Width) * 4)
        throw EPngError("invalid PNG data: unexpected row layout");

    const auto width = int32_t(layout.Width), height = int32_t(layout.Height);
    TBitmap32 bitmap(width, height);
    std::vector<png_bytep> rows(size_t(height), nullptr);
    for (int32_t y = 0; y < height; ++y)
        rows[size_t(y)] = reinterpret_cast<png_bytep>(bitmap.ScanLine(y));
    if (!ReadPngRows(structs.Png, rows.data()))
        throw EPngError(std::string("invalid PNG data: ") + structs.Error.Text);

    // Each pixel holds R, G, B, A bytes; turn them into TColor32 words in place.
    TColor32* pixels = bitmap.Bits();
    const size_t count = size_t(width) * size_t(height);
    for (size_t i = 0; i < count; ++i) {
        const auto* b = reinterpret_cast<const unsigned char*>(pixels + i);
        pixels[i] = Color32(b[0], b[1], b[2], b[3]);
    }
    return bitmap;
}

TBitmap32 LoadPng(const std::filesystem::path& name) {
    const std::string bytes = ReadFileBytes(name, MaxPngFileSize);
    try {
        return LoadPngFromMemory(bytes);
    } catch (const EPngError& e) {
        throw EPngError(name.string() + ": " + e.what());
    }
}

std::string EncodePng(const TBitmap32& bitmap) {
    if (bitmap.Empty()) throw EPngError("cannot write an empty image as PNG");
    std::string out;
    std::vector<png_byte> row(size_t(bitmap.Width()) * 4);
    TPngWriteStructs structs;
    TPngSink sink{&out};
    if (!WritePngImage(structs.Png, structs.Info, &sink, &bitmap, row.data()))
        throw EPngError(std::string("cannot write PNG: ") + structs.Error.Text);
    return out;
}

void SavePng(const TBitmap32& bitmap, const std::filesystem::path& name) {
    WriteFileReplacing(name, EncodePng(bitmap));
}

} // namespace vrln
