// Alpha-only Gaussian blur, used to soften every box and inset shadow.
#pragma once

#include "render/Bitmap32.h"

#include <array>

namespace vrln {

// The blur kernel: HalfWidth taps on either side of the centre are used; Weights is indexed
// -100..100 through Weight(i).
struct TGaussKernel {
    uint8_t HalfWidth = 1;
    std::array<float, 201> Weights{};

    float Weight(int i) const { return Weights[static_cast<size_t>(i + 100)]; }
};

// Builds the kernel for a radius: normalised Gaussian weights, trimmed so that the dropped tails
// weigh less than half a grey level, then normalised again over what is kept.
TGaussKernel MakeGaussKernel(double radius);

// Blurs the bitmap's alpha with the kernel of the radius; every pixel ends with colour's RGB and the
// blurred alpha (colour's own alpha plays no part). Positions outside the bitmap count as
// transparent. The radius must be above 0.
void GaussianBlurAlpha(TBitmap32& B, TColor32 colour, double radius);

} // namespace vrln
