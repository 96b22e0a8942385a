// Writing GIF files: header, colour tables, extensions and the LZW encoder. GIF89a is written
// when any extension needs it, GIF87a otherwise.
#include "images/GifImage.h"

#include <algorithm>

namespace vrln {

namespace {

// Appends the low 16 bits of v, least significant byte first, and drops any higher bits. For
// example, 300 becomes the bytes 0x2C and 0x01.
void PutWord(std::string& s, uint32_t v) {
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>((v >> 8) & 0xFF);
}

// Writes exactly 2^BitsPerPixel RGB triples, matching the size field that PutFrame and
// SaveToMemory write as BitsPerPixel-1. Entries past Count() are padded with colour 0; a 5-colour
// map with BitsPerPixel 3 writes 8 triples, the last 3 of them colour 0.
void PutColorTable(std::string& s, const TGIFColorMap& Map) {
    const int n = 1 << Map.BitsPerPixel();
    for (int i = 0; i < n; ++i) {
        const TColor32 c = i < Map.Count() ? Map.Colors()[i] : 0;
        s += static_cast<char>(RedComponent(c));
        s += static_cast<char>(GreenComponent(c));
        s += static_cast<char>(BlueComponent(c));
    }
}

// Splits data into sub-blocks of at most 255 bytes, each preceded by its length byte, then writes
// the zero-length terminator. Empty data gives only the terminator, and 600 bytes become blocks of
// 255, 255 and 90.
void PutSubBlocks(std::string& s, std::string_view data) {
    while (!data.empty()) {
        const size_t n = std::min<size_t>(255, data.size());
        s += static_cast<char>(n);
        s.append(data.substr(0, n));
        data.remove_prefix(n);
    }
    s += '\0';
}

// LZW with variable code sizes up to 12 bits; the table restarts with a clear code when full.
class TLZWEncoder {
  public:
    // Codes below FClear are literal pixel values, FClear is the clear code and FClear+1 the end
    // code. After Reset the stream opens with a clear code at width MinCodeSize+1.
    TLZWEncoder(int MinCodeSize, std::string& Out)
        : FMin(MinCodeSize), FClear(1 << MinCodeSize), FOut(Out), FKeys(HashSize), FCodes(HashSize) {
        if (MinCodeSize > 8) throw EGIFError("LZW ClearCode too large");
        Reset();
        Put(FClear);
    }
    // Greedy LZW. FPrefix holds the code of the longest string matched so far, or -1 before the
    // first pixel. A table hit on (prefix, pixel) extends the match. A miss emits the prefix code,
    // adds the new string if there is room, and starts a new match with the pixel.
    void Add(uint8_t pixel) {
        if (pixel >= FClear) throw EGIFError("Invalid color index");
        if (FPrefix < 0) {
            FPrefix = pixel;
            return;
        }
        // The +1 keeps every key nonzero, because 0 marks an empty slot. Prefix codes are below
        // 4096, so the key fits in 20 bits.
        const uint32_t key = (uint32_t(FPrefix) << 8 | pixel) + 1;
        // The product's top bits mix every bit of the key; its low bits would depend only on the
        // key's low bits (the pixel), piling codes of one pixel value into long probe runs.
        size_t h = (key * 2654435761u) >> (32 - HashBits);
        // Linear probing. The table has 8192 slots for at most 4096 - FClear - 2 entries, so it is
        // at most half full and a free slot is always found.
        while (FKeys[h] != 0) {
            if (FKeys[h] == key) {
                FPrefix = FCodes[h];
                return;
            }
            h = (h + 1) & (HashSize - 1);
        }
        Put(FPrefix);
        // 4096 is the count of 12-bit codes. Once codes up to 4095 are taken, the new string is
        // not stored; instead a clear code restarts the decoder's table.
        if (FNext < 4096) {
            FKeys[h] = key;
            FCodes[h] = static_cast<uint16_t>(FNext++);
            // The decoder widens its codes once the table reaches the current width.
            if (FNext > (1 << FSize) && FSize < 12) ++FSize;
        } else {
            // Written before Reset, so it goes out at the width the decoder is still using.
            Put(FClear);
            Reset();
        }
        FPrefix = pixel;
    }
    // Flushes the pending match, writes the end code and pads the last partial byte with zero
    // bits. It belongs once, after the last Add; the output is complete only then.
    void Finish() {
        if (FPrefix >= 0) Put(FPrefix);
        Put(FClear + 1);
        if (FBitCount > 0) FOut += static_cast<char>(FBits & 0xFF);
    }

