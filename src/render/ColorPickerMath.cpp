// Colour codes, names, typed colour text, the HSL and HSV models, the wheel and strip images and the
// tint search of the colour dialogs.
#include "render/ColorPickerMath.h"

#include "base/AsciiText.h"
#include "base/Rounding.h"
#include "render/ColorAdjust.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <vector>

namespace vrln {

namespace {

// Only one leading "#" is removed, so "##abc" keeps one.
std::string_view WithoutHash(std::string_view s) {
    if (!s.empty() && s.front() == '#') s.remove_prefix(1);
    return s;
}

// Widens short codes: "abc" becomes "aabbcc".
std::string DoubledDigits(std::string_view s) {
    std::string out;
    for (char c : s)
        out.append(2, c);
    return out;
}

// A whole number as typed: optional sign and decimal digits, nothing else; 0 otherwise.
int32_t WholeNumberOrZero(std::string_view s) {
    int32_t v = 0;
    const char* first = s.data();
    const char* last = s.data() + s.size();
    // from_chars takes a leading "-" but not "+", so "+" is skipped here.
    if (first != last && *first == '+') ++first;
    const auto [end, ec] = std::from_chars(first, last, v);
    // first == last rejects "" and a lone "+"; out-of-range numbers fail here too and give 0.
    if (ec != std::errc() || end != last || first == last) return 0;
    return v;
}

// Every separator splits, so "1,,2" gives three parts with an empty middle one, and a trailing
// separator adds an empty last part.
std::vector<std::string> SplitAt(std::string_view s, char sep) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t i = 0; i <= s.size(); ++i)
        if (i == s.size() || s[i] == sep) {
            parts.emplace_back(s.substr(start, i - start));
            start = i + 1;
        }
    return parts;
}

std::string Without(std::string_view s, char c) {
    std::string out;
    for (char x : s)
        if (x != c) out += x;
    return out;
}

// Hexadecimal with at least two upper-case digits; a negative value shows its 32-bit pattern, which
// is no valid colour code.
std::string HexByte(int32_t v) {
    static const char digits[] = "0123456789ABCDEF";
    uint32_t u = static_cast<uint32_t>(v);
    std::string out;
    do {
        out.insert(out.begin(), digits[u & 15]);
        u >>= 4;
    } while (u);
    if (out.size() < 2) out.insert(out.begin(), '0');
    return out;
}

// The three numbers of a functional form's arguments; false when there are fewer than three.
bool ReadThreeParts(std::string_view Args, bool ScalePercent, int32_t (&v)[3]) {
    // The ")" is removed everywhere so the last part reads as a number; parts after the third,
    // such as the alpha of rgba(), are ignored.
    const std::vector<std::string> parts = SplitAt(Without(Args, ')'), ',');
    if (parts.size() < 3) return false;
    for (int i = 0; i < 3; ++i) {
        std::string part = Trim(parts[size_t(i)]);
        const bool percent = part.find('%') != std::string::npos;
        if (percent) part = Trim(Without(part, '%'));
        int64_t n = WholeNumberOrZero(part);
        // Percentages become 0..255 by truncation: 50% gives 12750/100 = 127. The hsl() forms keep
        // percentages as they are.
        if (percent && ScalePercent) n = n * 255 / 100;
        v[i] = static_cast<int32_t>(std::clamp<int64_t>(n, INT32_MIN, INT32_MAX));
    }
    return true;
}

uint8_t ToByte(double v) {
    return static_cast<uint8_t>(std::clamp(RoundHalfEven(255 * v), 0, 255));
}

// x moves by at most one turn either way, which covers h plus or minus a third for h within 0..1.
double HslChannel(double m1, double m2, double x) {
    if (x < 0) x += 1;
    if (x > 1) x -= 1;
    if (6 * x < 1) return m1 + (m2 - m1) * 6 * x;
    if (2 * x < 1) return m2;
    if (3 * x < 2) return m1 + (m2 - m1) * (2.0 / 3 - x) * 6;
    return m1;
}

