// Icon file decoding. The directory is checked against the file as a whole (image count, each
// image's offset and length) before any image is looked at, and each image's own header against
// its bytes before its pixels are allocated. PNG-compressed images go to the PNG reader after their
// header has been checked for the icon size limit.
#include "images/IconFile.h"

#include "base/FileIO.h"
#include "render/PngFile.h"

#include <algorithm>
#include <string>

namespace vrln {

namespace {

// Sizes of the directory header (reserved word, type, count), of each directory entry, and of the
// bitmap header that icon bitmaps start with.
constexpr uint64_t DirectoryHeaderSize = 6;
constexpr uint64_t DirectoryEntrySize = 16;
constexpr uint64_t BitmapInfoSize = 40;
constexpr std::string_view PngSignature("\x89PNG\r\n\x1a\n", 8);

// Every decoding error goes through here. LoadFromMemory strips this shared prefix and puts the
// image number in front.
[[noreturn]] void Fail(const std::string& Why) {
    throw EIconError("icon file: " + Why);
}

// These readers do no bounds checks, so sizes are checked before each read. All are little-endian
// except U32BigEndian, which reads PNG header fields.
uint8_t U8(std::string_view b, uint64_t at) {
    return uint8_t(b[at]);
}
uint16_t U16(std::string_view b, uint64_t at) {
    return uint16_t(U8(b, at) | U8(b, at + 1) << 8);
}
uint32_t U32(std::string_view b, uint64_t at) {
    return uint32_t(U8(b, at)) | uint32_t(U8(b, at + 1)) << 8 | uint32_t(U8(b, at + 2)) << 16 |
           uint32_t(U8(b, at + 3)) << 24;
}
uint32_t U32BigEndian(std::string_view b, uint64_t at) {
    return uint32_t(U8(b, at)) << 24 | uint32_t(U8(b, at + 1)) << 16 | uint32_t(U8(b, at + 2)) << 8 |
           uint32_t(U8(b, at + 3));
}

// Only what decoding needs from a directory entry: the stated bit count and the image's byte range
// in the file.
struct TDirectoryEntry {
    uint32_t BitCount = 0;
    uint64_t Offset = 0;
    uint64_t Length = 0;
};

// The checks run in order: header and signature, an image count from 1 to MaxIconImages, a
// directory that fits the file, then each entry's range. No image data is touched before then. The
// count is 16 bits and the arithmetic 64-bit, so directoryEnd cannot overflow; 3 images need 6 +
// 48 = 54 bytes.
std::vector<TDirectoryEntry> ReadDirectory(std::string_view b) {
    if (b.size() < DirectoryHeaderSize) Fail("too short for its header");
    if (!HasIconSignature(b)) Fail("no icon signature (reserved 0, type 1)");
    const uint64_t count = U16(b, 4);
    if (count == 0) Fail("holds no image");
    if (count > uint64_t(MaxIconImages))
        Fail("holds " + std::to_string(count) + " images, more than " + std::to_string(MaxIconImages));
    const uint64_t directoryEnd = DirectoryHeaderSize + count * DirectoryEntrySize;
    if (directoryEnd > b.size()) Fail("directory of " + std::to_string(count) + " images cut short");
    std::vector<TDirectoryEntry> entries(static_cast<size_t>(count));
    for (uint64_t i = 0; i < count; ++i) {
        const uint64_t at = DirectoryHeaderSize + i * DirectoryEntrySize;
        TDirectoryEntry& e = entries[size_t(i)];
        // Entry layout: bit count at byte 6, byte length at byte 8, offset at byte 12.
        e.BitCount = U16(b, at + 6);
        e.Length = U32(b, at + 8);
        e.Offset = U32(b, at + 12);
        // An image must start after the directory, end within the file and be non-empty. Length is
        // compared with the bytes left after Offset, so the sum is never formed and cannot wrap.
        if (e.Offset < directoryEnd || e.Offset > b.size() || e.Length > b.size() - e.Offset || e.Length == 0)
            Fail("image " + std::to_string(i) + " lies outside the file");
    }
    return entries;
}

// Takes 64-bit sides, so 32-bit values read as signed or unsigned are checked without wrapping.
void CheckSide(int64_t Width, int64_t Height) {
    if (Width < 1 || Height < 1 || Width > MaxIconSide || Height > MaxIconSide)
        Fail("image size " + std::to_string(Width) + " x " + std::to_string(Height) + " outside 1 to " +
             std::to_string(MaxIconSide));
}

// The sides in IHDR are checked against MaxIconSide before the PNG reader runs, so an oversized
// PNG is refused undecoded. Its 33 bytes cover the 8-byte signature, the chunk length and type,
// the 13-byte IHDR body and its CRC.
TIconImage DecodePngImage(std::string_view data, uint32_t DirectoryBits) {
    // Signature, chunk length and type, then the header's width and height.
    if (data.size() < 33 || data.substr(12, 4) != "IHDR") Fail("PNG image without its header");
    TIconImage img;
    img.Png = true;
    CheckSide(U32BigEndian(data, 16), U32BigEndian(data, 20));
    try {
        // PNG errors are rewrapped as EIconError, so LoadFromMemory adds the image number to them
        // as well.
        img.Picture = LoadPngFromMemory(data);
    } catch (const EPngError& e) {
        Fail(std::string("PNG image: ") + e.what());
    }
    img.Width = img.Picture.Width();
    img.Height = img.Picture.Height();
    // The directory's depth when it gives one, otherwise the PNG's own bits per pixel.
    static constexpr int Channels[7] = {1, 0, 3, 1, 2, 0, 4};
    const int colourType = U8(data, 25);
    const int samples = colourType <= 6 ? Channels[colourType] : 0;
    // Bit depth is at byte 24 and colour type at 25. Type 6 at depth 8 gives 32; at depth 16 it
    // gives 64, capped to 32.
    img.BitsPerPixel = DirectoryBits ? int32_t(DirectoryBits) : std::min(32, U8(data, 24) * samples);
    return img;
}

// A device-independent bitmap as icons store it: a 40-byte header whose height counts the colour
// rows and the mask rows, the palette, the colour rows bottom-up, then the 1-bit AND mask
// bottom-up (a set bit is outside the icon's shape).
TIconImage DecodeBitmapImage(std::string_view data) {
    if (data.size() < BitmapInfoSize) Fail("image header cut short");
    const uint64_t headerSize = U32(data, 0);
    // headerSize may exceed 40; the palette starts right after however many bytes it states.
    if (headerSize < BitmapInfoSize || headerSize > data.size())
        Fail("image header size " + std::to_string(headerSize) + " does not fit the image");
    // Fields are read as signed 32-bit values, so a negative width or height fails CheckSide.
    const int64_t width = int32_t(U32(data, 4));
    const int64_t doubledHeight = int32_t(U32(data, 8));
    const uint32_t planes = U16(data, 12);
    const uint32_t bpp = U16(data, 14);
    const uint32_t compression = U32(data, 16);
    // The header counts colour rows and mask rows together, so 64 means a 32-row image.
    const int64_t height = doubledHeight / 2;
    CheckSide(width, height);
    if (planes != 1) Fail("plane count " + std::to_string(planes) + " is not 1");
    if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 24 && bpp != 32)
        Fail("unsupported bit count " + std::to_string(bpp));
    if (compression != 0) Fail("unsupported compression " + std::to_string(compression));

