// BMP decoding: files written by Python's struct module in every supported layout, compared pixel
// by pixel with the colours Python put in, and hostile headers that must fail cleanly.
#include "images/BmpFile.h"
#include "base/PythonOracle.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace vrln {
namespace {

// Turns each pair of hex digits into one byte, so "424d" becomes "BM"; the loop condition drops a
// lone trailing digit.
std::string FromHex(const std::string& h) {
    std::string r;
    for (size_t i = 0; i + 1 < h.size(); i += 2)
        r.push_back(char(std::stoi(h.substr(i, 2), nullptr, 16)));
    return r;
}

// Python writes each case as: name, the file's bytes in hex, width, height, then the expected ARGB
// words row by row from the top.
const char* const BmpWriter = R"PY(
import struct
W, H = 5, 3
def px(x, y):  # r, g, b, a: channels 0 or 255 so every bit depth holds them exactly
    v = (x * 7 + y * 3) % 8
    return (255 * (v & 1), 255 * ((v >> 1) & 1), 255 * ((v >> 2) & 1), (x * 50 + y * 20) % 256)
def header(info, bpp, comp, pixels, extra=b'', colors=0, height=H):
    dib = struct.pack('<IiiHHIIiiII', 40, W, height, 1, bpp, comp, len(pixels), 2835, 2835, colors, 0)
    off = 14 + len(dib) + len(extra) + 6   # six stray bytes: the pixel offset has to be honoured
    return b'BM' + struct.pack('<IHHI', off + len(pixels), 0, 0, off) + dib + extra + b'\0' * 6 + pixels
def rows(fn, bpp, topdown=False):
    out = b''
    order = range(H) if topdown else range(H - 1, -1, -1)
    for y in order:
        r = fn(y)
        out += r + b'\0' * ((-len(r)) % 4)
    return out
palette = sorted({px(x, y)[:3] for x in range(W) for y in range(H)})
pal = b''.join(struct.pack('<BBBB', b, g, r, 0) for r, g, b in palette)
idx = lambda x, y: palette.index(px(x, y)[:3])
def emit(name, data, alpha):
    exp = []
    for y in range(H):
        for x in range(W):
            r, g, b, a = px(x, y)
            exp.append('%08x' % (((a if alpha else 255) << 24) | (r << 16) | (g << 8) | b))
    print(name, data.hex(), W, H, ' '.join(exp))
bgra = lambda y: b''.join(struct.pack('<BBBB', px(x, y)[2], px(x, y)[1], px(x, y)[0], px(x, y)[3]) for x in range(W))
emit('argb_bottomup', header(40, 32, 0, rows(bgra, 32)), True)
emit('argb_topdown', header(40, 32, 0, rows(bgra, 32, True), height=-H), True)
emit('rgb24', header(40, 24, 0, rows(lambda y: b''.join(struct.pack('<BBB', px(x, y)[2], px(x, y)[1], px(x, y)[0]) for x in range(W)), 24)), False)
p555 = lambda y: b''.join(struct.pack('<H', (px(x, y)[0] >> 3) << 10 | (px(x, y)[1] >> 3) << 5 | px(x, y)[2] >> 3) for x in range(W))
emit('rgb555', header(40, 16, 0, rows(p555, 16)), False)
p565 = lambda y: b''.join(struct.pack('<H', (px(x, y)[0] >> 3) << 11 | (px(x, y)[1] >> 2) << 5 | px(x, y)[2] >> 3) for x in range(W))
emit('rgb565', header(40, 16, 3, rows(p565, 16), struct.pack('<III', 0xF800, 0x07E0, 0x001F)), False)
emit('bitfields32', header(40, 32, 3, rows(lambda y: b''.join(struct.pack('<I', px(x, y)[0] << 24 | px(x, y)[1] << 16 | px(x, y)[2] << 8) for x in range(W)), 32), struct.pack('<III', 0xFF000000, 0xFF0000, 0xFF00)), False)
emit('pal8', header(40, 8, 0, rows(lambda y: bytes(idx(x, y) for x in range(W)), 8), pal, len(palette)), False)
def pack4(y):
    v = [idx(x, y) for x in range(W)] + [0]
    return bytes((v[i] << 4) | v[i + 1] for i in range(0, W, 2))
emit('pal4', header(40, 4, 0, rows(pack4, 4), pal, len(palette)), False)
rle = b''
for y in range(H - 1, -1, -1):
    v = [idx(x, y) for x in range(W)]
    rle += bytes([0, 3]) + bytes(v[:3]) + b'\0'          # absolute run of three, padded
    rle += bytes([1, v[3], 1, v[4]]) + b'\0\0'            # two runs of one, end of line
rle += b'\0\1'
emit('rle8', header(40, 8, 1, rle, pal, len(palette)), False)
)PY";

