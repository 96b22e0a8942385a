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
        TBitmap32 canvas(64, 48);
        box.Draw(canvas, nullptr, 20, 18);

        const std::string css = box.ExportCSSProperties(nullptr, fontNames);
        TCSSSelectors again;
        ParseCSS("b {" + css + "}", again);
        if (again.size() != 1) __builtin_trap();
        TCSSBlockStyle copy;
        copy.ImportCSSRules(again[0].Rules, nullptr, fontNames, 1.0);
        const bool same =
            copy.BorderTopWidth() == box.BorderTopWidth() && copy.BorderRightWidth() == box.BorderRightWidth() &&
            copy.BorderBottomWidth() == box.BorderBottomWidth() && copy.BorderLeftWidth() == box.BorderLeftWidth() &&
            copy.BorderTopColor() == box.BorderTopColor() && copy.BorderLeftColor() == box.BorderLeftColor() &&
            copy.Radii() == box.Radii() && copy.PaddingTop() == box.PaddingTop() &&
            copy.PaddingLeft() == box.PaddingLeft() && SameShadow(copy.BoxShadow(), box.BoxShadow()) &&
            SameShadow(copy.InsetShadow(), box.InsetShadow()) && copy.BackgroundColor() == box.BackgroundColor();
        if (!same) __builtin_trap();
    }
    return 0;
}
