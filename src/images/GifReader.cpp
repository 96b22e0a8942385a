// Reading GIF87a and GIF89a files: blocks, extensions and the LZW decoder. Every size read from
// the file is checked against the limits and the bytes present before anything is allocated.
#include "images/GifImage.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace vrln {

namespace {

[[noreturn]] void Fail(const char* Message) {
    throw EGIFError(Message);
}
[[noreturn]] void Fail(const char* Message, const std::string& Detail) {
    throw EGIFError(std::string(Message) + ": " + Detail);
}

class TGIFReader {
  public:
    explicit TGIFReader(std::string_view b) : FData(b) {}
    size_t Left() const { return FData.size() - FPos; }
    bool AtEnd() const { return FPos >= FData.size(); }
    uint8_t Byte() {
        if (AtEnd()) Fail("Premature end of data");
        return static_cast<uint8_t>(FData[FPos++]);
    }
    uint16_t Word() {
        const uint16_t lo = Byte();
        return static_cast<uint16_t>(lo | (Byte() << 8));
    }
    std::string_view Bytes(size_t n) {
        if (n > Left()) Fail("Premature end of data");
        std::string_view s = FData.substr(FPos, n);
        FPos += n;
        return s;
    }
    // Sub-blocks up to the terminator, each passed to Sink.
    template <class TSink> void SubBlocks(TSink&& Sink) {
        for (;;) {
            const uint8_t n = Byte();
            if (n == 0) return;
            Sink(Bytes(n));
        }
    }

