// Alpha-only Gaussian blur: a separable kernel run along rows and then along columns.
#include "render/GBlur32.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace vrln {

TGaussKernel MakeGaussKernel(double radius) {
    if (!(radius > 0)) throw std::invalid_argument("blur radius must be above 0");
    TGaussKernel k;
    double sum = 0;
    for (int i = -100; i <= 100; ++i) {
        const double t = i / radius;
        const double w = std::exp(-t * t / 2);
        k.Weights[static_cast<size_t>(i + 100)] = static_cast<float>(w);
        sum += w;
    }
    for (float& w : k.Weights)
        w = static_cast<float>(w / sum);

    // Drop symmetric tails while together they weigh less than one grey level out of 255, halved.
    int half = 100;
    double tail = 0;
    while (tail < 1.0 / 510 && half > 1) {
        tail += 2.0 * k.Weight(half);
        --half;
    }
    k.HalfWidth = static_cast<uint8_t>(half);

    double kept = 0;
    for (int i = -half; i <= half; ++i)
        kept += k.Weight(i);
    for (int i = -100; i <= 100; ++i) {
        float& w = k.Weights[static_cast<size_t>(i + 100)];
        w = (i < -half || i > half) ? 0.0f : static_cast<float>(w / kept);
    }
    return k;
}

namespace {

// One pass along `count` lines of `length` samples. Source alpha of sample j of line l is at
// src[l * lineStride + j * step]; sums are scattered from every non-transparent sample, so fully
// transparent areas cost nothing. The sums are truncated toward zero; the tiny nudge keeps a sum of
// opaque samples, which floating point can leave a hair under 255, from dropping to 254.
void BlurPass(const std::vector<uint8_t>& src, std::vector<uint8_t>& dst, int count, int length,
              size_t lineStride, size_t step, const TGaussKernel& k, std::vector<double>& sums) {
    const int half = k.HalfWidth;
    for (int l = 0; l < count; ++l) {
        std::fill(sums.begin(), sums.begin() + length, 0.0);
        const size_t base = static_cast<size_t>(l) * lineStride;
        for (int j = 0; j < length; ++j) {
            const uint8_t a = src[base + static_cast<size_t>(j) * step];
            if (a == 0) continue;
            const int from = std::max(-half, -j);
            const int to = std::min(half, length - 1 - j);
            for (int d = from; d <= to; ++d)
                sums[static_cast<size_t>(j + d)] += double(k.Weight(d)) * a;
        }
        for (int j = 0; j < length; ++j) {
            const double s = sums[static_cast<size_t>(j)] + 1e-4;
            dst[base + static_cast<size_t>(j) * step] = static_cast<uint8_t>(std::clamp(s, 0.0, 255.0));
        }
    }
}

} // namespace

void GaussianBlurAlpha(TBitmap32& B, TColor32 colour, double radius) {
    const TGaussKernel k = MakeGaussKernel(radius);
    const int w = B.Width(), h = B.Height();
    if (w <= 0 || h <= 0) return;
    const size_t n = static_cast<size_t>(w) * static_cast<size_t>(h);

    std::vector<uint8_t> alpha(n), scratch(n);
    const TColor32* bits = B.Bits();
    for (size_t i = 0; i < n; ++i)
        alpha[i] = static_cast<uint8_t>(bits[i] >> 24);

    std::vector<double> sums(static_cast<size_t>(std::max(w, h)));
    BlurPass(alpha, scratch, h, w, static_cast<size_t>(w), 1, k, sums); // along rows
    BlurPass(scratch, alpha, w, h, 1, static_cast<size_t>(w), k, sums); // along columns

    const TColor32 rgb = colour & 0x00FFFFFF;
    TColor32* out = B.Bits();
    for (size_t i = 0; i < n; ++i)
        out[i] = rgb | (TColor32(alpha[i]) << 24);
}

} // namespace vrln