  private:
    // 13 bits give 8192 slots, twice the 4096 possible codes. The probe step's mask needs HashSize
    // to be a power of two.
    static constexpr int HashBits = 13;
    static constexpr size_t HashSize = size_t(1) << HashBits;
    int FMin, FClear;
    std::string& FOut;
    std::vector<uint32_t> FKeys;
    std::vector<uint16_t> FCodes;
    // FSize is the current code width in bits and FNext the next free code.
    int FSize = 0, FNext = 0, FPrefix = -1;
    // Pending output bits, least significant first. FBitCount says how many of them are valid, and
    // it stays below 8 between calls to Put.
    uint32_t FBits = 0;
    int FBitCount = 0;

    // Only keys are cleared. Stale FCodes are never read, because a slot's code is used only when
    // its key matches. With MinCodeSize 2, the clear code is 4, the end code 5, the first entry 6
    // and the width 3.
    void Reset() {
        std::fill(FKeys.begin(), FKeys.end(), 0u);
        FSize = FMin + 1;
        FNext = FClear + 2;
    }
    // Packs the code least significant bit first at width FSize and emits whole bytes as they
    // fill. At most 7 leftover bits plus a 12-bit code are pending, which fits the 32-bit buffer.
    void Put(int code) {
        if (code >= (1 << FSize)) throw EGIFError("LZW Code too large");
        FBits |= uint32_t(code) << FBitCount;
        FBitCount += FSize;
        while (FBitCount >= 8) {
            FOut += static_cast<char>(FBits & 0xFF);
            FBits >>= 8;
            FBitCount -= 8;
        }
    }
};

// Writes the introducer 0x21 and the label, then a body chosen by the extension's dynamic type. A
// type that none of the four branches handles throws.
void PutExtension(std::string& s, const TGIFExtension& e) {
    s += '\x21';
    s += static_cast<char>(e.Label());
    if (auto* g = dynamic_cast<const TGIFGraphicControlExtension*>(&e)) {
        s += '\x04';
        // Disposal goes in bits 2-4, the user-input flag in bit 1 and the transparency flag in bit
        // 0. For example, Disposal 2 with Transparent set gives 0x09.
        s += static_cast<char>((g->Disposal & 7) << 2 | (g->UserInput ? 2 : 0) | (g->Transparent ? 1 : 0));
        PutWord(s, g->Delay);
        s += static_cast<char>(g->TransparentIndex);
        s += '\0';
    } else if (auto* c = dynamic_cast<const TGIFCommentExtension*>(&e)) {
        PutSubBlocks(s, c->Joined());
    } else if (auto* l = dynamic_cast<const TGIFAppExtNSLoop*>(&e)) {
        // The body is an 11-byte identifier block, then a 3-byte sub-block holding 1 and the
        // 16-bit loop count, then the terminator.
        s += '\x0B';
        s += "NETSCAPE2.0";
        s += '\x03';
        s += '\x01';
        PutWord(s, l->Loops);
        s += '\0';
    } else if (auto* u = dynamic_cast<const TGIFUnknownExtension*>(&e)) {
        // Each stored block is written as one sub-block with its own length byte; bytes past the
        // first 255 are not written.
        for (const std::string& b : u->Blocks) {
            s += static_cast<char>(std::min<size_t>(b.size(), 255));
            s.append(b, 0, 255);
        }
        s += '\0';
    } else {
        throw EGIFError("Internal error: Extension Instance does not match Extension Label");
    }
}

// Extensions precede the image descriptor. A frame without image data writes only its extensions.
void PutFrame(std::string& s, const TGIFFrame& F) {
    for (const auto& e : F.Extensions)
        PutExtension(s, *e);
    if (F.Empty()) return;
    const TGIFColorMap& map = F.ActiveColorMap();
    if (map.Empty()) throw EGIFError("No global or local color table defined");
    // Left and Top must lie in 0 to 65535, and Width and Height must not exceed 65535, since each
    // goes into a 16-bit word.
    if (F.Left > 0xFFFF || F.Top > 0xFFFF || F.Width > 0xFFFF || F.Height > 0xFFFF || F.Left < 0 || F.Top < 0)
        throw EGIFError("Invalid image dimensions");
    s += '\x2C';
    PutWord(s, F.Left);
    PutWord(s, F.Top);
    PutWord(s, F.Width);
    PutWord(s, F.Height);
    // Interlace is flag 0x40. A local table adds 0x80 and its size as BitsPerPixel-1 in the low
    // three bits.
    uint8_t packed = F.Interlaced ? 0x40 : 0;
    if (F.HasLocalColorMap()) packed |= 0x80 | (F.ColorMap.BitsPerPixel() - 1);
    s += static_cast<char>(packed);
    if (F.HasLocalColorMap()) PutColorTable(s, F.ColorMap);
    // GIF's LZW minimum code size is at least 2, so a 1-bit map still encodes with clear code 4.
    // The same value is the byte written before the data.
    const int bits = std::max(2, map.BitsPerPixel());
    s += static_cast<char>(bits);
    std::string code;
    TLZWEncoder lzw(bits, code);
    // Used only by the interlaced path. It reads each pixel through Pixel(x, y) and checks it
    // against the active map.
    auto row = [&](int32_t y) {
        for (int32_t x = 0; x < F.Width; ++x) {
            const uint8_t i = F.Pixel(x, y);
            if (i >= map.Count()) throw EGIFError("Invalid color index");
            lzw.Add(i);
        }
    };
    if (F.Interlaced) {
        // Rows go in four passes: every 8th row from 0, every 8th from 4, every 4th from 2, then
        // every 2nd from 1. A 5-row frame writes rows 0, 4, 2, 1, 3.
        static const int32_t Start[4] = {0, 4, 2, 1}, Step[4] = {8, 8, 4, 2};
        for (int pass = 0; pass < 4; ++pass)
            for (int32_t y = Start[pass]; y < F.Height; y += Step[pass])
                row(y);
    } else {
        // Pixels the data of a read frame never reached are not image data: they are left out, as
        // the file they came from left them out, and show as the frame's pad index when read.
        const size_t n = std::min(F.Data.size(), static_cast<size_t>(F.Width) * F.Height);
        // Indices are checked against the map's colour count, not its padded table size.
        for (size_t k = 0; k < n; ++k) {
            if (F.Data[k] >= map.Count()) throw EGIFError("Invalid color index");
            lzw.Add(F.Data[k]);
        }
    }
    // Finish has to run before the codes are split into sub-blocks, since it adds the end code and
    // the last partial byte.
    lzw.Finish();
    PutSubBlocks(s, code);
}

} // namespace

// Scans every frame first. At least one frame must hold image data, and an extension on any frame
// makes the whole file GIF89a.
std::string TGIFImage::SaveToMemory() const {
    bool anyFrame = false, extended = false;
    for (const auto& F : Images) {
        anyFrame = anyFrame || !F->Empty();
        extended = extended || !F->Extensions.empty();
    }
    if (!anyFrame) throw EGIFError("Cannot save empty GIF");
    std::string s = extended ? "GIF89a" : "GIF87a";
    PutWord(s, static_cast<uint32_t>(Width));
    PutWord(s, static_cast<uint32_t>(Height));
    // Colour resolution is clamped to 1..8 and stored minus one in bits 4-6, so 8 gives 0x70. A
    // global map adds 0x80 and its size field.
    uint8_t packed = static_cast<uint8_t>((std::clamp<int>(ColorResolution, 1, 8) - 1) << 4);
    if (!GlobalColorMap.Empty()) packed |= 0x80 | (GlobalColorMap.BitsPerPixel() - 1);
    s += static_cast<char>(packed);
    // Without a global table there is no colour for the background index to name, so 0 is written.
    s += static_cast<char>(GlobalColorMap.Empty() ? 0 : BackgroundIndex);
    s += static_cast<char>(AspectRatio);
    if (!GlobalColorMap.Empty()) PutColorTable(s, GlobalColorMap);
    for (const auto& F : Images)
        PutFrame(s, *F);
    // The trailer byte 0x3B ends the file.
    s += '\x3B';
    return s;
}

} // namespace vrln
