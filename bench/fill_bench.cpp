// Antialiased fill of a 160 x 40 rounded rectangle (radius 8) into a 200 x 60 ARGB bitmap: our
// polygon filler against cairo (cairo_fill, CAIRO_ANTIALIAS_DEFAULT, ARGB32 image surface).
//
// Both fill the same polygon: cairo's own flattening (cairo_copy_path_flat at its default
// tolerance of 0.1 pixel) of four straight sides and four cairo_arc quarter circles. Cairo keeps
// that path between iterations (cairo_fill_preserve), so it pays only for scan conversion and
// compositing; ours takes the points and fills them each iteration. Both draw with source-over
// (our cmMerge, cairo's CAIRO_OPERATOR_OVER) onto an opaque white surface. A further cairo run
// builds the path with cairo_arc every time, as a drawing program would, for reference.
#include "render/Bitmap32.h"
#include "render/PolygonFiller.h"

#include "RatioReporter.h"

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace vrln;

constexpr int SurfaceW = 200, SurfaceH = 60;
constexpr double RectW = 160, RectH = 40, Radius = 8;
constexpr TColor32 OpaqueColour = 0xFF3366CC;
constexpr TColor32 TranslucentColour = 0x803366CC;

void RoundedRectPath(cairo_t* cr, double x, double y) {
    const double r = Radius;
    cairo_new_path(cr);
    cairo_arc(cr, x + RectW - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + RectW - r, y + RectH - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + RectH - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

// Cairo's flattening of the rounded rectangle at (x, y), as our polygon.
std::vector<TFloatPoint> FlatRoundedRect(double x, double y) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, SurfaceW, SurfaceH);
    cairo_t* cr = cairo_create(s);
    RoundedRectPath(cr, x, y);
    cairo_path_t* path = cairo_copy_path_flat(cr);
    std::vector<TFloatPoint> points;
    for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
        const cairo_path_data_t* d = &path->data[i];
        if (d->header.type == CAIRO_PATH_MOVE_TO || d->header.type == CAIRO_PATH_LINE_TO)
            points.push_back({d[1].point.x, d[1].point.y});
    }
    cairo_path_destroy(path);
    cairo_destroy(cr);
    cairo_surface_destroy(s);
    return points;
}

void SetCairoSource(cairo_t* cr, TColor32 c) {
    cairo_set_source_rgba(cr, RedComponent(c) / 255.0, GreenComponent(c) / 255.0, BlueComponent(c) / 255.0,
                          AlphaComponent(c) / 255.0);
}

void Ours(benchmark::State& state, double x, double y, TColor32 colour, TCombineMode mode) {
    const std::vector<TFloatPoint> polygon = FlatRoundedRect(x, y);
    TBitmap32 b(SurfaceW, SurfaceH);
    b.Clear(clWhite32);
    b.CombineMode = mode;
    for (auto _ : state) {
        PolygonFillAA(b, polygon, colour);
        benchmark::DoNotOptimize(b.Bits());
        benchmark::ClobberMemory();
    }
}

void Cairo(benchmark::State& state, double x, double y, TColor32 colour, bool buildArcs) {
    const std::vector<TFloatPoint> polygon = FlatRoundedRect(x, y);
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, SurfaceW, SurfaceH);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    SetCairoSource(cr, colour);
    if (!buildArcs) {
        cairo_new_path(cr);
        cairo_move_to(cr, polygon[0].X, polygon[0].Y);
        for (size_t i = 1; i < polygon.size(); ++i)
            cairo_line_to(cr, polygon[i].X, polygon[i].Y);
        cairo_close_path(cr);
    }
    for (auto _ : state) {
        if (buildArcs) {
            RoundedRectPath(cr, x, y);
            cairo_fill(cr);
        } else {
            cairo_fill_preserve(cr);
        }
        cairo_surface_flush(s);
        benchmark::DoNotOptimize(cairo_image_surface_get_data(s));
        benchmark::ClobberMemory();
    }
    cairo_destroy(cr);
    cairo_surface_destroy(s);
}

BENCHMARK_CAPTURE(Ours, opaque, 20, 10, OpaqueColour, cmMerge);
BENCHMARK_CAPTURE(Cairo, opaque, 20, 10, OpaqueColour, false);
BENCHMARK_CAPTURE(Ours, opaque_offset, 20.3, 10.6, OpaqueColour, cmMerge);
BENCHMARK_CAPTURE(Cairo, opaque_offset, 20.3, 10.6, OpaqueColour, false);
BENCHMARK_CAPTURE(Ours, translucent, 20, 10, TranslucentColour, cmMerge);
BENCHMARK_CAPTURE(Cairo, translucent, 20, 10, TranslucentColour, false);
BENCHMARK_CAPTURE(Ours, opaque_blend_mode, 20, 10, OpaqueColour, cmBlend);
BENCHMARK_CAPTURE(Cairo, opaque_arc_path_each_time, 20, 10, OpaqueColour, true);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    TRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    for (const char* pair : {"opaque", "opaque_offset", "translucent"}) {
        const double ours = reporter.Time(std::string("Ours/") + pair);
        const double cairo = reporter.Time(std::string("Cairo/") + pair);
        if (ours <= 0 || cairo <= 0) continue;
        if (std::string(pair) == "opaque")
            std::printf("fill ratio ours/cairo: %.3f\n", ours / cairo);
        else
            std::printf("fill ratio ours/cairo (%s): %.3f\n", pair, ours / cairo);
    }
    return 0;
}