  private:
    std::string_view FData;
    size_t FPos = 0;
};

void ReadColorMap(TGIFReader& R, TGIFColorMap& Map, int Bits) {
    const int n = 1 << Bits;
    std::string_view raw = R.Bytes(static_cast<size_t>(n) * 3);
    std::vector<TColor32> colors(n);
    for (int i = 0; i < n; ++i)
        colors[i] = Color32(uint8_t(raw[3 * i]), uint8_t(raw[3 * i + 1]), uint8_t(raw[3 * i + 2]));
    Map.Assign(colors);
}

// LZW decoding of one frame's data into at most MaxPixels indices. The output grows only with
// what the codes produce, so a frame that claims a large size but carries little data costs
// little memory.
void DecodeLZW(std::string_view Code, int MinCodeSize, size_t MaxPixels, std::vector<uint8_t>& Out) {
    const int ClearCode = 1 << MinCodeSize, EndCode = ClearCode + 1;
    int codeSize = MinCodeSize + 1;
    int next = ClearCode + 2;
    uint16_t prefix[4096];
    uint8_t suffix[4096], first[4096];
    uint16_t length[4096];
    for (int i = 0; i < ClearCode; ++i) {
        prefix[i] = 0xFFFF;
        suffix[i] = first[i] = static_cast<uint8_t>(i);
        length[i] = 1;
    }
    uint8_t stack[4096];
    int prev = -1;
    uint32_t bits = 0;
    int nbits = 0;
    size_t pos = 0;
    while (Out.size() < MaxPixels) {
        while (nbits < codeSize) {
            // Data ending without an end code: keep what was decoded, as browsers do.
            if (pos >= Code.size()) return;
            bits |= uint32_t(uint8_t(Code[pos++])) << nbits;
            nbits += 8;
        }
        const int code = static_cast<int>(bits & ((1u << codeSize) - 1));
        bits >>= codeSize;
        nbits -= codeSize;
        if (code == ClearCode) {
            codeSize = MinCodeSize + 1;
            next = ClearCode + 2;
            prev = -1;
            continue;
        }
        if (code == EndCode) return;
        int emit;
        if (prev < 0) {
            if (code >= ClearCode) Fail("Circular decoder table entry");
            emit = code;
        } else if (code < next) {
            emit = code;
            if (next < 4096) {
                prefix[next] = static_cast<uint16_t>(prev);
                suffix[next] = first[code];
                first[next] = first[prev];
                length[next] = static_cast<uint16_t>(length[prev] + 1);
                ++next;
            }
        } else if (code == next && next < 4096) {
            prefix[next] = static_cast<uint16_t>(prev);
            suffix[next] = first[prev];
            first[next] = first[prev];
            length[next] = static_cast<uint16_t>(length[prev] + 1);
            emit = next++;
        } else {
            Fail("Circular decoder table entry");
        }
        int n = length[emit];
        int c = emit;
        for (int k = n - 1; k >= 0; --k) {
            stack[k] = suffix[c];
            c = prefix[c];
        }
        const size_t room = MaxPixels - Out.size();
        Out.insert(Out.end(), stack, stack + std::min<size_t>(room, n));
        prev = emit;
        if (next == (1 << codeSize) && codeSize < 12) ++codeSize;
    }
}

// Puts interlaced rows in order. Rows the data did not reach stay missing (they read as the pad
// index), so short data never costs more than the rows it filled.
void Deinterlace(TGIFFrame& F) {
    const size_t w = static_cast<size_t>(F.Width);
    const int32_t filled = static_cast<int32_t>(F.Data.size() / w);
    static const int32_t Start[4] = {0, 4, 2, 1}, Step[4] = {8, 8, 4, 2};
    int32_t lastRow = -1, src = 0;
    for (int pass = 0; pass < 4 && src < filled; ++pass)
        for (int32_t y = Start[pass]; y < F.Height && src < filled; y += Step[pass], ++src)
            lastRow = std::max(lastRow, y);
    std::vector<uint8_t> rows(static_cast<size_t>(lastRow + 1) * w, F.PadIndex());
    src = 0;
    for (int pass = 0; pass < 4 && src < filled; ++pass)
        for (int32_t y = Start[pass]; y < F.Height && src < filled; y += Step[pass], ++src)
            std::memcpy(&rows[y * w], &F.Data[src * w], w);
    F.Data = std::move(rows);
}

// Cuts a frame to the part inside a Width x Height screen, as browsers show it. The data keeps
// only pixels the file's data reached: those form a prefix of the rows, and stay one after the cut.
void ClipToScreen(TGIFFrame& F, int32_t Width, int32_t Height) {
    const int32_t x0 = std::max(F.Left, 0), y0 = std::max(F.Top, 0);
    const int32_t x1 = std::min(F.Left + F.Width, Width), y1 = std::min(F.Top + F.Height, Height);
    if (x0 == F.Left && y0 == F.Top && x1 == F.Left + F.Width && y1 == F.Top + F.Height) return;
    const size_t w = static_cast<size_t>(F.Width), reached = F.Data.size();
    std::vector<uint8_t> kept;
    for (int32_t y = y0; y < y1; ++y) {
        const size_t row = static_cast<size_t>(y - F.Top) * w;
        const size_t from = row + static_cast<size_t>(x0 - F.Left),
                     to = row + static_cast<size_t>(x1 - F.Left);
        if (from >= reached) break;
        kept.insert(kept.end(), F.Data.begin() + from, F.Data.begin() + std::min(to, reached));
        if (to > reached) break;
    }
    F.Data = std::move(kept);
    F.Left = x0;
    F.Top = y0;
    F.Width = x1 - x0;
    F.Height = y1 - y0;
}

std::unique_ptr<TGIFExtension> ReadExtension(TGIFReader& R, uint8_t Label) {
    if (Label == 0xF9) {
        auto g = std::make_unique<TGIFGraphicControlExtension>();
        bool seen = false;
        R.SubBlocks([&](std::string_view b) {
            if (seen || b.size() < 4) return;
            seen = true;
            const uint8_t packed = uint8_t(b[0]);
            g->Disposal = static_cast<TDisposalMethod>(std::min((packed >> 2) & 7, 3));
            g->UserInput = packed & 2;
            g->Transparent = packed & 1;
            g->Delay = static_cast<uint16_t>(uint8_t(b[1]) | uint8_t(b[2]) << 8);
            g->TransparentIndex = uint8_t(b[3]);
        });
        return g;
    }
    if (Label == 0xFE) {
        auto c = std::make_unique<TGIFCommentExtension>();
        std::string text;
        R.SubBlocks([&](std::string_view b) { text.append(b); });
        // The text is kept whole, line breaks and all, so that it reads back as written.
        c->Text.push_back(std::move(text));
        return c;
    }
    auto u = std::make_unique<TGIFUnknownExtension>();
    u->FLabel = Label;
    size_t total = 0;
    R.SubBlocks([&](std::string_view b) {
        total += b.size();
        u->Blocks.emplace_back(b);
    });
    if (Label == 0xFF && u->Blocks.size() >= 2 && u->Blocks[0] == "NETSCAPE2.0" && u->Blocks[1].size() >= 3 &&
        u->Blocks[1][0] == 1) {
        auto loop = std::make_unique<TGIFAppExtNSLoop>();
        loop->Loops = static_cast<uint16_t>(uint8_t(u->Blocks[1][1]) | uint8_t(u->Blocks[1][2]) << 8);
        return loop;
    }
    return u;
}

} // namespace

