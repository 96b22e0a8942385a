// TCSSBlockStyle and CSS text: exporting a box as a declaration block, importing the rules of one
// selector back into a box, and the value readers and writers both directions share.
#include "render/CSSBlockStyle.h"

#include "base/AsciiText.h"
#include "base/Rounding.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace vrln {

namespace {

constexpr const char* LineEnd = ";\r\n";

// Removes every occurrence of a unit, in any letter case.
std::string RemoveUnit(std::string_view s, std::string_view unit) {
    std::string r;
    size_t i = 0;
    while (i < s.size()) {
        // Only the text side is lowered, so the unit argument must be given in lower case. For
        // example "12PX" with "px" gives "12", and "1px2" also gives "12", because a unit in the
        // middle of a value is dropped too.
        if (i + unit.size() <= s.size() && LowerAscii(s.substr(i, unit.size())) == unit) {
            i += unit.size();
        } else {
            r.push_back(s[i]);
            ++i;
        }
    }
    return r;
}

// A whole text as a signed 32-bit decimal integer: optional sign, then digits only. Anything else,
// including a value outside 32 bits, reads as 0.
int32_t ReadInteger(std::string_view text) {
    const std::string s = Trim(text);
    size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    // Empty text or a lone sign reads as 0.
    if (i == s.size()) return 0;
    int64_t v = 0;
    for (; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9') return 0;
        v = v * 10 + (s[i] - '0');
        if (v > int64_t(INT32_MAX) + 1) return 0;
    }
    if (negative) v = -v;
    if (v > INT32_MAX || v < INT32_MIN) return 0;
    return static_cast<int32_t>(v);
}

int32_t ScaleRounded(int32_t v, double Scale) {
    const double r = double(v) * Scale;
    // A NaN product, for instance from a NaN Scale, gives 0 rather than reaching RoundHalfEven.
    return std::isnan(r) ? 0 : RoundHalfEven(r);
}

int32_t PtToInt(const std::string& s, double Scale) {
    // Unlike PxToInt the result is not clamped. For example "12pt" at Scale 1.5 gives 18.
    return ScaleRounded(ReadInteger(RemoveUnit(s, "pt")), Scale);
}

double PercentToReal(const std::string& s) {
    // "50%" gives 0.5. A fractional percentage such as "12.5%" reads as 0, because ReadInteger
    // rejects the '.'.
    return ReadInteger(RemoveUnit(s, "%")) / 100.0;
}

// Element i of a value list, or an empty value where the list is shorter.
const std::string& ValueAt(const TCSSValues& values, size_t i) {
    // The empty value is static so the returned reference stays valid after the call.
    static const std::string empty;
    return i < values.size() ? values[i] : empty;
}

struct TGradientStop {
    float Position;
    TColor32 Color;
};

// Reads "linear-gradient(top, #RRGGBB p%, ...)". The fill always runs from 0 to 1; up to two middle
// stops come from the third and fourth parts, absent ones become the start colour at 0.
void ImportGradient(TCSSBlockStyle& box, const std::string& value) {
    const std::string g = TextBetween("linear-gradient(", ")", value);
    if (g.empty()) {
        box.SetNoFill();
        return;
    }
    const TCSSValues parts = SplitValues(g, ',');
    const size_t n = parts.size();
    if (n < 2) {
        // A direction without a single colour stop gives nothing to draw.
        box.SetNoFill();
        return;
    }
    // Any direction other than exactly "top" gives a horizontal fill.
    const bool vertical = Trim(parts[0]) == "top";
    auto stopOf = [&parts](size_t i) {
        // Each stop is split on spaces into colour and then position. A stop without a position
        // reads as 0%, since the empty value reads as 0.
        const TCSSValues cp = SplitValues(Trim(parts[i]), ' ');
        return TGradientStop{float(PercentToReal(ValueAt(cp, 1))),
                             TCSSBlockStyle::ColStrToCol(ValueAt(cp, 0))};
    };
    const TColor32 start = stopOf(1).Color;
    const TColor32 end = stopOf(n - 1).Color;
    // For example "top, #FF0000 0%, #00FF00 50%, #0000FF 100%" has n = 4: start is red, end is
    // blue, mid1 is green at 0.5 and mid2 is red at 0. The start and end positions in the text are
    // ignored. With n = 2 both ends come from the same part, and with more than five parts those
    // after the fourth, other than the last, are dropped.
    const TGradientStop mid1 = n >= 4 ? stopOf(2) : TGradientStop{0.0f, start};
    const TGradientStop mid2 = n >= 5 ? stopOf(3) : TGradientStop{0.0f, start};
    box.SetLinearFillEx(vertical, start, end, mid1.Position, mid1.Color, mid2.Position, mid2.Color);

    // The renderer expects ascending stops; a three-stop gradient puts its unused second middle stop
    // at 0 after the first, so order them by position, keeping equal positions in their given order.
    TFillSettings fill = box.BackgroundFill();
    std::vector<TGradientStop> stops;
    // Pairs are only taken up to the shorter of the two lists, and they are written back in place,
    // so neither list changes length.
    for (size_t i = 0; i < fill.FillPoints.size() && i < fill.FillColors.size(); ++i)
        stops.push_back(TGradientStop{fill.FillPoints[i], fill.FillColors[i]});
    std::stable_sort(stops.begin(), stops.end(),
                     [](const TGradientStop& a, const TGradientStop& b) { return a.Position < b.Position; });
    for (size_t i = 0; i < stops.size(); ++i) {
        fill.FillPoints[i] = stops[i].Position;
        fill.FillColors[i] = stops[i].Color;
    }
    box.SetFill(fill);
}

} // namespace