// The script's output is read as whitespace-separated tokens, so the hex file and every expected
// word arrive in order without any line handling.
TEST(BmpFileTest, DecodesEveryLayoutPythonWrites) {
    std::istringstream out(test::RunPython(BmpWriter));
    std::string name, hex;
    int cases = 0;
    while (out >> name >> hex) {
        int32_t w = 0, h = 0;
        out >> w >> h;
        SCOPED_TRACE(name);
        // A throw here fails the case, since every layout Python writes is one the reader is
        // expected to accept.
        const TBitmap32 B = LoadBmpFromMemory(FromHex(hex));
        ASSERT_EQ(B.Width(), w);
        ASSERT_EQ(B.Height(), h);
        for (int32_t y = 0; y < h; ++y)
            for (int32_t x = 0; x < w; ++x) {
                std::string e;
                out >> e;
                // Each expected word is hexadecimal ARGB; layouts without alpha expect 255 in the
                // top byte, because the script passes alpha=False for them.
                ASSERT_EQ(B.Pixel(x, y), TColor32(std::stoul(e, nullptr, 16))) << x << "," << y;
            }
        ++cases;
    }
    // Nine matches the nine emit calls in the script, so a case that Python silently failed to
    // print is caught.
    EXPECT_EQ(cases, 9);
}

// A 54-byte header with a 1 x 1 image, fields patched per case.
std::string TinyBmp(int32_t w, int32_t h, uint16_t bpp, uint32_t comp, uint32_t pixelBytes = 4) {
    // 54 bytes is the 14-byte file header plus the 40-byte info header; pixelBytes zero bytes
    // follow, so pixelBytes 0 leaves no room for pixels or a palette.
    std::string b(54 + pixelBytes, '\0');
    auto put32 = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            b[at + i] = char(v >> (8 * i));
    };
    b[0] = 'B';
    b[1] = 'M';
    // Fields are patched in place: file size at 2, pixel offset at 10, info header size at 14,
    // width at 18, height at 22, planes at 26, bit count at 28, compression at 30.
    put32(2, uint32_t(b.size()));
    put32(10, 54);
    put32(14, 40);
    put32(18, uint32_t(w));
    put32(22, uint32_t(h));
    b[26] = 1;
    // Only the low byte of the bit count is set, which holds every value the cases use.
    b[28] = char(bpp);
    put32(30, comp);
    return b;
}

TEST(BmpFileTest, HostileHeadersFailCleanly) {
    // Every entry must throw EBmpError. For example, "pixels cut short" declares 100 x 100 at 32
    // bits, which needs 40000 pixel bytes, yet only 4 follow the header.
    const std::map<std::string, std::string> cases = {
        {"empty", ""},
        {"no signature", std::string(60, 'x')},
        {"huge width", TinyBmp(1 << 30, 1, 32, 0)},
        {"overflowing product", TinyBmp(16384, 16384, 32, 0)},
        {"INT32_MIN height", TinyBmp(1, INT32_MIN, 32, 0)},
        {"negative width", TinyBmp(-1, 1, 32, 0)},
        {"pixels cut short", TinyBmp(100, 100, 32, 0)},
        {"bad bit count", TinyBmp(1, 1, 7, 0)},
        {"jpeg inside", TinyBmp(1, 1, 24, 4)},
        {"palette missing", TinyBmp(1, 1, 8, 0, 0)},
        {"rle cut short", TinyBmp(4, 4, 8, 1, 0)},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        EXPECT_THROW(LoadBmpFromMemory(bytes), EBmpError);
    }
    std::string headerTooBig = TinyBmp(1, 1, 32, 0);
    // Setting the low byte of the info header size makes it 255, which runs past the end of the
    // 58-byte file.
    headerTooBig[14] = char(0xFF);
    EXPECT_THROW(LoadBmpFromMemory(headerTooBig), EBmpError);
}

TEST(BmpFileTest, ZeroHeightIsAnEmptyImage) {
    // Unlike the hostile cases, a zero height with no pixel bytes is accepted and loads as an
    // empty bitmap rather than throwing.
    const TBitmap32 B = LoadBmpFromMemory(TinyBmp(3, 0, 32, 0, 0));
    EXPECT_TRUE(B.Empty());
}

} // namespace
} // namespace vrln
