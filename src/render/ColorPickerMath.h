// The colour picker's arithmetic: colour codes and names, typed colour text, the HSL and integer HSV
// models, the hue-saturation wheel and lightness strip images, and the search for the tint that
// turns a design's colour into a chosen one.
#pragma once

#include "render/Bitmap32.h"
#include "render/Color.h"

#include <string>
#include <string_view>
#include <unordered_map>

namespace vrln {

// a * b / c computed in 64 bits and rounded to the nearest integer, halves away from zero; -1 when c
// is 0.
int32_t MulDiv(int32_t a, int32_t b, int32_t c);

// The colour of a hexadecimal code ("#RRGGBB", "RRGGBB", "#RGB", "RGB"; digits after the sixth are
// ignored); clNone when it cannot be read.
TColor ColorCodeToColor(std::string_view Code);
// "" for clNone, otherwise "#RRGGBB" of the low 24 bits in upper case.
std::string ColorToColorCode(TColor Color);
// True when, after a leading "#" is removed and a three-digit code is doubled, exactly six
// hexadecimal digits remain.
bool IsValidColorCode(std::string_view Code);

// The colour names of the names file: names to codes and RRGGBB codes to names, matched without
// regard to letter case; the first entry of a name wins.
class TColorNames {
  public:
    void AddNameToColor(std::string_view Name, std::string_view Code);
    void AddColorToName(std::string_view Code, std::string_view Name);
    bool Empty() const { return FNameToColor.empty() && FColorToName.empty(); }

    // The name of a code (a leading "#" removed), trimmed; "" when it has none.
    std::string ColorCodeToName(std::string_view Code) const;
    // The code of a name (a leading "#" removed); the text itself without "#" when it is no name.
    std::string ColorNameToCode(std::string_view Text) const;

  private:
    std::unordered_map<std::string, std::string> FNameToColor, FColorToName;
};

// The colour code for typed text: hexadecimal codes, names, and the forms rgb(), rgba(), hsl() and
// hsla(); "" when the text holds no valid colour.
std::string ReadColorText(std::string_view Text, const TColorNames& Names);

// HSL with hue in whole degrees and saturation and lightness in whole percent.
void ColorToHSL(TColor Color, int32_t& H, int32_t& S, int32_t& L);
// S and L are limited to 0..100 first; H is taken as given.
TColor HSLToColor(int32_t H, int32_t S, int32_t L);

// The wheel's integer model: hue in degrees, saturation and value 0..255.
void RGBToHSV(int32_t R, int32_t G, int32_t B, int32_t& H, int32_t& S, int32_t& V);
TColor HSVToRGB(int32_t H, int32_t S, int32_t V);

// The wheel's hue at a point relative to the centre c: the counter-clockwise angle from the right,
// rounded, in 1..360 (exactly right is 360).
int32_t WheelHueAt(int32_t X, int32_t Y, int32_t c);
// Hue and saturation chosen by the mouse at (X, Y) on a wheel of height D; outside the circle the
// saturation is 255.
void WheelHueSaturationAt(int32_t X, int32_t Y, int32_t D, int32_t& Hue, int32_t& Saturation);
// Draws the wheel of side D for value V (0..255) into B: the circle of every hue and saturation on
// the face colour Face.
void BuildHSVCircle(TBitmap32& B, int32_t D, int32_t V, TColor32 Face);
// Where the wheel's marker stands for hue H and saturation S on a wheel of height D.
TPoint WheelMarkerCenter(int32_t D, int32_t H, int32_t S);

// Draws the lightness strip W x Hs for hue H and saturation S: white at the top, black at the bottom.
void BuildLightnessStrip(TBitmap32& B, int32_t W, int32_t Hs, int32_t H, int32_t S);
// The lightness chosen at row Y of a strip Hs high; a coloured hue keeps within 2..98.
int32_t StripLightnessAt(int32_t Y, int32_t Hs, bool Coloured);

// The tint that brings A nearest to Target: a coarse search over the hue, saturation and brightness
// grid in steps of 10, then a fine one in steps of 1 around its result.
struct TTint {
    int32_t Hue = 0, Saturation = 0, Brightness = 0;
};
TTint FindTint(TColor32 A, TColor32 Target);
// The squared distance of two colours summed over red, green and blue.
int32_t ColorDistance(TColor32 A, TColor32 B);

// The average colour of a design's inner area (the image without its fixed edges), or of its centre
// pixel when the edges cover it; made grey first with Grayscale. 0 for an empty image.
TColor32 AverageDesignColor(const TBitmap32& Design, int32_t EdgeX1, int32_t EdgeY1, int32_t EdgeX2,
                            int32_t EdgeY2, bool Grayscale);

} // namespace vrln