// --- Value writers --------------------------------------------------------------------------------

std::string TCSSBlockStyle::ColToCol(TColor32 c) {
    // Any fully transparent colour is written as "transparent": the box draws nothing for it, and
    // "#RRGGBB" would make the browser draw it opaque.
    if (AlphaComponent(c) == 0) return "transparent";
    char buf[8];
    // With sizeof buf as the limit, snprintf never writes past the eight bytes, which hold '#',
    // six hex digits and the terminator.
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X", RedComponent(c), GreenComponent(c), BlueComponent(c));
    return buf;
}

std::string TCSSBlockStyle::IntToPx(int32_t i) {
    // Zero carries no unit: 5 gives "5px", 0 gives "0" and -3 gives "-3px".
    return i == 0 ? "0" : std::to_string(i) + "px";
}

std::string TCSSBlockStyle::ShortHandPx(int32_t Top, int32_t Right, int32_t Bottom, int32_t Left) {
    // Four equal sides collapse to one value, for example "2px". Any other combination is written
    // in full, so (1,2,1,2) becomes "1px 2px 1px 2px".
    if (Top == Right && Top == Bottom && Top == Left) return IntToPx(Top);
    return IntToPx(Top) + " " + IntToPx(Right) + " " + IntToPx(Bottom) + " " + IntToPx(Left);
}

std::string TCSSBlockStyle::DoubleShortHandPx(int32_t TopLeft, int32_t TopRight, int32_t BottomRight,
                                              int32_t BottomLeft, int32_t TopLeft2, int32_t TopRight2,
                                              int32_t BottomRight2, int32_t BottomLeft2) {
    const std::string x = ShortHandPx(TopLeft, TopRight, BottomRight, BottomLeft);
    const std::string y = ShortHandPx(TopLeft2, TopRight2, BottomRight2, BottomLeft2);
    // The first list holds the horizontal radii and the second the vertical ones. They are joined
    // with " / " only when they differ, for example "4px / 2px".
    return x == y ? x : x + " / " + y;
}

std::string TCSSBlockStyle::ShortHandCol(TColor32 Top, TColor32 Right, TColor32 Bottom, TColor32 Left) {
    if (Top == Right && Top == Bottom && Top == Left) return ColToCol(Top);
    return ColToCol(Top) + " " + ColToCol(Right) + " " + ColToCol(Bottom) + " " + ColToCol(Left);
}

std::string TCSSBlockStyle::FillStyleProp(const TFillSettings& fs) {
    // Any style other than fsNone or fsVertical is written with the direction "left".
    if (fs.FillStyle == fsNone) return {};
    std::string r = std::string("linear-gradient(") + (fs.FillStyle == fsVertical ? "top" : "left");
    // Consecutive stops of one colour are written once, at the first one's position.
    std::string previous;
    const size_t n = std::min(fs.FillPoints.size(), fs.FillColors.size());
    for (size_t i = 0; i < n; ++i) {
        const std::string col = ColToCol(fs.FillColors[i]);
        // Only the previously written colour is compared. Red at 0, red at 0.3 and blue at 1 give
        // ", #FF0000 0%, #0000FF 100%", while red, blue, red keeps all three stops.
        if (i > 0 && col == previous) continue;
        // Positions are written as whole percentages, so 0.25 becomes "25%".
        r += ", " + col + " " + std::to_string(RoundHalfEven(double(fs.FillPoints[i]) * 100.0)) + "%";
        previous = col;
    }
    return r + ")";
}

std::string TCSSBlockStyle::ShadowsProp(const TShadowSettings& BoxSh, const TShadowSettings& InsetSh) {
    auto one = [](const TShadowSettings& s) {
        return IntToPx(s.OffsetX) + " " + IntToPx(s.OffsetY) + " " + IntToPx(s.Blur) + " " +
               IntToPx(s.Spread) + " " + ColToCol(s.Color);
    };
    std::string r;
    if (BoxSh.HasShadow) r = one(BoxSh);
    // The outer shadow comes first and the inset one is marked with a trailing " inset", matching
    // what ImportCSSRules reads at index 5. With no shadow at all the value is "none".
    if (InsetSh.HasShadow) r += (r.empty() ? "" : ", ") + one(InsetSh) + " inset";
    return r.empty() ? "none" : r;
}

