// Hue, saturation and brightness adjustment through the HSL colour model.
#include "render/ColorAdjust.h"

#include "base/Rounding.h"

#include <algorithm>
#include <cmath>

namespace vrln {

namespace {

// H, S and L are all fractions in 0..1; H is a fraction of a full turn, not degrees.
struct THsl {
    double H = 0, S = 0, L = 0;
};

// Takes 0..255 channels. A grey (max equals min) returns with only L set, so its hue and
// saturation stay 0. For example, pure red (255,0,0) gives L 0.5, S 1/(2-1) = 1 and H 0.
THsl RgbToHsl(int r8, int g8, int b8) {
    const double r = r8 / 255.0, g = g8 / 255.0, b = b8 / 255.0;
    const double mx = std::max({r, g, b}), mn = std::min({r, g, b});
    THsl hsl;
    hsl.L = (mx + mn) / 2;
    if (mx == mn) return hsl;
    const double d = mx - mn;
    hsl.S = hsl.L < 0.5 ? d / (mx + mn) : d / (2 - mx - mn);
    double h;
    if (mx == r)
        h = (g - b) / d;
    else if (mx == g)
        h = 2 + (b - r) / d;
    else
        h = 4 + (r - g) / d;
    h /= 6;
    // Only the red-maximum case can go negative, and this wraps it into 0..1. Magenta (255,0,255)
    // gives h = -1/6, which becomes 5/6.
    hsl.H = h - std::floor(h);
    return hsl;
}

// t is wrapped first so callers may pass H plus or minus a third. The channel rises from p to q
// over the first sixth, holds q up to one half, and falls back to p by two thirds.
double HueToChannel(double p, double q, double t) {
    t -= std::floor(t);
    if (t < 1.0 / 6) return p + (q - p) * 6 * t;
    if (t < 0.5) return q;
    if (t < 2.0 / 3) return p + (q - p) * (2.0 / 3 - t) * 6;
    return p;
}

uint8_t ToByte(double v) {
    return static_cast<uint8_t>(std::clamp(RoundHalfEven(v * 255), 0, 255));
}

// Positive b moves c toward 255 by b percent of the remaining gap; negative b moves it toward 0.
// With b limited to -100..100 the result stays within 0..255. For example, c 100 with b 50 gives
// 100 + 7750/100 = 177, and with b -50 gives 50.
int AdjustBrightness(int c, int32_t b) {
    // Integer division truncating toward zero, as the percentage formula is defined.
    if (b > 0) return c + b * (255 - c) / 100;
    if (b < 0) return c + b * c / 100;
    return c;
}

} // namespace

// The weights add up to 256, so the shift divides by their sum; white gives exactly 255.
uint8_t GrayLevel(TColor32 c) {
    return static_cast<uint8_t>((61 * RedComponent(c) + 174 * GreenComponent(c) + 21 * BlueComponent(c)) >>
                                8);
}

TColor32 AdjustColorHSL(TColor32 c, int32_t hue, int32_t saturation, int32_t brightness, bool grayscale,
                        bool ignoreTransparency) {
    const uint8_t alpha = AlphaComponent(c);
    int r = RedComponent(c), g = GreenComponent(c), b = BlueComponent(c);
    // Grey is taken before brightness, so brightness then works on the grey level.
    if (grayscale) r = g = b = GrayLevel(c);
    // Brightness outside -100..100 would push channels out of range; it is a percentage.
    brightness = std::clamp(brightness, -100, 100);
    r = AdjustBrightness(r, brightness);
    g = AdjustBrightness(g, brightness);
    b = AdjustBrightness(b, brightness);
    if (ignoreTransparency && alpha == 0) return Color32(uint8_t(r), uint8_t(g), uint8_t(b), alpha);
    // Without hue or saturation change, the HSL round trip is skipped and the brightness result is
    // returned as it is.
    if (hue == 0 && saturation == 0) return Color32(uint8_t(r), uint8_t(g), uint8_t(b), alpha);

    THsl hsl = RgbToHsl(r, g, b);
    // A hue of 25 adds a quarter turn; the floor also wraps negative shifts, so H 0.1 shifted by
    // -25 becomes 0.85.
    hsl.H += hue / 100.0;
    hsl.H -= std::floor(hsl.H);
    // A positive value closes that percentage of the gap to full saturation; a negative one scales
    // S down, so -100 reaches 0 and the grey branch below.
    if (saturation > 0)
        hsl.S += (1 - hsl.S) * saturation / 100.0;
    else if (saturation < 0)
        hsl.S += saturation * hsl.S / 100.0;
    hsl.S = std::clamp(hsl.S, 0.0, 1.0);

    if (hsl.S == 0) {
        const uint8_t grey = ToByte(hsl.L);
        return Color32(grey, grey, grey, alpha);
    }
    const double q = hsl.L < 0.5 ? hsl.L * (1 + hsl.S) : hsl.L + hsl.S - hsl.L * hsl.S;
    const double p = 2 * hsl.L - q;
    return Color32(ToByte(HueToChannel(p, q, hsl.H + 1.0 / 3)), ToByte(HueToChannel(p, q, hsl.H)),
                   ToByte(HueToChannel(p, q, hsl.H - 1.0 / 3)), alpha);
}

void AdjustBitmapHSL(TBitmap32& B, int32_t hue, int32_t saturation, int32_t brightness, bool grayscale,
                     bool ignoreTransparency) {
    if (hue == 0 && saturation == 0 && brightness == 0 && !grayscale) return;
    TColor32* p = B.Bits();
    // The pixels are treated as one run of Width times Height, counted in size_t.
    const size_t n = static_cast<size_t>(B.Width()) * static_cast<size_t>(B.Height());
    for (size_t i = 0; i < n; ++i)
        p[i] = AdjustColorHSL(p[i], hue, saturation, brightness, grayscale, ignoreTransparency);
}

void GrayscaleCopy(TBitmap32& Dst, const TBitmap32& Src) {
    // Src is only read: Dst gets its contents first and is then greyed in place.
    Dst = Src;
    TColor32* p = Dst.Bits();
    const size_t n = static_cast<size_t>(Dst.Width()) * static_cast<size_t>(Dst.Height());
    for (size_t i = 0; i < n; ++i) {
        const uint8_t v = GrayLevel(p[i]);
        p[i] = Color32(v, v, v, AlphaComponent(p[i]));
    }
}

} // namespace vrln