constexpr double DegreesPerRadian = 180.0 / std::numbers::pi;

} // namespace

// Rounds halves away from zero. MulDiv(5,1,2) gives q 2 and r 1; since 2 >= 2 it becomes 3.
// MulDiv(-5,1,2) gives -2, and the differing signs step it to -3.
int32_t MulDiv(int32_t a, int32_t b, int32_t c) {
    if (c == 0) return -1;
    const int64_t n = int64_t(a) * b;
    int64_t q = n / c;
    const int64_t r = n % c;
    if (2 * std::abs(r) >= std::abs(int64_t(c))) q += ((n < 0) != (c < 0)) ? -1 : 1;
    return static_cast<int32_t>(std::clamp<int64_t>(q, INT32_MIN, INT32_MAX));
}

TColor ColorCodeToColor(std::string_view Code) {
    if (Code.empty() || Code == "#") return clNone;
    std::string code(Code);
    // "abc" and "#abc" both become "aabbcc".
    if (code.size() == 3 || (code.size() == 4 && code.front() == '#'))
        code = DoubledDigits(WithoutHash(code));
    const std::string_view digits = WithoutHash(code);
    if (digits.size() < 6) return clNone;
    int v[6];
    for (int i = 0; i < 6; ++i)
        if ((v[i] = HexDigitValue(digits[size_t(i)])) < 0) return clNone;
    return RGBColor(uint8_t(v[0] * 16 + v[1]), uint8_t(v[2] * 16 + v[3]), uint8_t(v[4] * 16 + v[5]));
}

std::string ColorToColorCode(TColor Color) {
    if (Color == clNone) return {};
    // Appending keeps GCC 12's release build from a false overlapping-copy warning.
    std::string code = "#";
    // Only the low 24 bits are passed on, which clears the top byte that marks system colours.
    code += ColorToHexRRGGBB(Color & 0xFFFFFF);
    return code;
}

bool IsValidColorCode(std::string_view Code) {
    std::string digits(WithoutHash(Code));
    if (digits.size() == 3) digits = DoubledDigits(digits);
    return digits.size() == 6 &&
           std::all_of(digits.begin(), digits.end(), [](char c) { return HexDigitValue(c) >= 0; });
}

void TColorNames::AddNameToColor(std::string_view Name, std::string_view Code) {
    // Only the name is lowered; the stored code keeps the case it was given.
    FNameToColor.emplace(LowerAscii(Name), std::string(Code));
}

void TColorNames::AddColorToName(std::string_view Code, std::string_view Name) {
    // Lookups strip a leading "#" before lowering, so a code added with one is never found.
    FColorToName.emplace(LowerAscii(Code), std::string(Name));
}

std::string TColorNames::ColorCodeToName(std::string_view Code) const {
    const auto it = FColorToName.find(LowerAscii(WithoutHash(Code)));
    return it == FColorToName.end() ? std::string() : Trim(it->second);
}

std::string TColorNames::ColorNameToCode(std::string_view Text) const {
    const std::string_view name = WithoutHash(Text);
    const auto it = FNameToColor.find(LowerAscii(name));
    // Text that is no name comes back with its "#" removed, so "#FF0000" becomes "FF0000".
    return it == FNameToColor.end() ? std::string(name) : it->second;
}