std::string TCSSBlockStyle::FontFamilyProp(const std::string& FontNamesList) {
    std::string r;
    bool hasGeneric = false;
    for (const std::string& entry : SplitValues(FontNamesList, ',')) {
        std::string name;
        // Quotes are removed anywhere in the name, not just at its ends.
        for (char c : Trim(entry))
            if (c != '"' && c != '\'') name.push_back(c);
        name = Trim(name);
        if (name.empty()) continue;
        const std::string lower = LowerAscii(name);
        if (lower == "serif" || lower == "sans-serif" || lower == "monospace" || lower == "fantasy" ||
            lower == "cursive")
            hasGeneric = true;
        if (!r.empty()) r += ",";
        // A name that contains a space is quoted again with double quotes.
        r += name.find(' ') != std::string::npos ? "\"" + name + "\"" : name;
    }
    // An empty list yields just "sans-serif".
    if (!hasGeneric) r += r.empty() ? "sans-serif" : ",sans-serif";
    return r;
}

// --- Value readers --------------------------------------------------------------------------------

TColor32 TCSSBlockStyle::ColStrToCol(const std::string& cols) {
    // Only "#RRGGBB" names a colour; "transparent" and every other form give 0.
    const std::string s = Trim(cols);
    // The short form "#FFF", named colours and any text whose length is not exactly 7 all give 0.
    // Because 0 has zero alpha, ColToCol writes it back as "transparent".
    if (s.size() != 7 || s[0] != '#') return 0;
    TColor32 rgb = 0;
    for (size_t i = 1; i < 7; ++i) {
        const int d = HexDigitValue(s[i]);
        if (d < 0) return 0;
        rgb = (rgb << 4) | uint32_t(d);
    }
    // The result is always opaque: "#336699" gives 0xFF336699.
    return 0xFF000000u | rgb;
}

int32_t TCSSBlockStyle::PxToInt(const std::string& s, double Scale) {
    // The value is clamped after scaling, so "10px" at Scale 2 gives 20, and huge values stop at
    // MaxCSSLength.
    return std::clamp(ScaleRounded(ReadInteger(RemoveUnit(s, "px")), Scale), -MaxCSSLength, MaxCSSLength);
}

// --- Export and import ----------------------------------------------------------------------------

std::string TCSSBlockStyle::ExportCSSProperties(const TFont* Font, const std::string& FontNameList) const {
    std::string r;
    // Border width, border colour, border radius, background colour and padding are always
    // written. Background and box-shadow are written only when set, and the font properties only
    // when Font is given.
    r += "border-width: " +
         ShortHandPx(FBorder_Top_Width, FBorder_Right_Width, FBorder_Bottom_Width, FBorder_Left_Width) +
         LineEnd;
    r += "border-color: " +
         ShortHandCol(FBorder_Top_Color, FBorder_Right_Color, FBorder_Bottom_Color, FBorder_Left_Color) +
         LineEnd;
    r += "border-radius: " +
         DoubleShortHandPx(FRadii.TLx, FRadii.TRx, FRadii.BRx, FRadii.BLx, FRadii.TLy, FRadii.TRy, FRadii.BRy,
                           FRadii.BLy) +
         LineEnd;
    r += "background-color: " + ColToCol(FBackground_Color) + LineEnd;
    if (FBackground_Fill.FillStyle != fsNone) r += "background: " + FillStyleProp(FBackground_Fill) + LineEnd;
    r += "padding: " + ShortHandPx(FPadding_Top, FPadding_Right, FPadding_Bottom, FPadding_Left) + LineEnd;
    if (FBoxShadow.HasShadow || FInsetShadow.HasShadow)
        r += "box-shadow: " + ShadowsProp(FBoxShadow, FInsetShadow) + LineEnd;
    if (Font) {
        r += "color: " + ColToCol(Color32FromColor(Font->Color)) + LineEnd;
        // The size is written unscaled, while ImportCSSRules multiplies it by Scale.
        r += "font-size: " + std::to_string(Font->Size) + "pt" + LineEnd;
        // The list is written exactly as passed in.
        r += "font-family: " + FontNameList + LineEnd;
        if (Font->Bold) r += std::string("font-weight: bold") + LineEnd;
        if (Font->Italic) r += std::string("font-style: italic") + LineEnd;
        if (Font->Underline) r += std::string("text-decoration: underline") + LineEnd;
    }
    return r;
}