    uint64_t at = headerSize;
    std::vector<TColor32> palette;
    if (bpp <= 8) {
        // A stated count of 0, or one above 2^bpp, means the full 2^bpp entries. The vector always
        // has 2^bpp entries, with unlisted ones black, so every index the pixel bits can form is
        // in range. At 4 bpp with 5 entries, 20 bytes are read and indices 5-15 stay black.
        const uint64_t most = uint64_t(1) << bpp;
        uint64_t entries = U32(data, 32);
        if (entries == 0 || entries > most) entries = most;
        // headerSize <= data.size() was checked above, so the byte count left cannot wrap.
        if (entries * 4 > data.size() - at) Fail("palette cut short");
        palette.resize(size_t(most), clBlack32);
        for (uint64_t i = 0; i < entries; ++i) {
            const uint64_t p = at + i * 4;
            palette[size_t(i)] = Color32(U8(data, p + 2), U8(data, p + 1), U8(data, p));
        }
        at += entries * 4;
    }
    // Rows are padded to multiples of 4 bytes. Width 20 at 4 bpp is 80 bits, giving (80+31)/32*4 =
    // 12 bytes; its mask row is (20+31)/32*4 = 4 bytes.
    const uint64_t colorStride = (uint64_t(width) * bpp + 31) / 32 * 4;
    const uint64_t maskStride = (uint64_t(width) + 31) / 32 * 4;
    const uint64_t colorBytes = colorStride * uint64_t(height);
    // Sides are at most 256 and bpp at most 32, so the product stays small. Comparing with the
    // bytes left avoids wrapping.
    if (colorBytes > data.size() - at) Fail("colour rows cut short");
    const uint64_t maskAt = at + colorBytes;
    // 32-bit images carry their shape in the alpha channel; some writers leave the mask out.
    const bool hasMask = maskStride * uint64_t(height) <= data.size() - maskAt;
    // Only a 32-bit image may lack its mask; any other depth would have no shape.
    if (!hasMask && bpp != 32) Fail("AND mask cut short");

