// A three-line centred caption drawn with DrawTextBlock through both rendering paths, and cairo's
// toy text API drawing the same lines as the peer; ratio_vs_cairo = our time / cairo's time.
#include "render/TextBlock.h"
#include "render/TextRender.h"

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <chrono>
#include <cstring>

namespace {

constexpr int Width = 200, Height = 60;
const char* const Caption = "Home\nProducts and services\nContact us";
const char* const Lines[] = {"Home", "Products and services", "Contact us"};

vrln::TBitmap32 MakeBitmap() {
    vrln::TBitmap32 b(Width, Height);
    b.Font.Name = "Arial";
    b.Font.Size = 10;
    return b;
}

// cairo drawing the caption centred, one cairo_show_text per line, on a cleared surface.
struct TCairoCaption {
    cairo_surface_t* Surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, Width, Height);
    cairo_t* Cr = cairo_create(Surface);

    TCairoCaption() {
        cairo_select_font_face(Cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(Cr, 10 * 96.0 / 72.0);
    }
    ~TCairoCaption() {
        cairo_destroy(Cr);
        cairo_surface_destroy(Surface);
    }

    void Draw() {
        cairo_surface_flush(Surface);
        std::memset(cairo_image_surface_get_data(Surface), 0,
                    size_t(cairo_image_surface_get_stride(Surface)) * Height);
        cairo_surface_mark_dirty(Surface);
        cairo_font_extents_t fe;
        cairo_font_extents(Cr, &fe);
        cairo_set_source_rgba(Cr, 0, 0, 0, 1);
        double y = 4 + fe.ascent;
        for (const char* line : Lines) {
            cairo_text_extents_t te;
            cairo_text_extents(Cr, line, &te);
            cairo_move_to(Cr, (Width - te.x_advance) / 2, y);
            cairo_show_text(Cr, line);
            y += fe.height;
        }
        cairo_surface_flush(Surface);
    }
};

// Seconds per caption for cairo, measured once (after warming its caches) for the ratio counters.
double CairoSecondsPerCaption() {
    static const double seconds = [] {
        TCairoCaption c;
        for (int i = 0; i < 200; ++i)
            c.Draw();
        const int n = 2000;
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < n; ++i)
            c.Draw();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / n;
    }();
    return seconds;
}

void DrawOurs(vrln::TBitmap32& b, bool system) {
    b.Clear(0);
    vrln::DrawTextBlock(b, 0, 4, Caption, vrln::clBlack32, system, true, false);
}

void RunOurs(benchmark::State& state, bool system) {
    vrln::TBitmap32 b = MakeBitmap();
    DrawOurs(b, system); // warm the font and caption caches, as a redrawn menu finds them
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        DrawOurs(b, system);
        benchmark::DoNotOptimize(b.Bits());
    }
    const double perCaption =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
        double(state.iterations());
    state.counters["ratio_vs_cairo"] = perCaption / CairoSecondsPerCaption();
}

void BM_TextBlockCoverage(benchmark::State& state) {
    RunOurs(state, false);
}
void BM_TextBlockSystem(benchmark::State& state) {
    RunOurs(state, true);
}

// A caption not drawn before: measuring, shaping and composing every time (glyph images stay cached).
void BM_TextBlockCoverageUncached(benchmark::State& state) {
    vrln::TBitmap32 b = MakeBitmap();
    for (auto _ : state) {
        vrln::ClearTextCaches();
        DrawOurs(b, false);
        benchmark::DoNotOptimize(b.Bits());
    }
}

void BM_TextLinesSupersampled(benchmark::State& state) {
    vrln::TBitmap32 b = MakeBitmap();
    for (auto _ : state) {
        b.Clear(0);
        vrln::DrawTextLines(b, 0, 4, Caption, vrln::clBlack32, true, true, false);
        benchmark::DoNotOptimize(b.Bits());
    }
}

void BM_CairoShowText(benchmark::State& state) {
    TCairoCaption c;
    c.Draw();
    for (auto _ : state) {
        c.Draw();
        benchmark::DoNotOptimize(cairo_image_surface_get_data(c.Surface));
    }
}

BENCHMARK(BM_TextBlockCoverage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TextBlockSystem)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TextBlockCoverageUncached)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TextLinesSupersampled)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CairoShowText)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
