// BMP decoding: the 32-bit uncompressed images with alpha that design sets store, and the other
// common kinds (palettes of 1, 4 and 8 bits, RLE8, RLE4, 16, 24 and 32 bits with or without bit
// fields) as opaque images. Every size is checked against the bytes present before it is used.
// Encoding writes uncompressed 24- or 32-bit images.
#include "images/BmpFile.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <string>
#include <vector>

namespace vrln {

namespace {

// Compression codes as stored in the info header's compression field: 0 is uncompressed, 1 and 2
// are run-length coded with 8 and 4 bits per pixel, and 3 and 6 read red, green and blue (and
// alpha for 6) through bit masks.
constexpr uint32_t BI_RGB = 0, BI_RLE8 = 1, BI_RLE4 = 2, BI_BITFIELDS = 3, BI_ALPHABITFIELDS = 6;
// The file header holds the "BM" signature, the file size, reserved words and the pixel offset at
// byte 10; the info header starts right after it, with its own size at byte 14.
constexpr uint64_t FileHeaderSize = 14;

// Every decoding failure becomes an EBmpError with one common prefix, so callers catch a single
// type.
[[noreturn]] void Fail(const std::string& Why) {
    throw EBmpError("BMP image: " + Why);
}

// Little-endian read of four bytes; the caller must already have checked that at + 3 lies inside
// b. Each char goes through uint8_t first so bytes above 127 do not sign-extend, e.g. FF 00 00 00
// gives 255.
uint32_t U32(std::string_view b, uint64_t at) {
    return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 | uint32_t(uint8_t(b[at + 2])) << 16 |
           uint32_t(uint8_t(b[at + 3])) << 24;
}
// Little-endian read of two bytes, with the same bounds rule as U32.
uint16_t U16(std::string_view b, uint64_t at) {
    return uint16_t(uint8_t(b[at]) | uint8_t(b[at + 1]) << 8);
}

// One channel of a bit-field pixel: where it sits and how to widen it to 8 bits.
struct TChannel {
    uint32_t Mask = 0;
    int Shift = 0;
    int Bits = 0;
    // Shift is the position of the lowest set bit and Bits the span up to the highest. For
    // example, mask 0x03E0 has 5 trailing and 22 leading zeros, so Shift is 5 and Bits is 32 - 22
    // - 5 = 5. A zero mask leaves both at 0.
    explicit TChannel(uint32_t m) : Mask(m) {
        if (!m) return;
        Shift = std::countr_zero(m);
        Bits = 32 - std::countl_zero(m) - Shift;
    }
    uint8_t Get(uint32_t px) const {
        // An absent channel (mask 0) reads as 0.
        if (!Mask) return 0;
        const uint64_t v = (px & Mask) >> Shift;
        // Wide fields keep their top 8 bits: a 10-bit value of 1023 shifted right by 2 gives 255.
        if (Bits >= 8) return uint8_t(v >> (Bits - 8));
        // Narrow fields are scaled so their maximum maps to 255. For a 5-bit field, 31 gives 255
        // and 16 gives 16 * 255 / 31 = 131.
        return uint8_t(v * 255 / ((uint64_t(1) << Bits) - 1));
    }
};

// Filled by ReadHeader and read by the two decoders and LoadBmpFromMemory.
struct THeader {
    uint64_t Offset = 0; // where the pixels start
    int64_t Width = 0;
    int64_t Height = 0; // rows, always positive
    bool TopDown = false;
    uint32_t Bpp = 0;
    uint32_t Compression = BI_RGB;
    // Red, green, blue and alpha masks; the decoders read only the first three.
    uint32_t Masks[4] = {0, 0, 0, 0};
    // Entries already converted from the file's blue, green, red order.
    std::vector<TColor32> Palette;
};

// Validates the headers against the file size and collects everything the decoders need. WithAlpha
// is set to tell whether the 32-bit bytes carry an alpha channel.
THeader ReadHeader(std::string_view b, bool& WithAlpha) {
    const uint64_t size = b.size();
    // 26 bytes cover the file header plus the smallest (12-byte) info header, so every read made
    // before infoSize is known stays inside b.
    if (size < FileHeaderSize + 12) Fail("file too short for its header");
    if (b[0] != 'B' || b[1] != 'M') Fail("no \"BM\" signature");
    THeader h;
    h.Offset = U32(b, 10);
    const uint64_t infoSize = U32(b, 14);
    // The info header must fit after the file header; size is at least 26 here, so size - 14
    // cannot wrap.
    if (infoSize < 12 || infoSize > size - FileHeaderSize)
        Fail("header size " + std::to_string(infoSize) + " does not fit the file");
    uint32_t planes = 0;
    int64_t height = 0;
    uint64_t paletteEntrySize = 4;
    // Only the 12-byte core header is accepted below 40 bytes. Its width and height are unsigned
    // 16-bit values and its palette entries are 3 bytes each.
    if (infoSize < 40) {
        if (infoSize != 12) Fail("unknown header size " + std::to_string(infoSize));
        h.Width = U16(b, 18);
        height = U16(b, 20);
        planes = U16(b, 22);
        h.Bpp = U16(b, 24);
        paletteEntrySize = 3;
    } else {
        // Info headers store signed 32-bit sizes; a negative height marks top-down rows.
        h.Width = int32_t(U32(b, 18));
        height = int32_t(U32(b, 22));
        planes = U16(b, 26);
        h.Bpp = U16(b, 28);
        h.Compression = U32(b, 30);
    }
    if (planes != 1) Fail("plane count " + std::to_string(planes) + " is not 1");
    if (h.Width < 0) Fail("negative width");
    // A zero height also counts as top-down, which has no effect because such an image has no
    // rows.
    h.TopDown = height <= 0;
    h.Height = height < 0 ? -height : height;
    // The size is rejected before any bitmap is allocated, using the bitmap's own side and pixel
    // limits.
    if (h.Width > MaxBitmapSide || h.Height > MaxBitmapSide || h.Width * h.Height > MaxBitmapPixels)
        Fail("size " + std::to_string(h.Width) + " x " + std::to_string(h.Height) + " is too large");

    // Only an uncompressed 32-bit image with an info header of at least 40 bytes reads byte 3 as
    // alpha. Bit-field images go through the masks, which read no alpha.
    WithAlpha = infoSize >= 40 && h.Bpp == 32 && h.Compression == BI_RGB;
    // Cursor past the info header: 40-byte headers are followed here by their bit masks, and then
    // by the palette.
    uint64_t at = FileHeaderSize + infoSize;
    switch (h.Compression) {
    case BI_RGB:
        if (h.Bpp != 1 && h.Bpp != 4 && h.Bpp != 8 && h.Bpp != 16 && h.Bpp != 24 && h.Bpp != 32)
            Fail("unsupported bit count " + std::to_string(h.Bpp));
        // Uncompressed 16-bit pixels default to 5-5-5 masks, and 32-bit pixels to 8-8-8 in the low
        // three bytes.
        if (h.Bpp == 16) {
            h.Masks[0] = 0x7C00;
            h.Masks[1] = 0x03E0;
            h.Masks[2] = 0x001F;
        } else if (h.Bpp == 32) {
            h.Masks[0] = 0xFF0000;
            h.Masks[1] = 0xFF00;
            h.Masks[2] = 0xFF;
        }
        break;
    case BI_RLE8:
    case BI_RLE4:
        // RLE8 requires 8 bits per pixel and RLE4 requires 4.
        if (h.Bpp != (h.Compression == BI_RLE8 ? 8u : 4u)) Fail("run-length coding with the wrong bit count");
        // Run-length data is only accepted bottom-up; the height check exempts a zero-height
        // image.
        if (h.TopDown && h.Height > 0) Fail("top-down run-length image");
        break;
    case BI_BITFIELDS:
    case BI_ALPHABITFIELDS: {
        if (h.Bpp != 16 && h.Bpp != 32) Fail("bit fields with bit count " + std::to_string(h.Bpp));
        // BI_ALPHABITFIELDS stores a fourth (alpha) mask.
        const int count = h.Compression == BI_ALPHABITFIELDS ? 4 : 3;
        // Version 2+ headers hold the masks; a plain 40-byte header is followed by them.
        const uint64_t maskAt = FileHeaderSize + 40;
        // After a 40-byte header the masks lie outside it, so the cursor moves past them before
        // the palette. For larger headers the masks are the header's own fields at the same
        // offset.
        if (infoSize == 40) at += uint64_t(count) * 4;
        // All masks must lie inside the file before U32 reads them.
        if (maskAt + uint64_t(count) * 4 > size) Fail("bit masks cut short");
        for (int i = 0; i < count; ++i)
            h.Masks[i] = U32(b, maskAt + uint64_t(i) * 4);
        break;
    }
    default:
        Fail("unsupported compression " + std::to_string(h.Compression));
    }

    // Only 1-, 4- and 8-bit images carry a palette; the larger depths use masks or direct bytes.
    if (h.Bpp <= 8) {
        const uint64_t maxEntries = uint64_t(1) << h.Bpp;
        // The colour count at byte 46 exists only in 40-byte and larger headers. A count of 0, or
        // one above 2^Bpp, means the full 2^Bpp (for example 256 at 8 bits).
        uint64_t entries = infoSize >= 40 ? U32(b, 46) : 0;
        if (entries == 0 || entries > maxEntries) entries = maxEntries;
        // Files often list fewer entries than they claim: take what lies before the pixels.
        const uint64_t limit = std::min<uint64_t>(size, h.Offset >= at ? h.Offset : size);
        const uint64_t present = limit > at ? (limit - at) / paletteEntrySize : 0;
        entries = std::min(entries, present);
        // A palette image with no room for a single entry cannot be decoded.
        if (entries == 0) Fail("palette missing");
        h.Palette.resize(size_t(entries));
        for (uint64_t i = 0; i < entries; ++i) {
            const uint64_t p = at + i * paletteEntrySize;
            // Entries are stored blue, green, red, followed by a reserved byte in 4-byte entries.
            h.Palette[size_t(i)] = Color32(uint8_t(b[p + 2]), uint8_t(b[p + 1]), uint8_t(b[p]));
        }
        at += entries * paletteEntrySize;
    }
    // The pixel offset must follow the headers and lie inside the file. DecodeUncompressed then
    // relies on Offset <= size for its subtraction.
    if (h.Offset < FileHeaderSize + infoSize || h.Offset > size) Fail("pixel offset outside the file");
    return h;
}

TColor32 PaletteColor(const THeader& h, uint32_t index) {
    // Indices beyond a trimmed palette show black instead of reading past the vector.
    return index < h.Palette.size() ? h.Palette[index] : clBlack32;
}

// Each file row is padded to a multiple of 4 bytes. The last row needs only its pixel bytes, not
// its padding.
void DecodeUncompressed(std::string_view b, const THeader& h, bool WithAlpha, TBitmap32& B) {
    const uint64_t rowBits = uint64_t(h.Width) * h.Bpp;
    // For example, width 3 at 24 bits is 72 bits, so the stride is (72 + 31) / 32 * 4 = 12 bytes
    // and the last row needs 9 bytes.
    const uint64_t stride = (rowBits + 31) / 32 * 4;
    const uint64_t lastRow = (rowBits + 7) / 8;
    if (h.Height > 0 && h.Width > 0) {
        const uint64_t need = stride * uint64_t(h.Height - 1) + lastRow;
        // Checking the whole pixel area once lets the loops below index src without further bounds
        // checks.
        if (need > b.size() - h.Offset) Fail("pixel data cut short");
    }
    const TChannel r(h.Masks[0]), g(h.Masks[1]), bl(h.Masks[2]);
    for (int64_t row = 0; row < h.Height; ++row) {
        // File row 0 is the top scanline when top-down, and the bottom scanline otherwise.
        const int32_t y = int32_t(h.TopDown ? row : h.Height - 1 - row);
        const uint8_t* src = reinterpret_cast<const uint8_t*>(b.data() + h.Offset + uint64_t(row) * stride);
        TColor32* dst = B.ScanLine(y);
        for (int64_t x = 0; x < h.Width; ++x) {
            switch (h.Bpp) {
            case 1:
                // The most significant bit is the leftmost pixel: x = 9 reads byte 1 shifted right
                // by 6.
                dst[x] = PaletteColor(h, (src[x >> 3] >> (7 - (x & 7))) & 1);
                break;
            case 4:
                // The high nibble is the left pixel of each byte.
                dst[x] = PaletteColor(h, (src[x >> 1] >> ((x & 1) ? 0 : 4)) & 15);
                break;
            case 8:
                dst[x] = PaletteColor(h, src[x]);
                break;
            case 16: {
                // 16-bit pixels are little-endian words split by the masks.
                const uint32_t px = uint32_t(src[2 * x]) | uint32_t(src[2 * x + 1]) << 8;
                dst[x] = Color32(r.Get(px), g.Get(px), bl.Get(px));
                break;
            }
            case 24:
                // 24-bit pixels are stored blue, green, red.
                dst[x] = Color32(src[3 * x + 2], src[3 * x + 1], src[3 * x]);
                break;
            // Only 32 bits reach here, because the header checks limit the depth to the values
            // handled above.
            default: {
                const uint8_t* p = src + 4 * x;
                // Straight bytes B, G, R, A for the uncompressed 32-bit case; otherwise the masks
                // decide.
                if (WithAlpha) {
                    dst[x] = Color32(p[2], p[1], p[0], p[3]);
                } else {
                    const uint32_t px =
                        uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
                    dst[x] = Color32(r.Get(px), g.Get(px), bl.Get(px));
                }
            }
            }
        }
    }
}

// Run-length coded 8- and 4-bit images, rows bottom-up. Pixels the coding skips stay black.
void DecodeRle(std::string_view b, const THeader& h, TBitmap32& B) {
    // Cleared first because deltas, early ends of line and the end-of-image code leave pixels
    // unwritten.
    B.Clear(clBlack32);
    const bool four = h.Compression == BI_RLE4;
    uint64_t p = h.Offset;
    const uint64_t end = b.size();
    int64_t x = 0, row = 0;
    // Writes only inside the bitmap, but always advances x so later pixels keep their positions.
    // Rows count from the bottom.
    auto put = [&](uint32_t index) {
        if (x < h.Width && row < h.Height)
            B.SetPixel(int32_t(x), int32_t(h.Height - 1 - row), PaletteColor(h, index));
        ++x;
    };
    auto byteAt = [&](uint64_t i) { return uint8_t(b[i]); };
    // Each command is a two-byte pair; the loop ends after the last row or at the end-of-image
    // code.
    while (row < h.Height) {
        if (end - p < 2) Fail("run-length data cut short");
        const uint8_t count = byteAt(p), value = byteAt(p + 1);
        p += 2;
        // An encoded run repeats value count times. RLE4 alternates its two nibbles, high first:
        // count 5 with 0x12 gives 1, 2, 1, 2, 1. Pixels past the row end are dropped.
        if (count > 0) {
            for (uint32_t i = 0; i < count && x < h.Width; ++i)
                put(four ? ((i & 1) ? value & 15 : value >> 4) : value);
            continue;
        }
        if (value == 0) { // end of line
            x = 0;
            ++row;
        } else if (value == 1) { // end of image
            break;
        } else if (value == 2) { // delta
            if (end - p < 2) Fail("run-length delta cut short");
            // A delta moves right by the first byte and up by the second, since rows count from
            // the bottom.
            x += byteAt(p);
            row += byteAt(p + 1);
            p += 2;
        } else { // absolute run, padded to a whole 16-bit word
            // Absolute mode lists value pixels, two per byte in RLE4, and is padded to an even
            // byte count. For example, 5 RLE4 pixels take 3 bytes, padded to 4.
            const uint64_t bytes = four ? (uint64_t(value) + 1) / 2 : value;
            const uint64_t padded = (bytes + 1) & ~uint64_t(1);
            if (end - p < padded) Fail("run-length literal cut short");
            for (uint32_t i = 0; i < value; ++i) {
                const uint8_t v = byteAt(p + (four ? i / 2 : i));
                put(four ? ((i & 1) ? v & 15 : v >> 4) : v);
            }
            p += padded;
        }
    }
}

} // namespace

TBitmap32 LoadBmpFromMemory(std::string_view Bytes) {
    bool withAlpha = false;
    const THeader h = ReadHeader(Bytes, withAlpha);
    // The casts fit because ReadHeader bounded both sides by the bitmap limits.
    TBitmap32 B(int32_t(h.Width), int32_t(h.Height));
    // A zero width or height has no pixel data to decode.
    if (B.Empty()) return B;
    if (h.Compression == BI_RLE8 || h.Compression == BI_RLE4)
        DecodeRle(Bytes, h, B);
    else
        DecodeUncompressed(Bytes, h, withAlpha, B);
    return B;
}

namespace {

// Little-endian, low byte first, matching the file format.
void PutU16(std::string& s, uint16_t v) {
    s += char(v & 0xFF);
    s += char(v >> 8);
}
void PutU32(std::string& s, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        s += char((v >> (8 * i)) & 0xFF);
}

} // namespace

std::string EncodeBmp(const TBitmap32& B, bool WithAlpha) {
    if (B.Empty()) throw EBmpError("BMP image: cannot write an empty image");
    // 3 bytes per pixel for 24-bit output and 4 bytes with alpha.
    const uint32_t bytesPerPixel = WithAlpha ? 4 : 3;
    // Within the bitmap limits (64 M pixels) every size below fits 32 bits.
    const uint64_t stride = (uint64_t(B.Width()) * bytesPerPixel + 3) / 4 * 4;
    const uint64_t imageSize = stride * uint64_t(B.Height());
    const uint64_t offset = FileHeaderSize + 40;
    std::string s;
    s.reserve(size_t(offset + imageSize));
    s += "BM";
    // The file size field, followed by the two reserved words written as one zero value.
    PutU32(s, uint32_t(offset + imageSize));
    PutU32(s, 0);
    PutU32(s, uint32_t(offset));
    // A plain 40-byte info header, so the pixels begin at byte 54.
    PutU32(s, 40);
    PutU32(s, uint32_t(B.Width()));
    PutU32(s, uint32_t(B.Height())); // positive: rows bottom-up
    PutU16(s, 1);
    PutU16(s, uint16_t(bytesPerPixel * 8));
    PutU32(s, BI_RGB);
    // Image size in bytes, padding included.
    PutU32(s, uint32_t(imageSize));
    PutU32(s, 3780); // 96 dots per inch in pixels per metre
    PutU32(s, 3780);
    // Colours used and important colours are 0, meaning none are listed, since no palette is
    // written.
    PutU32(s, 0);
    PutU32(s, 0);
    const size_t padding = size_t(stride - uint64_t(B.Width()) * bytesPerPixel);
    // The last scanline is written first, which a positive height requires.
    for (int32_t y = B.Height() - 1; y >= 0; --y) {
        const TColor32* row = B.ScanLine(y);
        for (int32_t x = 0; x < B.Width(); ++x) {
            s += char(BlueComponent(row[x]));
            s += char(GreenComponent(row[x]));
            s += char(RedComponent(row[x]));
            if (WithAlpha) s += char(AlphaComponent(row[x]));
        }
        s.append(padding, '\0');
    }
    return s;
}

} // namespace vrln