std::string ReadColorText(std::string_view Text, const TColorNames& Names) {
    // Blanks around typed text are no part of the colour.
    const std::string copy = LowerAscii(TrimView(Text));
    std::string result = Trim(Text);
    int32_t v[3];
    for (std::string_view prefix : {"rgba(", "rgb("})
        if (copy.starts_with(prefix)) {
            // The loop stops at the first matching prefix even when its arguments fail to read;
            // result then keeps the typed text, which the final check normally rejects.
            if (ReadThreeParts(std::string_view(copy).substr(prefix.size()), true, v))
                result = '#' + HexByte(v[0]) + HexByte(v[1]) + HexByte(v[2]);
            break;
        }
    for (std::string_view prefix : {"hsla(", "hsl("})
        if (copy.starts_with(prefix)) {
            if (ReadThreeParts(std::string_view(copy).substr(prefix.size()), false, v))
                result = ColorToColorCode(HSLToColor(v[0], v[1], v[2]));
            break;
        }
    // Names map to their codes; any other text passes with its "#" dropped before the final check.
    result = Names.ColorNameToCode(result);
    return IsValidColorCode(result) ? result : std::string();
}

void ColorToHSL(TColor Color, int32_t& H, int32_t& S, int32_t& L) {
    const double r = (Color & 0xFF) / 255.0, g = ((Color >> 8) & 0xFF) / 255.0,
                 b = ((Color >> 16) & 0xFF) / 255.0;
    const double mx = std::max({r, g, b}), mn = std::min({r, g, b});
    const double l = (mx + mn) / 2;
    double h = 0, s = 0;
    if (mx != mn) {
        const double d = mx - mn;
        s = l < 0.5 ? d / (mx + mn) : d / (2 - mx - mn);
        // When neither red nor green is the maximum, blue is, and its formula is used. Cyan
        // (0,255,255) takes the green branch: 1 + 2 = 3, divided by 6 is 0.5, which gives 180
        // degrees.
        if (r == mx)
            h = (g - b) / d;
        else if (g != mx)
            h = (r - g) / d + 4;
        else
            h = (b - r) / d + 2;
        h /= 6;
        if (h < 0) h += 1;
    }
    // H can come out as 360 when h lies within half a degree of a full turn.
    H = RoundHalfEven(360 * h);
    S = RoundHalfEven(100 * s);
    L = RoundHalfEven(100 * l);
}

TColor HSLToColor(int32_t H, int32_t S, int32_t L) {
    const double h = H / 360.0, s = std::clamp(S, 0, 100) / 100.0, l = std::clamp(L, 0, 100) / 100.0;
    if (s == 0) {
        const uint8_t grey = ToByte(l);
        return RGBColor(grey, grey, grey);
    }
    // At l = 0.5 both formulas give 0.5 + 0.5 s, so which side takes the boundary does not matter.
    const double m2 = l <= 0.5 ? l * (1 + s) : l + s - l * s;
    const double m1 = 2 * l - m2;
    return RGBColor(ToByte(HslChannel(m1, m2, h + 1.0 / 3)), ToByte(HslChannel(m1, m2, h)),
                    ToByte(HslChannel(m1, m2, h - 1.0 / 3)));
}

void RGBToHSV(int32_t R, int32_t G, int32_t B, int32_t& H, int32_t& S, int32_t& V) {
    V = std::max({R, G, B});
    const int32_t mn = std::min({R, G, B});
    // For (255,128,0): V is 255, S is 255, and H = MulDiv(128, 60, 255) = 30.
    S = V == 0 ? 0 : MulDiv(V - mn, 255, V);
    H = 0;
    if (S == 0) return;
    const int32_t d = V - mn;
    if (R == V)
        H = MulDiv(G - B, 60, d);
    else if (G == V)
        H = 120 + MulDiv(B - R, 60, d);
    else
        H = 240 + MulDiv(R - G, 60, d);
    // A negative hue comes from the red case with blue above green: (255,0,128) gives -30, which
    // becomes 330.
    if (H < 0) H += 360;
}

