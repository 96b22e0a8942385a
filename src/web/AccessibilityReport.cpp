// The design-time report on the published menu: contrast, target sizes, names, script.
#include "web/AccessibilityReport.h"

#include "base/AsciiText.h"
#include "base/CaptionMarkup.h"
#include "engine/MenuEditor.h"
#include "web/ButtonSignature.h"
#include "web/MarkupText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

namespace vrln {

namespace {

// The AA floor for normal-size text; ContrastProblem reports a caption when even one of its
// backdrops falls below it.
constexpr double MinTextContrast = 4.5;
// The smallest allowed target side in CSS pixels; CheckTarget needs both sides to reach it,
// CheckTargetHeight only the height.
constexpr int32_t MinTargetSide = 24;
// The line height the style sheet gives items at least, in em.
constexpr double ItemLineHeightEm = 1.15;

// Turns an 8-bit sRGB channel into linear light: small values scale by 1/12.92 and the rest follow
// the 2.4 power curve, so 0 gives 0 and 255 gives 1.
double Linear(uint8_t Channel) {
    const double c = Channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Relative luminance from the linearised channels; alpha is ignored, so callers pass colours
// already made opaque.
double Luminance(TColor32 C) {
    return 0.2126 * Linear(RedComponent(C)) + 0.7152 * Linear(GreenComponent(C)) +
           0.0722 * Linear(BlueComponent(C));
}

// Blends Top over Below by Top's alpha, channel by channel with rounding; black at alpha 128 over
// white gives 127 in each channel, since 255 × (1 − 128/255) is 127.0.
TColor32 Over(TColor32 Top, TColor32 Below) {
    const double a = AlphaComponent(Top) / 255.0;
    const auto mix = [&](uint8_t t, uint8_t b) { return uint8_t(std::lround(t * a + b * (1 - a))); };
    return Color32(mix(RedComponent(Top), RedComponent(Below)),
                   mix(GreenComponent(Top), GreenComponent(Below)),
                   mix(BlueComponent(Top), BlueComponent(Below)));
}

// The colours a box paints: its gradient's stops over its background colour, or the colour alone.
std::vector<TColor32> Paints(TColor32 Background, const TFillSettings& Fill) {
    // No fill, or a fill without stops, leaves the background colour alone; it may be translucent
    // and is composed later by Backdrops.
    if (Fill.FillStyle == fsNone || Fill.FillColors.empty()) return {Background};
    std::vector<TColor32> out;
    // Opaque stops stand as they are; translucent ones are seen through to the box's own
    // background colour.
    for (TColor32 stop : Fill.FillColors)
        out.push_back(AlphaComponent(stop) == 255 ? stop : Over(stop, Background));
    return out;
}

// Every opaque colour that can lie behind the text: each layer's paints over each colour below.
std::vector<TColor32> Backdrops(TColor32 Page, const std::vector<std::vector<TColor32>>& Layers) {
    // The page is made opaque whatever its alpha, and each later blend keeps the colour below's
    // opacity, so the backdrops built on it are opaque too.
    std::vector<TColor32> below = {SetAlpha(Page, 255)};
    // Each layer multiplies the candidates, with every paint over every colour below; a two-stop
    // gradient over two backdrops gives up to four.
    for (const std::vector<TColor32>& layer : Layers) {
        std::vector<TColor32> next;
        for (TColor32 paint : layer)
            for (TColor32 b : below) {
                const TColor32 c = Over(paint, b);
                // Equal results from different paths are kept once, so the list does not grow and
                // no backdrop is checked twice.
                if (std::find(next.begin(), next.end(), c) == next.end()) next.push_back(c);
            }
        below = std::move(next);
    }
    return below;
}

std::vector<TColor32> BoxPaints(const TCSSBlockStyle* Box) {
    // A missing box adds only the transparent colour as its paint.
    if (!Box) return {clTransparent32};
    return Paints(Box->BackgroundColor(), Box->BackgroundFill());
}

std::string Ratio(double r) {
    char buf[32];
    // Floors to two decimals instead of rounding, so a ratio of 4.497 prints as "4.49:1" and never
    // as "4.50:1" beside "below 4.5:1".
    std::snprintf(buf, sizeof buf, "%.2f:1", std::floor(r * 100) / 100);
    return buf;
}

// "caption contrast 3.21:1 against the button's background (hot), below 4.5:1", or empty.
std::string ContrastProblem(TColor32 Text, const std::vector<TColor32>& Behind, const char* Against,
                            const char* State) {
    // 21 is the highest ratio ContrastRatio can give, so an empty Behind reports nothing.
    double worst = 21;
    for (TColor32 b : Behind)
        worst = std::min(worst, ContrastRatio(SetAlpha(Text, 255), b));
    if (worst >= MinTextContrast) return {};
    return std::string("caption contrast ") + Ratio(worst) + " against the " + Against + " (" + State +
           "), below 4.5:1";
}

std::string Quoted(const std::string& Text) {
    return "\"" + Text + "\"";
}

// The caption as a label in a report line.
std::string Label(const TLinkContent& E) {
    // Built with an empty hint, so it is the caption's own name; over 40 bytes it is cut to 37
    // bytes plus "...", 40 in all.
    std::string text = AccessibleName(E.Caption, "");
    if (text.size() > 40) text = text.substr(0, 37) + "...";
    return text;
}

// Returns whether any img tag in the caption has a non-blank alt, and sets HasImage when the
// caption holds any img at all; HasImage is only ever set, so the caller's value stands when there
// is none.
bool CaptionHasNamedImage(const std::string& Caption, bool& HasImage) {
    bool named = false;
    ScanCaptionMarkup(Caption, [&](const TCaptionToken& T) {
        if (T.Kind != TCaptionToken::ctStartTag || T.Name != "img") return;
        HasImage = true;
        for (const auto& [name, value] : T.Attributes)
            if (name == "alt" && !Trim(value).empty()) named = true;
    });
    return named;
}

// The naming rule for one entry.
void CheckName(const TLinkContent& E, bool Picture, const std::string& Where,
               std::vector<TMenuFinding>& Out) {
    // An entry counts as an image when the caller calls it a picture or it carries a non-empty
    // icon; the caption scan can add to this.
    bool image = Picture || (E.Img && !E.Img->Empty());
    const bool altText = CaptionHasNamedImage(E.Caption, image);
    // A non-blank alt on a caption image, or a name from caption text or hint, satisfies the rule;
    // otherwise the message depends on whether any image was seen.
    if (altText || !AccessibleName(E.Caption, E.Hint).empty()) return;
    Out.push_back({Where, image ? "only an image, with no caption text or hint to name it"
                                : "no caption text or hint to name it"});
}

void CheckTarget(int32_t Width, int32_t Height, const std::string& Where, std::vector<TMenuFinding>& Out) {
    // Both sides must reach 24; a 100 × 20 button reports "target 100 x 20 CSS pixels, smaller
    // than 24 x 24".
    if (Width >= MinTargetSide && Height >= MinTargetSide) return;
    Out.push_back({Where, "target " + std::to_string(Width) + " x " + std::to_string(Height) +
                              " CSS pixels, smaller than 24 x 24"});
}

// Items are as wide as their list: only their height can fall short.
void CheckTargetHeight(int32_t Height, const std::string& Where, std::vector<TMenuFinding>& Out) {
    if (Height >= MinTargetSide) return;
    Out.push_back({Where, "target " + std::to_string(Height) + " CSS pixels high, lower than 24"});
}

int32_t Lines(const std::string& Caption) {
    // One line plus one per newline in the displayed text, so a caption shown as "A", newline, "B"
    // counts 2.
    const std::string text = CaptionDisplayText(Caption);
    return 1 + int32_t(std::count(text.begin(), text.end(), '\n'));
}

// An item's paints in one state: its own gradient classes paint over the project's item colour.
std::vector<TColor32> ItemPaints(const TMenuEditor& ME, const TMenuEditorSubmenuItem& I, bool Hot) {
    // Bitmap-design projects paint every item alike, from the project's item colours and
    // gradients.
    if (!ME.UseCSS)
        return Hot ? Paints(ME.SubmenuItemBGHotCol, ME.SubmenuItemHotGradient)
                   : Paints(ME.SubmenuItemBGCol, ME.SubmenuItemGradient);
    const TCSSBlockStyle* own = Hot ? I.MenuItemActiveElement.get() : I.MenuItemElement.get();
    // An item's own box counts only when it has a fill; without one, the project's shared item box
    // supplies the paints.
    if (own && own->BackgroundFill().FillStyle != fsNone) return BoxPaints(own);
    return BoxPaints(Hot ? ME.MenuItemActiveElement.get() : ME.MenuItemElement.get());
}

std::vector<TColor32> SubmenuBoxPaints(const TMenuEditor& ME) {
    return ME.UseCSS ? BoxPaints(ME.MenuElement.get()) : Paints(ME.SubmenuBGCol, ME.SubmenuGradient);
}

// What all items share for the checks, computed once by ItemLook and passed unchanged down the
// whole tree.
struct TItemLook {
    std::vector<TColor32> Container; // the submenu box's paints
    TColor32 Text = 0, HotText = 0;
    int32_t Line = 0;  // the height of a line of the caption
    int32_t Edges = 0; // paddings and borders above and below it
};

void CheckItems(const TMenuEditor& ME, const TSubmenuItems& Items, const std::string& Path,
                const TItemLook& Look, int32_t Depth, std::vector<TMenuFinding>& Out) {
    // The tree came from a reader that caps its depth; the markup stops at the same depth.
    if (Depth > 200) return;
    for (const auto& item : Items) {
        const TMenuEditorSubmenuItem& I = *item;
        if (I.IsSeparator) continue;
        // Each level appends " > " and the item's label, so a location reads like "Products > Menu
        // Item > Sub".
        const std::string path = Path + " > " + Label(I);
        const std::string where = "item " + Quoted(path);
        // The normal state is checked over page, submenu box and the item's normal paints; the hot
        // state uses ItemHotBackdrops.
        for (const std::string& problem :
             {ContrastProblem(Look.Text,
                              Backdrops(ME.BackgroundColor, {Look.Container, ItemPaints(ME, I, false)}),
                              "item's background", "normal"),
              ContrastProblem(Look.HotText, ItemHotBackdrops(ME, I), "item's background", "hot")})
            if (!problem.empty()) Out.push_back({where, problem});
        // Line height times the caption's lines plus the edges: a line of 14 with two lines and
        // edges of 8 gives 36, which passes.
        CheckTargetHeight(Look.Line * Lines(I.Caption) + Look.Edges, where, Out);
        CheckName(I, false, where, Out);
        // Depth grows by one per level, so the cap above holds for each branch.
        CheckItems(ME, I.Submenu, path, Look, Depth + 1, Out);
    }
}

TItemLook ItemLook(const TMenuEditor& ME) {
    TItemLook L;
    const bool css = ME.UseCSS;
    L.Container = SubmenuBoxPaints(ME);
    L.Text = ME.SubmenuItemTextCol;
    L.HotText = ME.SubmenuItemTextHotCol;
    const double fontPx = FontSizeToPx(ME.ItemFont.Size);
    // The larger of the project's line height and 1.15 em, floored: a 10-point font is 13 px and
    // 1.15 × 13 is 14.95, so with a smaller project value the line is 14.
    L.Line = int32_t(std::floor(std::max<double>(ME.MenuItemLineHeight, ItemLineHeightEm * fontPx)));
    const TCSSBlockStyle* item = ME.MenuItemElement.get();
    // Styled-box projects take the top and bottom paddings and borders from the shared item box;
    // bitmap projects use the item padding and border once above and once below.
    if (css && item)
        L.Edges =
            item->PaddingTop() + item->PaddingBottom() + item->BorderTopWidth() + item->BorderBottomWidth();
    else
        L.Edges = 2 * ME.SubmenuItemPadding + 2 * ME.SubmenuItemBorder;
    return L;
}

void VisitEntries(const TMenuEditor& ME,
                  const std::function<void(const TLinkContent&, const std::string&)>& Visit) {
    // Held in a std::function so the lambda can call itself, through the captured reference, for
    // submenus.
    const std::function<void(const TSubmenuItems&, const std::string&, int32_t)> items =
        [&](const TSubmenuItems& List, const std::string& Path, int32_t Depth) {
            // The same depth cap as CheckItems.
            if (Depth > 200) return;
            for (const auto& I : List) {
                if (I->IsSeparator) continue;
                const std::string path = Path + " > " + Label(*I);
                Visit(*I, "item " + Quoted(path));
                items(I->Submenu, path, Depth + 1);
            }
        };
    for (int32_t i = 0; i < ME.ButtonCount(); ++i) {
        const TMenuEditorButton& B = ME.Buttons[size_t(i)];
        // Locations are built as CheckMenuAccessibility builds them, so both reports name an entry
        // the same way.
        Visit(B, "button " + std::to_string(i + 1) + " " + Quoted(Label(B)));
        items(B.Submenu, Label(B), 1);
    }
}

} // namespace

// Three layers from the bottom: the page, the wrapper (bar) box, then the button's active box.
std::vector<TColor32> ButtonHotBackdrops(const TMenuEditor& ME, const TMenuEditorButton& B) {
    return Backdrops(ME.BackgroundColor,
                     {BoxPaints(ME.WrapperElement.get()), BoxPaints(B.ButtonActiveElement.get())});
}

std::vector<TColor32> ItemHotBackdrops(const TMenuEditor& ME, const TMenuEditorSubmenuItem& I) {
    return Backdrops(ME.BackgroundColor, {SubmenuBoxPaints(ME), ItemPaints(ME, I, true)});
}

TColor32 FocusRingColor(TColor32 Preferred, const std::vector<TColor32>& Behind) {
    const auto worst = [&](TColor32 c) {
        double r = 21;
        for (TColor32 b : Behind)
            r = std::min(r, ContrastRatio(SetAlpha(c, 255), b));
        return r;
    };
    // 3:1 is the threshold for non-text contrast such as a focus indicator; the preferred colour
    // is kept when every backdrop reaches it.
    if (worst(Preferred) >= 3) return Preferred;
    // Otherwise black or white by their worst case; a tie gives black.
    return worst(clBlack32) >= worst(clWhite32) ? clBlack32 : clWhite32;
}

double ContrastRatio(TColor32 A, TColor32 B) {
    const double a = Luminance(A), b = Luminance(B);
    // The lighter luminance over the darker, with 0.05 added to each; black against white is 1.05
    // / 0.05 = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

std::vector<TMenuFinding> CheckMenuAccessibility(const TMenuEditor& ME) {
    std::vector<TMenuFinding> out;
    const TItemLook look = ItemLook(ME);
    // The bar layer exists only in styled-box mode and is read only in the styled branch below.
    const std::vector<TColor32> bar =
        ME.UseCSS ? BoxPaints(ME.WrapperElement.get()) : std::vector<TColor32>{};
    for (int32_t i = 0; i < ME.ButtonCount(); ++i) {
        const TMenuEditorButton& B = ME.Buttons[size_t(i)];
        const std::string where = "button " + std::to_string(i + 1) + " " + Quoted(Label(B));
        // Picture buttons carry their caption in the image; only styled buttons draw text over paint.
        if (ME.UseCSS) {
            for (const std::string& problem :
                 {ContrastProblem(Color32FromColor(B.ButtonFont.Color),
                                  Backdrops(ME.BackgroundColor, {bar, BoxPaints(B.ButtonElement.get())}),
                                  "button's background", "normal"),
                  ContrastProblem(Color32FromColor(B.ButtonHotFont.Color), ButtonHotBackdrops(ME, B),
                                  "button's background", "hot")})
                if (!problem.empty()) out.push_back({where, problem});
        }
        CheckTarget(B.Width, B.Height, where, out);
        // A bitmap-design button with no displayed caption text is treated as a picture for the
        // naming rule.
        CheckName(B, !ME.UseCSS && Trim(CaptionDisplayText(B.Caption)).empty(), where, out);
        // Items start at depth 1, with the button's label as the root of their path.
        CheckItems(ME, B.Submenu, Label(B), look, 1, out);
    }
    return out;
}

std::vector<TMenuFinding> FindScriptContent(const TMenuEditor& ME) {
    std::vector<TMenuFinding> out;
    VisitEntries(ME, [&](const TLinkContent& E, const std::string& Where) {
        if (IsScriptLink(E.Link)) {
            // Shows at most 60 bytes of the link, with control characters turned to spaces so the
            // finding stays one line; "..." marks a longer link.
            std::string shown = E.Link.substr(0, 60);
            for (char& c : shown)
                if (static_cast<unsigned char>(c) < 0x20) c = ' ';
            out.push_back({Where, "link runs script: " + shown + (E.Link.size() > 60 ? "..." : "")});
        }
        TCaptionFindings findings;
        // The cleaned markup is not kept; only the findings' script flag is read.
        SafeCaptionMarkup(E.Caption, &findings);
        if (findings.Script)
            out.push_back({Where, "caption markup holds script (left out when the menu is published)"});
    });
    return out;
}

} // namespace vrln
