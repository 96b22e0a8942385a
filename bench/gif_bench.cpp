// Encoding a 10-frame 120 x 40 animation as GIF and decoding it again: ours against giflib doing
// the same work in the same run.
//
// Ours: TEditableImage::ReturnSaveGif (one octree palette for all frames, Floyd-Steinberg
// reduction of every frame, transparency by black, colour map and frame optimisation), writing,
// then reading and rendering every frame as a browser shows it. giflib: its median-cut
// GifQuantizeBuffer per frame (a palette per frame, no dithering), EGif writing with the same
// control blocks and loop block, DGifSlurp reading and the same rendering into 32-bit frames.
// The parts of our time are measured one by one as well.
#include "images/EditableImage.h"
#include "images/GifImage.h"

#include "RatioReporter.h"

#include <benchmark/benchmark.h>
#include <gif_lib.h>

#include <cstring>
#include <map>

namespace {

using namespace vrln;

constexpr int W = 120, H = 40, Frames = 10;

// A button with rounded (transparent) corners, a gradient and a highlight moving across it.
void MakeAnimation(TEditableImage& img) {
    // Pixels in a three-pixel triangle at each corner are skipped and keep the bitmap's initial
    // value: at (0, 0) dx + dy = 0 and it is skipped, at (2, 1) the sum is 3 and it is drawn.
    for (int f = 0; f < Frames; ++f) {
        TBitmap32 B(W, H);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const int dx = std::min(x, W - 1 - x), dy = std::min(y, H - 1 - y);
                if (dx < 3 && dy < 3 && dx + dy < 3) continue;
                // The highlight centres on x = 12f, moving from x = 0 in frame 0 to x = 108 in
                // frame 9; it adds 60 at its centre and nothing from 20 pixels away, e.g. red 40 +
                // 60 = 100 at the centre.
                const int glow = std::max(0, 60 - std::abs(x - f * 12) * 3);
                B.SetPixel(x, y,
                           Color32(uint8_t(std::min(255, 40 + glow)),
                                   uint8_t(std::min(255, 80 + y * 3 + glow)),
                                   uint8_t(std::min(255, 160 + glow / 2))));
            }
        // An opaque black patch on every frame, alongside the transparent corners.
        B.FillRect(10, 15, 30, 25, clBlack32);
        // 100 for every frame; the giflib encoder divides it by 10 for the GIF delay, which counts
        // hundredths of a second.
        img.Frames[img.AddFrame32(B)].AnimateInterval = 100;
    }
    img.Looping = true;
}

// One iteration is the whole round trip: building the GIF, writing it to memory, reading it back
// and rendering every frame.
void Ours(benchmark::State& state) {
    TEditableImage img;
    MakeAnimation(img);
    for (auto _ : state) {
        const std::string bytes = img.ReturnSaveGif()->SaveToMemory();
        TEditableImage back;
        back.LoadFromMemory(bytes);
        benchmark::DoNotOptimize(back.Frames.data());
    }
}

// giflib's output callback: appends the n bytes to the string handed to EGifOpen and reports all
// of them written.
int WriteToString(GifFileType* g, const GifByteType* data, int n) {
    static_cast<std::string*>(g->UserData)->append(reinterpret_cast<const char*>(data), n);
    return n;
}

struct TReadState {
    const std::string* Bytes;
    // The next byte to hand to giflib.
    size_t Pos;
};
// giflib's input callback: copies at most what is left and returns that count, e.g. with 1000
// bytes and Pos 990 a request for 20 gives 10.
int ReadFromString(GifFileType* g, GifByteType* data, int n) {
    auto* s = static_cast<TReadState*>(g->UserData);
    const int k = static_cast<int>(std::min<size_t>(n, s->Bytes->size() - s->Pos));
    std::memcpy(data, s->Bytes->data() + s->Pos, k);
    s->Pos += k;
    return k;
}