TColor HSVToRGB(int32_t H, int32_t S, int32_t V) {
    V = std::clamp(V, 0, 255);
    S = std::clamp(S, 0, 255);
    if (S == 0) return RGBColor(uint8_t(V), uint8_t(V), uint8_t(V));
    H %= 360; // 360 counts as 0
    if (H < 0) H += 360;
    // f is the position within the 60-degree sector, and 15300 is 255 times 60. For H 30, S 255, V
    // 255: p is 0 and t is 255 - 1950750/15300 = 128, so sector 0 gives (255,128,0).
    const int32_t f = H % 60, a = S * V;
    const int32_t p = V - a / 255, q = V - a * f / 15300, t = V - a * (60 - f) / 15300;
    // The starting values belong to the sector from 300 degrees, which the default case keeps.
    int32_t r = V, g = p, b = q;
    switch (H / 60) {
    case 0:
        r = V, g = t, b = p;
        break;
    case 1:
        r = q, g = V, b = p;
        break;
    case 2:
        r = p, g = V, b = t;
        break;
    case 3:
        r = p, g = q, b = V;
        break;
    case 4:
        r = t, g = p, b = V;
        break;
    default:
        break;
    }
    return RGBColor(uint8_t(r), uint8_t(g), uint8_t(b));
}

int32_t WheelHueAt(int32_t X, int32_t Y, int32_t c) {
    // c - Y turns the screen's downward y upward, so angles run counter-clockwise. Adding 360
    // moves atan2's -180..180 range to 180..540 before it is wrapped.
    int32_t hue = RoundHalfEven(std::atan2(double(c - Y), double(X - c)) * DegreesPerRadian + 360);
    if (hue < 0) hue += 360;
    while (hue > 360)
        hue -= 360;
    return hue;
}

void WheelHueSaturationAt(int32_t X, int32_t Y, int32_t D, int32_t& Hue, int32_t& Saturation) {
    const int32_t c = D / 2;
    Hue = WheelHueAt(X, Y, c);
    const double dx = X - c, dy = Y - c;
    const int32_t dist = RoundHalfEven(std::sqrt(dx * dx + dy * dy));
    // The saturation grows linearly with distance: on a wheel 200 high (c 100), a distance of 50
    // gives MulDiv(50, 255, 100) = 128.
    Saturation = dist >= c ? 255 : MulDiv(dist, 255, c);
}

void BuildHSVCircle(TBitmap32& B, int32_t D, int32_t V, TColor32 Face) {
    B.SetSize(D, D);
    B.Clear(Face);
    const int32_t c = D / 2;
    // For D of 0 or 1 the radius is 0, and only the face colour is drawn.
    if (c <= 0) return;
    const int64_t c2 = int64_t(c) * c;
    for (int32_t y = 0; y < D; ++y) {
        TColor32* row = B.ScanLine(y);
        const int64_t dy = y - c;
        for (int32_t x = 0; x < D; ++x) {
            const int64_t dx = x - c, d2 = dx * dx + dy * dy;
            // Points are compared squared in 64 bits; those outside the circle keep Face.
            if (d2 > c2) continue;
            const int32_t saturation = RoundHalfEven(std::sqrt(double(d2)) * 255 / c);
            row[x] = Color32FromColor(HSVToRGB(WheelHueAt(x, y, c), saturation, V));
        }
    }
}

TPoint WheelMarkerCenter(int32_t D, int32_t H, int32_t S) {
    // This is the inverse of WheelHueSaturationAt. y is subtracted because screen rows grow
    // downward.
    const int32_t c = D / 2, r = MulDiv(c, S, 255);
    const double a = H / DegreesPerRadian;
    return {c + RoundHalfEven(r * std::cos(a)), c - RoundHalfEven(r * std::sin(a))};
}

void BuildLightnessStrip(TBitmap32& B, int32_t W, int32_t Hs, int32_t H, int32_t S) {
    B.SetSize(W, Hs);
    // Row 0 gets lightness 100 and the last row round(100/Hs). With Hs 100 the rows run from 100
    // down to 1, and 0 is never drawn.
    for (int32_t y = 0; y < Hs; ++y)
        B.FillRect(0, y, W, y + 1,
                   Color32FromColor(HSLToColor(H, S, RoundHalfEven(double(Hs - y) / Hs * 100))));
}