void TGIFImage::LoadFromMemory(std::string_view Bytes) {
    Clear();
    TGIFReader R(Bytes);
    const std::string_view sig = R.Bytes(6);
    if (sig != "GIF87a" && sig != "GIF89a") Fail("Invalid GIF signature");
    const int32_t sw = R.Word(), sh = R.Word();
    if (sw > GIFMaxSide || sh > GIFMaxSide || int64_t(sw) * sh > GIFMaxPixels)
        Fail("Invalid image dimensions", std::to_string(sw) + " x " + std::to_string(sh) + " logical screen");
    const uint8_t packed = R.Byte();
    BackgroundIndex = R.Byte();
    AspectRatio = R.Byte();
    ColorResolution = static_cast<uint8_t>(((packed >> 4) & 7) + 1);
    if (packed & 0x80) ReadColorMap(R, GlobalColorMap, (packed & 7) + 1);

    // Extensions are collected until the image they precede; those before the trailer form a
    // frame without pixels.
    std::vector<std::unique_ptr<TGIFExtension>> pending;
    int32_t extentW = sw, extentH = sh;
    for (;;) {
        // A file that ends right after a complete image is accepted without its trailer.
        if (R.AtEnd() && !Images.empty() && pending.empty()) break;
        const uint8_t block = R.Byte();
        if (block == 0x3B) break;
        if (block == 0x21) {
            const uint8_t label = R.Byte();
            pending.push_back(ReadExtension(R, label));
            if (pending.size() > 1024) Fail("Invalid GIF data", "too many extensions");
            continue;
        }
        if (block != 0x2C) Fail("Unknown GIF block type");
        if (Images.size() >= GIFMaxFrames) Fail("Invalid GIF data", "more than 4096 frames");
        auto F = std::make_unique<TGIFFrame>(*this);
        F->Left = R.Word();
        F->Top = R.Word();
        const int32_t w = R.Word(), h = R.Word();
        if (w == 0 || h == 0) Fail("Invalid image size");
        if (w > GIFMaxSide || h > GIFMaxSide || int64_t(w) * h > GIFMaxPixels)
            Fail("Invalid image dimensions", std::to_string(w) + " x " + std::to_string(h) + " frame");
        F->Width = w;
        F->Height = h;
        const uint8_t fp = R.Byte();
        F->Interlaced = fp & 0x40;
        if (fp & 0x80) ReadColorMap(R, F->ColorMap, (fp & 7) + 1);
        F->Extensions = std::move(pending);
        pending.clear();
        if (!F->HasLocalColorMap() && GlobalColorMap.Empty()) Fail("No global or local color table defined");
        const int minCode = R.Byte();
        if (minCode < 1 || minCode > 8) Fail("Invalid GIF data", "LZW code size " + std::to_string(minCode));
        std::string code;
        R.SubBlocks([&](std::string_view b) { code.append(b); });
        DecodeLZW(code, minCode, static_cast<size_t>(w) * h, F->Data);
        if (F->Interlaced) {
            Deinterlace(*F);
            F->Interlaced = false;
        }
        extentW = std::max(extentW, F->Left + w);
        extentH = std::max(extentH, F->Top + h);
        Images.push_back(std::move(F));
    }
    if (!pending.empty()) {
        if (Images.empty()) Fail("Image is empty");
        AddEmptyFrame().Extensions = std::move(pending);
    }
    if (Images.empty()) Fail("Image is empty");
    // A screen of no size shows its frames; otherwise frames past the screen are cut off, and a
    // frame wholly outside it is dropped (its comments and loop count go to the next frame).
    Width = sw > 0 ? sw : std::min(extentW, GIFMaxSide);
    Height = sh > 0 ? sh : std::min(extentH, GIFMaxSide);
    if (int64_t(Width) * Height > GIFMaxPixels)
        Fail("Invalid image dimensions", "frames exceed the pixel limit");
    std::vector<std::unique_ptr<TGIFFrame>> shown;
    std::vector<std::unique_ptr<TGIFExtension>> carried;
    for (std::unique_ptr<TGIFFrame>& F : Images) {
        F->Extensions.insert(F->Extensions.begin(), std::make_move_iterator(carried.begin()),
                             std::make_move_iterator(carried.end()));
        carried.clear();
        if (!F->Empty()) {
            ClipToScreen(*F, Width, Height);
            if (F->Width <= 0 || F->Height <= 0) {
                for (std::unique_ptr<TGIFExtension>& e : F->Extensions)
                    if (e->Label() != 0xF9) carried.push_back(std::move(e));
                continue;
            }
        }
        shown.push_back(std::move(F));
    }
    Images = std::move(shown);
    if (!carried.empty()) AddEmptyFrame().Extensions = std::move(carried);
    if (Images.empty() || Images.front()->Empty()) Fail("Image exceeds Logical Screen size");
}

} // namespace vrln