std::string GiflibEncode(const TEditableImage& img) {
    std::string out;
    int err = 0;
    GifFileType* g = EGifOpen(&out, WriteToString, &err);
    // Version 89 is needed for the control and application extensions written below.
    EGifSetGifVersion(g, true);
    EGifPutScreenDesc(g, W, H, 8, 0, nullptr);
    // NETSCAPE2.0 loop data: sub-block 1 with a loop count of 0, which browsers read as looping
    // for ever.
    const GifByteType loop[3] = {1, 0, 0};
    EGifPutExtensionLeader(g, APPLICATION_EXT_FUNC_CODE);
    EGifPutExtensionBlock(g, 11, "NETSCAPE2.0");
    EGifPutExtensionBlock(g, 3, loop);
    EGifPutExtensionTrailer(g);
    std::vector<GifByteType> r(W * H), gr(W * H), b(W * H), idx(W * H);
    for (const TEditableFrame& F : img.Frames) {
        for (int i = 0; i < W * H; ++i) {
            const TColor32 c = F.B.Bits()[i];
            r[i] = RedComponent(c), gr[i] = GreenComponent(c), b[i] = BlueComponent(c);
        }
        // Asks for at most 255 colours, leaving index 255 for transparency; the zeroed map keeps
        // unused entries defined.
        int size = 255;
        GifColorType colors[256] = {};
        GifQuantizeBuffer(W, H, &size, r.data(), gr.data(), b.data(), idx.data(), colors);
        // The last entry is the transparent one.
        for (int i = 0; i < W * H; ++i)
            if (AlphaComponent(F.B.Bits()[i]) == 0) idx[i] = 255;
        // Each frame is disposed to background, needs no user input, waits AnimateInterval / 10
        // hundredths (100 gives 10) and names 255 as transparent.
        GraphicsControlBlock gcb{DISPOSE_BACKGROUND, false, F.AnimateInterval / 10, 255};
        GifByteType ext[4];
        EGifGCBToExtension(&gcb, ext);
        EGifPutExtension(g, GRAPHICS_EXT_FUNC_CODE, 4, ext);
        ColorMapObject* map = GifMakeMapObject(256, colors);
        EGifPutImageDesc(g, 0, 0, W, H, false, map);
        for (int y = 0; y < H; ++y)
            EGifPutLine(g, &idx[y * W], W);
        GifFreeMapObject(map);
    }
    EGifCloseFile(g, &err);
    return out;
}

// Renders as a browser shows it: one canvas persists across frames, each frame paints its
// non-transparent pixels over it with its own map or else the global one, the canvas is copied out
// as that frame, and only then is the frame's rectangle cleared when its disposal asks for
// background.
std::vector<TBitmap32> GiflibDecode(const std::string& bytes) {
    TReadState s{&bytes, 0};
    int err = 0;
    GifFileType* g = DGifOpen(&s, ReadFromString, &err);
    DGifSlurp(g);
    std::vector<TBitmap32> frames;
    TBitmap32 canvas(g->SWidth, g->SHeight);
    for (int k = 0; k < g->ImageCount; ++k) {
        const SavedImage& im = g->SavedImages[k];
        GraphicsControlBlock gcb;
        DGifSavedExtensionToGCB(g, k, &gcb);
        const ColorMapObject* map = im.ImageDesc.ColorMap ? im.ImageDesc.ColorMap : g->SColorMap;
        for (int y = 0; y < im.ImageDesc.Height; ++y)
            for (int x = 0; x < im.ImageDesc.Width; ++x) {
                const int i = im.RasterBits[y * im.ImageDesc.Width + x];
                if (i == gcb.TransparentColor) continue;
                const GifColorType c = map->Colors[i];
                canvas.SetPixelS(im.ImageDesc.Left + x, im.ImageDesc.Top + y,
                                 Color32(c.Red, c.Green, c.Blue));
            }
        frames.push_back(canvas);
        if (gcb.DisposalMode == DISPOSE_BACKGROUND)
            canvas.FillRect(im.ImageDesc.Left, im.ImageDesc.Top, im.ImageDesc.Left + im.ImageDesc.Width,
                            im.ImageDesc.Top + im.ImageDesc.Height, 0);
    }
    DGifCloseFile(g, &err);
    return frames;
}