    TIconImage img;
    img.Width = int32_t(width);
    img.Height = int32_t(height);
    img.BitsPerPixel = int32_t(bpp);
    // The bitmap is allocated only after every size has been checked against the bytes.
    img.Picture.SetSize(img.Width, img.Height);
    bool anyAlpha = false;
    for (int64_t row = 0; row < height; ++row) {
        const uint64_t src = at + uint64_t(row) * colorStride;
        // Rows are stored bottom-up, so file row 0 fills the last scan line.
        TColor32* dst = img.Picture.ScanLine(int32_t(height - 1 - row));
        for (int64_t x = 0; x < width; ++x) {
            switch (bpp) {
            case 1:
                // The most significant bit comes first, so x=0 is bit 7 of its byte. At 4 bpp, the
                // high nibble holds the even pixel.
                dst[x] = palette[(U8(data, src + uint64_t(x >> 3)) >> (7 - (x & 7))) & 1];
                break;
            case 4:
                dst[x] = palette[(U8(data, src + uint64_t(x >> 1)) >> ((x & 1) ? 0 : 4)) & 15];
                break;
            case 8:
                dst[x] = palette[U8(data, src + uint64_t(x))];
                break;
            case 24: {
                const uint64_t p = src + uint64_t(x) * 3;
                dst[x] = Color32(U8(data, p + 2), U8(data, p + 1), U8(data, p));
                break;
            }
            // Here bpp is 32. anyAlpha records whether any pixel has nonzero alpha, which decides
            // below between alpha and mask.
            default: {
                const uint64_t p = src + uint64_t(x) * 4;
                dst[x] = Color32(U8(data, p + 2), U8(data, p + 1), U8(data, p), U8(data, p + 3));
                anyAlpha = anyAlpha || U8(data, p + 3) != 0;
            }
            }
        }
    }
    // A 32-bit image whose alpha channel is all zero was written for systems that used the mask.
    const bool useMask = hasMask && (bpp != 32 || !anyAlpha);
    // This needs a second pass, because the choice depends on anyAlpha from every pixel. With the
    // mask, a set bit makes a pixel 0 and a clear bit makes it opaque. Otherwise 32-bit pixels
    // keep their alpha, and those with alpha 0 become 0.
    for (int64_t row = 0; row < height; ++row) {
        const uint64_t src = maskAt + uint64_t(row) * maskStride;
        TColor32* dst = img.Picture.ScanLine(int32_t(height - 1 - row));
        for (int64_t x = 0; x < width; ++x) {
            if (useMask) {
                const bool outside = (U8(data, src + uint64_t(x >> 3)) >> (7 - (x & 7))) & 1;
                // Outside pixels become 0, the fully transparent value the header describes, so
                // all of them compare equal.
                dst[x] = outside ? 0 : (dst[x] | 0xFF000000u);
            } else if (bpp != 32) {
                dst[x] |= 0xFF000000u;
            } else if (AlphaComponent(dst[x]) == 0) {
                dst[x] = 0;
            }
        }
    }
    return img;
}

} // namespace

// Needs 4 bytes: reserved word 0, then type 1. The image count is not looked at here.
bool HasIconSignature(std::string_view Start) {
    return Start.size() >= 4 && U16(Start, 0) == 0 && U16(Start, 2) == 1;
}

// Every image is decoded into a local vector. FImages and FCurrentIndex are assigned only after
// all of them succeed, so a throw leaves the object as it was. ReadDirectory has already bounded
// each range, so substr stays inside Bytes. PNG is recognised by its 8-byte signature, not by the
// directory.
void TIconFile::LoadFromMemory(std::string_view Bytes) {
    const std::vector<TDirectoryEntry> entries = ReadDirectory(Bytes);
    std::vector<TIconImage> images;
    images.reserve(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        const std::string_view data = Bytes.substr(size_t(entries[i].Offset), size_t(entries[i].Length));
        try {
            if (data.substr(0, PngSignature.size()) == PngSignature)
                images.push_back(DecodePngImage(data, entries[i].BitCount));
            else
                images.push_back(DecodeBitmapImage(data));
        } catch (const EIconError& e) {
            // Removes the "icon file: " prefix that Fail added and inserts the image number, so
            // the prefix appears once.
            throw EIconError("icon file: image " + std::to_string(i) + ": " +
                             std::string(e.what()).substr(std::string_view("icon file: ").size()));
        }
    }
    // The largest of the deepest images is the one shown when nothing else is asked for.
    int32_t current = 0;
    // Strict comparisons keep the earliest image on ties. A 48x48 32-bit image beats a 16x16
    // 32-bit one and a 256x256 8-bit one.
    for (int32_t i = 1; i < int32_t(images.size()); ++i) {
        const TIconImage &a = images[size_t(i)], &c = images[size_t(current)];
        if (a.BitsPerPixel > c.BitsPerPixel ||
            (a.BitsPerPixel == c.BitsPerPixel && int64_t(a.Width) * a.Height > int64_t(c.Width) * c.Height))
            current = i;
    }
    FImages = std::move(images);
    FCurrentIndex = current;
}

void TIconFile::LoadFromFile(const std::filesystem::path& Name) {
    LoadFromMemory(ReadFileBytes(Name, MaxIconFileSize));
}

// 0 when nothing has been loaded.
int32_t TIconFile::MaxWidth() const {
    int32_t w = 0;
    for (const TIconImage& img : FImages)
        w = std::max(w, img.Width);
    return w;
}

int32_t TIconFile::MaxHeight() const {
    int32_t h = 0;
    for (const TIconImage& img : FImages)
        h = std::max(h, img.Height);
    return h;
}

// FCurrentIndex starts at -1, so this gives an empty bitmap before any load.
TBitmap32 TIconFile::Picture() const {
    return Valid(FCurrentIndex) ? FImages[size_t(FCurrentIndex)].Picture : TBitmap32();
}

} // namespace vrln
