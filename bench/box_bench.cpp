// A button-sized styled box: rendering from cold, preparing it again unchanged (one property
// comparison), and its rounded fill, border and gradient against cairo drawing the same shape.
#include "render/CSSBlockStyle.h"

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <numbers>

namespace {

using namespace vrln;

// Styles a 160 x 40 button; without shadow and text it is the shape the cairo benchmark draws,
// with the same border colour, radius and gradient stops.
void SetUpButton(TCSSBlockStyle& box, bool withShadowAndText) {
    box.SetBorderWidth(1);
    box.SetBorderColor(0xFF1F3F7F);
    box.SetBorderRadius(8);
    box.SetBackgroundColor(0xFF5577CC);
    box.SetLinearFillEx(true, 0xFFAACCFF, 0xFF33559A, 0.45f, 0xFF7799EE, 0.55f, 0xFF5577CC);
    if (withShadowAndText) {
        box.SetShadow(false, 0xFF000000, 0, 2, 6, 0);
        TFont font;
        font.Name = "Liberation Sans";
        font.Size = 10;
        font.Color = 0xFFFFFF;
        box.SetText("Products", font, 0, 12, true, false, true, false);
    }
    box.SetFixedSize(160, 40);
}

void BM_BoxRenderCold(benchmark::State& state) {
    for (auto _ : state) {
        // A fresh box each iteration, so nothing cached from an earlier draw is reused; the 200 x
        // 80 destination drawn at (20, 20) leaves room around the box for its shadow.
        TCSSBlockStyle box;
        SetUpButton(box, true);
        TBitmap32 dest(200, 80);
        box.Draw(dest, nullptr, 20, 20);
        benchmark::DoNotOptimize(dest.Bits());
    }
}
BENCHMARK(BM_BoxRenderCold)->Unit(benchmark::kMicrosecond);

void BM_BoxPrepareUnchanged(benchmark::State& state) {
    TCSSBlockStyle box;
    SetUpButton(box, true);
    TBitmap32 img;
    // The first call builds and caches the image outside the loop, so the loop times only the path
    // where nothing changed.
    box.GetImage(img, nullptr);
    for (auto _ : state) {
        box.GetImage(img, nullptr); // the snapshot comparison; the image shares the cached pixels
        // Reading the flag keeps the call from being optimised away.
        benchmark::DoNotOptimize(box.ImageRegenerated);
    }
}
BENCHMARK(BM_BoxPrepareUnchanged)->Unit(benchmark::kNanosecond);

// Ours: the rounded fill, border and gradient only (no shadow, no text).
void BM_BoxShapeOurs(benchmark::State& state) {
    for (auto _ : state) {
        TCSSBlockStyle box;
        SetUpButton(box, false);
        TBitmap32 img;
        box.GetImage(img, nullptr);
        benchmark::DoNotOptimize(img.Bits());
    }
}
BENCHMARK(BM_BoxShapeOurs)->Unit(benchmark::kMicrosecond);

// cairo_arc joins each arc to the current point with a straight line, so the four quarter circles
// also give the four straight sides, and the new sub-path keeps a line from any earlier point out;
// for x = 0, w = 160, r = 8 the first arc centres at (152, 8).
void RoundedRectPath(cairo_t* cr, double x, double y, double w, double h, double r) {
    const double pi = std::numbers::pi;
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -pi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, pi / 2);
    cairo_arc(cr, x + r, y + h - r, r, pi / 2, pi);
    cairo_arc(cr, x + r, y + r, r, pi, 3 * pi / 2);
    cairo_close_path(cr);
}

// cairo: the same box as a rounded rectangle filled with the same four-stop vertical gradient and a
// 1px border stroked inside its edge.
void BM_BoxShapeCairo(benchmark::State& state) {
    for (auto _ : state) {
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 160, 40);
        cairo_t* cr = cairo_create(surface);
        // The four stops repeat the colours SetUpButton gives SetLinearFillEx, in the same order
        // from top to bottom.
        cairo_pattern_t* gradient = cairo_pattern_create_linear(0, 1, 0, 39);
        cairo_pattern_add_color_stop_rgb(gradient, 0.0, 0xAA / 255.0, 0xCC / 255.0, 1.0);
        cairo_pattern_add_color_stop_rgb(gradient, 0.45, 0x77 / 255.0, 0x99 / 255.0, 0xEE / 255.0);
        cairo_pattern_add_color_stop_rgb(gradient, 0.55, 0x55 / 255.0, 0x77 / 255.0, 0xCC / 255.0);
        cairo_pattern_add_color_stop_rgb(gradient, 1.0, 0x33 / 255.0, 0x55 / 255.0, 0x9A / 255.0);
        RoundedRectPath(cr, 0, 0, 160, 40, 8);
        cairo_set_source(cr, gradient);
        cairo_fill(cr);
        // A 1 px line along a path inset by half a pixel covers just the outermost row and column
        // of pixels: the 160-wide box is stroked from 0.5 to 159.5, with the radius shrunk to 7.5
        // to match.
        RoundedRectPath(cr, 0.5, 0.5, 159, 39, 7.5);
        cairo_set_source_rgb(cr, 0x1F / 255.0, 0x3F / 255.0, 0x7F / 255.0);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        cairo_surface_flush(surface);
        benchmark::DoNotOptimize(cairo_image_surface_get_data(surface));
        // Surface, context and pattern are created and destroyed every iteration, as ours builds a
        // new box each time.
        cairo_pattern_destroy(gradient);
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
}
BENCHMARK(BM_BoxShapeCairo)->Unit(benchmark::kMicrosecond);

// Keeps the per-iteration times so the ratio can be printed after the run.
class TRatioReporter : public benchmark::ConsoleReporter {
  public:
    // The two shapes are kept in real time, the unchanged preparation in CPU time; a value stays 0
    // when its benchmark did not run.
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (r.run_name.str() == "BM_BoxShapeOurs") ours = r.GetAdjustedRealTime();
            if (r.run_name.str() == "BM_BoxShapeCairo") cairo = r.GetAdjustedRealTime();
            if (r.run_name.str() == "BM_BoxPrepareUnchanged") unchanged = r.GetAdjustedCPUTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    double ours = 0, cairo = 0, unchanged = 0;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    TRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Printed only when both shapes ran, e.g. 3.0 µs over 1.5 µs gives 2.00.
    if (reporter.ours > 0 && reporter.cairo > 0)
        std::printf("box shape ratio ours/cairo: %.2f\n", reporter.ours / reporter.cairo);
    if (reporter.unchanged > 0)
        std::printf("unchanged box preparation (CPU): %.0f ns (aim: 200 ns or less)\n", reporter.unchanged);
    benchmark::Shutdown();
    return 0;
}
