// TCSSBlockStyle: the rounded outline: radius fitting, corner pieces, corner clip and borders.
#include "render/CSSBlockStyle.h"

#include "render/Rounding.h"

#include <algorithm>

namespace vrln {

TCornerRadii TCSSBlockStyle::FitRadii(int32_t W, int32_t H) const {
    // Negative radii draw nothing; they count as 0 here so that they cannot flip a factor's sign.
    TCornerRadii r = FRadii;
    for (int32_t* v : {&r.TRx, &r.TRy, &r.BRx, &r.BRy, &r.BLx, &r.BLy, &r.TLx, &r.TLy}) *v = std::max(*v, 0);
    auto factor = [](int32_t length, int64_t sum) { return sum == 0 ? 1.0 : double(length) / double(sum); };
    const double top = factor(W, int64_t(r.TLx) + r.TRx);
    const double right = factor(H, int64_t(r.TRy) + r.BRy);
    const double bottom = factor(W, int64_t(r.BLx) + r.BRx);
    const double left = factor(H, int64_t(r.TLy) + r.BLy);
    auto fit = [](int32_t& x, int32_t& y, double f1, double f2) {
        if (f1 < 1 || f2 < 1) {
            const double f = std::max(0.0, std::min(f1, f2));
            x = RoundHalfEven(x * f);
            y = RoundHalfEven(y * f);
        }
    };
    fit(r.TLx, r.TLy, top, left);
    fit(r.TRx, r.TRy, top, right);
    fit(r.BRx, r.BRy, right, bottom);
    fit(r.BLx, r.BLy, bottom, left);
    return r;
}

} // namespace vrln