void TCSSBlockStyle::ImportCSSRules(const TCSSRules& Rules, TFont* Font, std::string& FontNameList,
                                    double Scale) {
    // Font styles, the fill and both shadows are reset first, so a rule set that lacks them leaves
    // them off. Borders, padding, radii and colours keep their previous values when no rule names
    // them.
    if (Font) Font->Bold = Font->Italic = Font->Underline = false;
    SetNoFill();
    ClearShadow(false);
    ClearShadow(true);
    // The reader normalises shorthand rules; rules built elsewhere may be shorter, so every list is read
    // through RepeatValues or ValueAt and a missing value reads as empty.
    for (const TCSSRule& rule : Rules) {
        const std::string& name = rule.CSSProperty;
        // Property names must match exactly, including letter case.
        if (name == "border-width") {
            // RepeatValues widens the list to four values, indexed in the order top, right,
            // bottom, left.
            const TCSSValues v = RepeatValues(rule.Values, 4);
            FBorder_Top_Width = PxToInt(v[0], Scale);
            FBorder_Right_Width = PxToInt(v[1], Scale);
            FBorder_Bottom_Width = PxToInt(v[2], Scale);
            FBorder_Left_Width = PxToInt(v[3], Scale);
        } else if (name == "border-color") {
            const TCSSValues v = RepeatValues(rule.Values, 4);
            FBorder_Top_Color = ColStrToCol(v[0]);
            FBorder_Right_Color = ColStrToCol(v[1]);
            FBorder_Bottom_Color = ColStrToCol(v[2]);
            FBorder_Left_Color = ColStrToCol(v[3]);
        } else if (name == "border-radius") {
            const TCSSValueArray& va = rule.ValueArray;
            // The first value list holds the horizontal radii and the second the vertical ones. A
            // single list is used for both.
            const TCSSValues x = RepeatValues(va.empty() ? TCSSValues{} : va[0], 4);
            const TCSSValues y = RepeatValues(va.empty() ? TCSSValues{} : va[va.size() > 1 ? 1 : 0], 4);
            FRadii.TLx = PxToInt(x[0], Scale);
            FRadii.TRx = PxToInt(x[1], Scale);
            FRadii.BRx = PxToInt(x[2], Scale);
            FRadii.BLx = PxToInt(x[3], Scale);
            FRadii.TLy = PxToInt(y[0], Scale);
            FRadii.TRy = PxToInt(y[1], Scale);
            FRadii.BRy = PxToInt(y[2], Scale);
            FRadii.BLy = PxToInt(y[3], Scale);
        } else if (name == "background-color") {
            FBackground_Color = ColStrToCol(ValueAt(rule.Values, 0));
        } else if (name == "background") {
            // The whole value text is passed in, because the gradient reader does its own
            // splitting.
            ImportGradient(*this, rule.Value);
        } else if (name == "padding") {
            const TCSSValues v = RepeatValues(rule.Values, 4);
            FPadding_Top = PxToInt(v[0], Scale);
            FPadding_Right = PxToInt(v[1], Scale);
            FPadding_Bottom = PxToInt(v[2], Scale);
            FPadding_Left = PxToInt(v[3], Scale);
        } else if (name == "box-shadow") {
            // Each box-shadow rule clears both shadows again, so when several appear only the last
            // one takes effect.
            ClearShadow(false);
            ClearShadow(true);
            for (const TCSSValues& entry : rule.ValueArray) {
                // Each entry is read as x, y, blur, spread, colour, and "inset" in sixth place,
                // the order ShadowsProp writes them in.
                const TCSSValues v = RepeatValues(entry, 6);
                SetShadow(v[5] == "inset", ColStrToCol(v[4]), PxToInt(v[0], Scale), PxToInt(v[1], Scale),
                          PxToInt(v[2], Scale), PxToInt(v[3], Scale));
            }
        } else if (Font) {
            if (name == "color") {
                Font->Color = WinColor(ColStrToCol(ValueAt(rule.Values, 0)));
            } else if (name == "font-size") {
                // The font size is scaled but not clamped, and "12px" reads as 12 because only
                // "pt" is removed.
                Font->Size = PtToInt(ValueAt(rule.Values, 0), Scale);
            } else if (name == "font-family") {
                FontNameList = Trim(rule.Value);
                // FontNameList receives the trimmed text as written, while the font name comes
                // from ResolveFontFamily.
                Font->Name = ResolveFontFamily(FontNameList);
            } else if (name == "font-weight") {
                // Only the exact word counts: "700" or "bolder" leave Bold false after the reset
                // above.
                if (Trim(rule.Value) == "bold") Font->Bold = true;
            } else if (name == "font-style") {
                if (Trim(rule.Value) == "italic") Font->Italic = true;
            } else if (name == "text-decoration") {
                if (Trim(rule.Value) == "underline") Font->Underline = true;
            }
        }
    }
}

} // namespace vrln