int32_t StripLightnessAt(int32_t Y, int32_t Hs, bool Coloured) {
    // A strip with no height would divide by zero, so the middle value 50 is returned.
    if (Hs <= 0) return 50;
    const int32_t L = 100 - RoundHalfEven(double(Y) / Hs * 100);
    // At lightness 0 or 100 every hue looks the same, so a coloured choice is held back from both
    // ends.
    return Coloured ? std::clamp(L, 2, 98) : std::clamp(L, 0, 100);
}

int32_t ColorDistance(TColor32 A, TColor32 B) {
    const int32_t dr = RedComponent(A) - RedComponent(B), dg = GreenComponent(A) - GreenComponent(B),
                  db = BlueComponent(A) - BlueComponent(B);
    // The largest value, 3 times 255 squared (195075), fits in 32 bits.
    return dr * dr + dg * dg + db * db;
}

TTint FindTint(TColor32 A, TColor32 Target) {
    TTint best;
    // -1 marks that nothing has been tried yet. Later candidates replace the best only when
    // strictly nearer, so ties keep the earlier one.
    int32_t bestDistance = -1;
    const auto consider = [&](int32_t h, int32_t s, int32_t b) {
        const int32_t d = ColorDistance(Target, AdjustColorHSL(A, h, s, b, false, false));
        if (bestDistance < 0 || d < bestDistance) {
            bestDistance = d;
            best = {h, s, b};
        }
    };
    // 21 brightness values times 20 saturation values times 10 hue values make 4200 trials. A hue
    // range of -50..40 covers one full turn, since 100 is a turn.
    for (int32_t b = -100; b <= 100; b += 10)
        for (int32_t s = -100; s <= 90; s += 10)
            for (int32_t h = -50; h <= 40; h += 10)
                consider(h, s, b);
    const TTint coarse = best;
    // The fine search spans brightness from -5 to +5, and saturation and hue from -5 to +4, around
    // the coarse result: at most 11 x 10 x 10 trials. Hue is left unclamped because it wraps.
    for (int32_t b = std::max(-100, coarse.Brightness - 5); b <= std::min(100, coarse.Brightness + 5); ++b)
        for (int32_t s = std::max(-100, coarse.Saturation - 5); s < std::min(100, coarse.Saturation + 5); ++s)
            for (int32_t h = coarse.Hue - 5; h <= coarse.Hue + 4; ++h)
                consider(h, s, b);
    return best;
}

TColor32 AverageDesignColor(const TBitmap32& Design, int32_t EdgeX1, int32_t EdgeY1, int32_t EdgeX2,
                            int32_t EdgeY2, bool Grayscale) {
    if (Design.Empty()) return 0;
    const TRect inner0{EdgeX1, EdgeY1, Design.Width() - EdgeX2, Design.Height() - EdgeY2};
    TRect inner = IntersectRect(inner0, TRect{0, 0, Design.Width(), Design.Height()});
    // Edges that meet or overlap leave no inner area, so the single centre pixel is used instead.
    if (inner.IsEmpty())
        inner = {Design.Width() / 2, Design.Height() / 2, Design.Width() / 2 + 1, Design.Height() / 2 + 1};
    TBitmap32 area(inner.Width(), inner.Height());
    area.Clear(0);
    // The inner part is drawn into a cleared bitmap of its own size, placed at the origin.
    Design.DrawTo(area, 0, 0, inner, TDrawSettings{});
    if (Grayscale) {
        TBitmap32 grey;
        GrayscaleCopy(grey, area);
        area = std::move(grey);
    }
    TBitmap32 one(1, 1);
    one.Clear(0);
    // The average is taken by stretching the area into one pixel with the draft resampler.
    area.StretchDrawTo(one, TRect{0, 0, 1, 1}, TResampler::Draft);
    return one.Pixel(0, 0);
}

} // namespace vrln