void Giflib(benchmark::State& state) {
    TEditableImage img;
    MakeAnimation(img);
    for (auto _ : state) {
        const std::string bytes = GiflibEncode(img);
        benchmark::DoNotOptimize(GiflibDecode(bytes).data());
    }
}

// The parts of our time.
void OursPalette(benchmark::State& state) {
    TEditableImage img;
    MakeAnimation(img);
    // The palette is built from all ten frames together, at most 256 colours.
    std::vector<const TBitmap32*> list;
    for (const TEditableFrame& F : img.Frames)
        list.push_back(&F.B);
    for (auto _ : state)
        benchmark::DoNotOptimize(CreateOptimizedPaletteFromManyBitmaps(list, 256, 8).data());
}
void OursReduce(benchmark::State& state) {
    TEditableImage img;
    MakeAnimation(img);
    std::vector<const TBitmap32*> list;
    for (const TEditableFrame& F : img.Frames)
        list.push_back(&F.B);
    // Built once outside the loop, so each iteration times only reducing the ten frames to it with
    // Floyd-Steinberg dithering.
    const std::vector<TColor32> P = CreateOptimizedPaletteFromManyBitmaps(list, 256, 8);
    for (auto _ : state)
        for (const TEditableFrame& F : img.Frames)
            benchmark::DoNotOptimize(
                ReduceColors(F.B, rmPaletteAvoidBlackFast, dmFloydSteinberg, 8, &P).Indices.data());
}
void OursReturnSaveGif(benchmark::State& state) {
    TEditableImage img;
    MakeAnimation(img);
    for (auto _ : state)
        benchmark::DoNotOptimize(img.ReturnSaveGif().get());
}
void OursWrite(benchmark::State& state) {
    TEditableImage img;
    MakeAnimation(img);
    // Built once, so the loop times writing only.
    const auto gif = img.ReturnSaveGif();
    for (auto _ : state)
        benchmark::DoNotOptimize(gif->SaveToMemory().data());
}
void OursRead(benchmark::State& state) {
    TEditableImage img;
    MakeAnimation(img);
    // The bytes are made once; each iteration only parses them into a fresh TGIFImage, with no
    // rendering.
    const std::string bytes = img.ReturnSaveGif()->SaveToMemory();
    for (auto _ : state) {
        TGIFImage g;
        g.LoadFromMemory(bytes);
        benchmark::DoNotOptimize(g.Images.data());
    }
}
void OursRender(benchmark::State& state) {
    TEditableImage img;
    MakeAnimation(img);
    TGIFImage g;
    // Parsed once; each iteration times only turning the parsed GIF into editable frames.
    g.LoadFromMemory(img.ReturnSaveGif()->SaveToMemory());
    for (auto _ : state) {
        TEditableImage back;
        back.AssignGif2(g);
        benchmark::DoNotOptimize(back.Frames.data());
    }
}

// Ours and Giflib are the names main looks up for the ratio.
BENCHMARK(Ours)->Unit(benchmark::kMicrosecond);
BENCHMARK(Giflib)->Unit(benchmark::kMicrosecond);
BENCHMARK(OursPalette)->Unit(benchmark::kMicrosecond);
BENCHMARK(OursReduce)->Unit(benchmark::kMicrosecond);
BENCHMARK(OursReturnSaveGif)->Unit(benchmark::kMicrosecond);
BENCHMARK(OursWrite)->Unit(benchmark::kMicrosecond);
BENCHMARK(OursRead)->Unit(benchmark::kMicrosecond);
BENCHMARK(OursRender)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // An unrecognised argument ends the run with status 1 before any benchmark runs.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    TRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // Each time is the least CPU time over repetitions, or the median when only aggregates are
    // reported; e.g. 800 µs over 400 µs prints 2.000.
    const double ours = reporter.Time("Ours"), giflib = reporter.Time("Giflib");
    if (ours > 0 && giflib > 0) std::printf("gif encode+decode ratio ours/giflib: %.3f\n", ours / giflib);
    return 0;
}
