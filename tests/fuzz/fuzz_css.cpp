// libFuzzer target: CSS text as a template holds it, read, imported into a styled box, rendered
// and exported; the exported declarations must read back into the same borders, radii, paddings
// and shadows. (Gradients are not compared: the importer reads at most four stops and orders them.)
#include "render/CSSBlockStyle.h"
#include "render/CssReader.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

// A shadow that is off keeps its last values, which are not exported.
bool SameShadow(const vrln::TShadowSettings& a, const vrln::TShadowSettings& b) {
    return a.HasShadow == b.HasShadow && (!a.HasShadow || a == b);
}

// Lengths up to the style sheet limit are legal, and a box with four 1000-pixel borders or a
// 1000-pixel blur allocates and clears several million-pixel bitmaps: under the sanitizers that
// alone nears the time limit of a fuzz input. The drawing is the same code at any size, so only
// boxes whose lengths stay within a few hundred pixels are drawn; all are read and exported.
constexpr int32_t MaxDrawnLength = 250;

bool SmallEnoughToDraw(const vrln::TCSSBlockStyle& box) {
    const vrln::TCornerRadii& r = box.Radii();
    const vrln::TShadowSettings& outer = box.BoxShadow();
    const vrln::TShadowSettings& inner = box.InsetShadow();
    const int32_t lengths[] = {box.BorderTopWidth(),
                               box.BorderRightWidth(),
                               box.BorderBottomWidth(),
                               box.BorderLeftWidth(),
                               box.PaddingTop(),
                               box.PaddingRight(),
                               box.PaddingBottom(),
                               box.PaddingLeft(),
                               r.TRx,
                               r.TRy,
                               r.BRx,
                               r.BRy,
                               r.BLx,
                               r.BLy,
                               r.TLx,
                               r.TLy,
                               outer.OffsetX,
                               outer.OffsetY,
                               outer.Spread,
                               outer.Blur,
                               inner.OffsetX,
                               inner.OffsetY,
                               inner.Spread,
                               inner.Blur};
    for (const int32_t length : lengths)
        if (length > MaxDrawnLength || length < -MaxDrawnLength) return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace vrln;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    TCSSSelectors selectors;
    ParseCSS(text, selectors);
    for (const TCSSSelector& selector : selectors) {
        TCSSBlockStyle box;
        std::string fontNames;
        box.ImportCSSRules(selector.Rules, nullptr, fontNames, 1.0);
        box.SetFixedSize(24, 12);
        if (SmallEnoughToDraw(box)) {
            TBitmap32 canvas(64, 48);
            box.Draw(canvas, nullptr, 20, 18);
        }

        const std::string css = box.ExportCSSProperties(nullptr, fontNames);
        TCSSSelectors again;
        ParseCSS("b {" + css + "}", again);
        if (again.size() != 1) __builtin_trap();
        TCSSBlockStyle copy;
        copy.ImportCSSRules(again[0].Rules, nullptr, fontNames, 1.0);
        const bool same = copy.BorderTopWidth() == box.BorderTopWidth() &&
                          copy.BorderRightWidth() == box.BorderRightWidth() &&
                          copy.BorderBottomWidth() == box.BorderBottomWidth() &&
                          copy.BorderLeftWidth() == box.BorderLeftWidth() &&
                          copy.BorderTopColor() == box.BorderTopColor() &&
                          copy.BorderLeftColor() == box.BorderLeftColor() && copy.Radii() == box.Radii() &&
                          copy.PaddingTop() == box.PaddingTop() && copy.PaddingLeft() == box.PaddingLeft() &&
                          SameShadow(copy.BoxShadow(), box.BoxShadow()) &&
                          SameShadow(copy.InsetShadow(), box.InsetShadow()) &&
                          copy.BackgroundColor() == box.BackgroundColor();
        if (!same) __builtin_trap();
    }
    return 0;
}
