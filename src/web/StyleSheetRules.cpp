// The rules appended after the filled template, in their fixed order: sprite sizes, button arrows,
// item arrows, the collapsed menu's icons, icon lists, gradients, per-button text styles and icons,
// and picture-button frames.
#include "web/StyleSheetPass.h"

#include "base/FileIO.h"
#include "base/Rounding.h"
#include "web/StyleSheetValues.h"

#include <set>

namespace vrln {

namespace {

// Every generated line ends with this CR LF pair; ShortClosing closes a rule with a brace, a space
// and a single CR LF.
const std::string CRLF = "\r\n";
const std::string ShortClosing = "} " + CRLF;

// Wraps the file name with CssUrl into one indented background-image declaration.
std::string Background(const std::string& Name) {
    return DeclarationLine("background-image: " + CssUrl(Name));
}

// Emits one pair of rules per distinct SizeString, working from the back of a local copy of
// Markup.Sprites. Each pass takes the last entry and then removes every entry with the same size
// string. For example, sizes "16x16", "24x24", "16x16" give the 16x16 rules first and the 24x24
// rules second.
void AppendSprites(std::string& R, const TMarkupResults& Markup, const std::string& P) {
    TCSSSpriteImages sprites = Markup.Sprites;
    while (!sprites.empty()) {
        const TCSSSpriteImage s = sprites.back();
        // The erase also removes s itself, so the copy shrinks on every pass and the loop ends.
        std::erase_if(sprites, [&](const TCSSSpriteImage& e) { return e.SizeString == s.SizeString; });
        const std::string& S = s.SizeString;
        // The first selector names the sprite's width in the with_img_ class. This rule ends with
        // a blank line after its brace.
        R += StyleRule("#" + P + "vlul_table a.with_img_" + Num(s.Width) + " span.img_" + S + ", ." + P +
                           "vlul_menulist span.img_" + S,
                       DeclarationLine("width: " + Px(s.Width)) + DeclarationLine("height: " + Px(s.Height)) +
                           DeclarationLine("display: inline-block") +
                           DeclarationLine("vertical-align: middle"),
                       "}" + CRLF + CRLF);
        // On hover or when the submenu is expanded, the sprite is shifted up by one image height,
        // so a Height of 20 gives a position of "0 -" plus Px(20).
        R += StyleRule("#" + P + "vlul_table li:hover > a span.img_" + S + ", #" + P +
                           "vlul_table li.subexpanded > a span.img_" + S,
                       DeclarationLine("background-position: 0 -" + Px(s.Height)));
    }
}

// Writes arrow rules for buttons that have a submenu. Their normal and hot font colours are joined
// as "normal-hot" and looked up in Markup.ArrowColorPairs to get a class suffix. Images and rules
// are produced once per distinct suffix.
void AppendButtonArrows(std::string& R, TMenuEditor& ME, const TMarkupResults& Markup,
                        const TStyleSheetInputs& In) {
    const std::string& P = In.ShortName;
    std::set<int32_t> met;
    for (int32_t i = 0; i < ME.ButtonCount(); ++i) {
        if (!ME.ButtonHasSubmenu(i)) continue;
        const TMenuEditorButton& B = ME.Buttons[size_t(i)];
        const auto found = Markup.ArrowColorPairs.find(std::to_string(B.ButtonFont.Color) + "-" +
                                                       std::to_string(B.ButtonHotFont.Color));
        // A colour pair missing from the map uses 0, which shares the plain "arrow" class. A found
        // value of 3 gives the class "arrow_3".
        const int32_t K = found == Markup.ArrowColorPairs.end() ? 0 : found->second;
        // insert reports false for a suffix already handled, so later buttons with the same colour
        // pair write no second image or rule.
        if (met.insert(K).second) {
            const std::string S = K > 0 ? "_" + Num(K) : "";
            const TStateImageNames names =
                WriteButtonArrowImages(ME, In, K, B.ButtonFont.Color, B.ButtonHotFont.Color);
            // An empty image name means no image was written, so its rule is left out. The hot
            // rule below is handled the same way.
            if (!names.Normal.empty())
                R += StyleRule("#" + P + "vlul_table div.arrow" + S,
                               Background(names.Normal) + DeclarationLine("background-repeat: no-repeat") +
                                   DeclarationLine("background-position: right center") +
                                   DeclarationLine("height: 100%"));
            if (!names.Hot.empty())
                R += StyleRule("#" + P + "vlul_table li:hover div.arrow" + S + ", #" + P +
                                   "vlul_table li.active div.arrow" + S + ", #" + P +
                                   "vlul_table li.expanded div.arrow" + S + ", #" + P +
                                   "vlul_table li.itemhot div.arrow" + S,
                               Background(names.Hot));
        }
        // A custom arrow is the same for every colour pair: one rule serves all buttons.
        if (ME.ButArrowB) break;
    }
}

// Writes the submenu-item arrow images and the rules that show them. WriteItemArrowImages fills
// cellWidth through its reference parameter.
void AppendItemArrows(std::string& R, TMenuEditor& ME, const TStyleSheetInputs& In) {
    const std::string& P = In.ShortName;
    int32_t cellWidth = 0;
    const TStateImageNames names = WriteItemArrowImages(ME, In, cellWidth);
    // The right padding leaves room for the arrow plus 8, so a cellWidth of 10 gives Px(18).
    if (!names.Normal.empty())
        // Items with a submenu: links and the buttons of items that only open their submenu.
        R += StyleRule("#" + P + "vlul_table ul li .with_arrow, #" + P +
                           "vlul_table_burger ul li div.with_arrow",
                       Background(names.Normal) + DeclarationLine("background-repeat: no-repeat") +
                           DeclarationLine("background-position: right center") +
                           DeclarationLine("padding-right: " + Px(cellWidth + 8)));
    // The hot arrow covers a hovered link, a hovered item and an expanded item, in both the table
    // and the burger layout.
    if (!names.Hot.empty())
        R += StyleRule("#" + P + "vlul_table ul li .with_arrow:hover, #" + P +
                           "vlul_table ul li:hover > .with_arrow, #" + P +
                           "vlul_table ul li.subexpanded > .with_arrow, " + CRLF + "#" + P +
                           "vlul_table_burger ul li :hover > div.with_arrow, #" + P +
                           "vlul_table_burger ul li:hover > * > div.with_arrow, #" + P +
                           "vlul_table_burger ul li.subexpanded > * > div.with_arrow",
                       Background(names.Hot));
}

// The support SVG as one line in the given colour, or empty when the file is missing. The file is
// ours, but it is read with a size cap like any other file from disk.
bool ReadSvgLines(const std::filesystem::path& Path, std::string& Joined) {
    std::error_code ec;
    // The error_code overload reports a missing path through ec instead of throwing, so a missing
    // file simply yields false.
    if (!std::filesystem::is_regular_file(Path, ec)) return false;
    // The read is limited to 1u << 20, which is 1,048,576 bytes.
    std::string bytes = ReadFileBytes(Path, 1u << 20);
    // Drops a UTF-8 byte order mark so it does not end up inside the data URL.
    if (bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) bytes.erase(0, 3);
    // The caller reuses one string for two files, so the previous content is cleared first.
    Joined.clear();
    size_t start = 0;
    // Splits on LF and strips a trailing CR, then adds a space after each line. For example,
    // "a\r\nb" becomes "a b ". A final newline adds no extra empty line, because start then equals
    // the size.
    while (start < bytes.size()) {
        size_t end = bytes.find('\n', start);
        if (end == std::string::npos) end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        Joined += line + " "; // each line ends with CR LF, and every CR LF becomes a space
        start = end + 1;
    }
    return true;
}

// Replaces every "#000000" in the SVG with Color, then encodes the result into a quoted data URL.
std::string SvgDataUrl(const std::string& Svg, const std::string& Color) {
    std::string s = Svg;
    // The next search starts after the inserted colour, so a replacement that itself contains
    // "#000000" is not matched again.
    for (size_t pos = s.find("#000000"); pos != std::string::npos;
         pos = s.find("#000000", pos + Color.size()))
        s.replace(pos, 7, Color);
    return "url('data:image/svg+xml;charset=utf-8," + EncodeSvgForDataUrl(s) + "')";
}

// Builds the burger menu's open icon and close button from the support SVGs, each recoloured
// through SvgDataUrl. When a file is missing, its rules are skipped. A hot variant is written only
// when the hot colour differs from the normal one.
void AppendBurgerIcons(std::string& R, const TMenuEditor& ME, const TStyleSheetInputs& In) {
    const std::string& P = In.ShortName;
    const TButtonSignature& S = In.Signature;
    const std::filesystem::path data = std::filesystem::path(In.SupportFolder) / "data";
    std::string svg;
    if (ReadSvgLines(data / "burger-black.svg", svg)) {
        // The icon takes 60% of the button height and is centred horizontally. For Height 27,
        // width rounds from 16.2 to 16 and the offset rounds from 5.5 to 6 under half-even
        // rounding.
        const int32_t width = RoundHalfEven(0.6 * S.Height);
        const int32_t offset = RoundHalfEven((S.Height - width) / 2.0);
        R += StyleRule("#" + P + "vlul_table_burger li.hamburger_button div.hamburger_icon",
                       DeclarationLine("background-image: " +
                                       SvgDataUrl(svg, TCSSBlockStyle::ColToCol(Color32FromColor(S.Color)))) +
                           DeclarationLine("position: absolute") + DeclarationLine("top: 0") +
                           DeclarationLine("left: " + Px(offset)) + DeclarationLine("width: " + Px(width)) +
                           DeclarationLine("bottom: 0") + DeclarationLine("background-repeat: no-repeat") +
                           DeclarationLine("background-position: left center"),
                       ShortClosing);
        if (S.HotColor != S.Color)
            R += StyleRule(
                "#" + P + "vlul_table_burger li.hamburger_button :hover > div.hamburger_icon, #" + P +
                    "vlul_table_burger li.hamburger_button.expanded div.hamburger_icon, #" + P +
                    "vlul_table_burger li.hamburger_button.itemhot div.hamburger_icon",
                DeclarationLine("background-image: " +
                                SvgDataUrl(svg, TCSSBlockStyle::ColToCol(Color32FromColor(S.HotColor)))),
                ShortClosing);
    }
    if (ReadSvgLines(data / "burger-close-black.svg", svg)) {
        // The close button is a square whose side is the menu item line height. It is coloured
        // from the submenu item text colours rather than the button signature.
        const std::string size = Px(ME.MenuItemLineHeight);
        R += StyleRule("#" + P + "vlul_table_burger div.hamburger_close_button",
                       DeclarationLine("position: relative") + DeclarationLine("width: " + size) +
                           DeclarationLine("height: " + size) +
                           DeclarationLine("background-image: " +
                                           SvgDataUrl(svg, TCSSBlockStyle::ColToCol(ME.SubmenuItemTextCol))),
                       ShortClosing);
        if (ME.SubmenuItemTextHotCol != ME.SubmenuItemTextCol)
            R += StyleRule(
                "#" + P + "vlul_table_burger a:hover div.hamburger_close_button",
                DeclarationLine("background-image: " +
                                SvgDataUrl(svg, TCSSBlockStyle::ColToCol(ME.SubmenuItemTextHotCol))),
                ShortClosing);
    }
}

// Aligns item text in submenus that contain icons, for both layouts. Each entry in
// Markup.IconWidths gives a list class named after its widest icon M. Each narrower width W then
// gets its own padding and icon margin. With no entries, nothing is written.
void AppendIconLists(std::string& R, const TMenuEditor& ME, const TMarkupResults& Markup,
                     const std::string& P) {
    if (Markup.IconWidths.empty()) return;
    const int32_t itemLeft = ME.MenuItemElement->PaddingLeft();
    const int32_t itemPadding = ME.SubmenuItemPadding;
    const std::string t = "#" + P + "vlul_table", b = "#" + P + "vlul_table_burger";
    R += StyleRule(t + " ul a img, " + t + " ul a span, " + t + " ul button img, " + t + " ul button span, " +
                       CRLF + b + " ul a img, " + b + " ul a span, " + b + " ul button img, " + b +
                       " ul button span",
                   DeclarationLine("margin-right: 6px") + DeclarationLine("vertical-align: middle"));
    // The close button in the first burger item is indented like the other items, by the item's
    // left padding plus 6.
    R += StyleRule(b + " ul li.first_item a.hamburger_close_button, " + b +
                       " ul li.first_item a.hamburger_close_button span",
                   DeclarationLine("padding-left: " + Px(itemLeft + 6)));
    for (const TImageListContainerWidths& entry : Markup.IconWidths) {
        const int32_t M = entry.MaxWidth;
        // An item is a link, or the button of an item that only opens its submenu.
        const std::string list = " ul.img_" + Num(M) + " > li > a",
                          opener = " ul.img_" + Num(M) + " > li > button";
        // The list padding is M plus the submenu item padding plus 6. For example, M=24 with
        // padding 4 gives 34.
        R += StyleRule(t + list + ", " + t + opener,
                       DeclarationLine("padding-left: " + Px(M + itemPadding + 6)));
        R += StyleRule(b + list + ", " + b + opener,
                       DeclarationLine("padding-left: " + Px(M + itemLeft + 12)));
        // For each width, the text offset stays equal to the list padding. With M=24, W=16 and
        // padding 4, the link padding is 4, the icon is 16 and the margin-right is 24-16+6=14,
        // which adds up to 34, the same as the 4+24+6 of a full-width icon.
        for (int32_t W : entry.Widths) {
            const std::string width = ".with_img_" + Num(W), link = list + width, button = opener + width;
            R += StyleRule(t + link + ", " + t + button, DeclarationLine("padding-left: " + Px(itemPadding)));
            R +=
                StyleRule(b + link + ", " + b + button, DeclarationLine("padding-left: " + Px(itemLeft + 6)));
            // Icons at the full width M keep the shared 6px margin from the first rule, so no
            // extra rule is needed.
            if (W != M)
                R += StyleRule(t + link + " img, " + t + link + " span, " + t + button + " img, " + CRLF + b +
                                   link + " img, " + b + link + " span, " + b + button + " img, " + CRLF + b +
                                   link + " div.hamburger-topmenu-icon",
                               DeclarationLine("margin-right: " + Px(M - W + 6)));
        }
    }
}

// Writes gradient backgrounds for the button, the active button, the menu, the menu item and the
// active menu item. The lambda skips any box whose background fill style is fsNone.
void AppendGradients(std::string& R, const TMenuEditor& ME, const std::string& P) {
    const std::string t = "#" + P + "vlul_table", b = "#" + P + "vlul_table_burger";
    const auto rule = [&](const TCSSBlockStyle& Box, const std::string& Selectors) {
        const TFillSettings& fill = Box.BackgroundFill();
        if (fill.FillStyle == fsNone) return;
        const std::string G = TCSSBlockStyle::FillStyleProp(fill);
        // The prefixed lines keep the old keyword syntax their engines read; the last line is the
        // standard one that every current browser uses.
        R += StyleRule(Selectors, DeclarationLine("background-image: -moz-" + G) +
                                      DeclarationLine("background-image: -webkit-" + G) +
                                      DeclarationLine("background-image: -ms-" + G) +
                                      DeclarationLine("background-image: " + StandardGradient(fill)));
    };
    rule(*ME.ButtonElement, t + " div.gradient_button, " + b + " div.gradient_button");
    rule(*ME.ButtonActiveElement,
         t + " li:hover div.gradient_button, " + t + " li.expanded div.gradient_button, " + t +
             " li.active div.gradient_button, " + t + " li.itemhot div.gradient_button, " + CRLF + b +
             " li div.gradient_button:hover, " + b + " li.expanded div.gradient_button, " + b +
             " li.active div.gradient_button, " + b + " li.itemhot div.gradient_button");
    rule(*ME.MenuElement, t + " ul.gradient_menu, " + b + " > li > ul.gradient_menu");
    rule(*ME.MenuItemElement, t + " ul li.gradient_menuitem, " + b + " ul li.gradient_menuitem > a");
    rule(*ME.MenuItemActiveElement,
         t + " ul li.gradient_menuitem:hover, " + t + " ul li.gradient_menuitem.subexpanded, " + t +
             " ul li.gradient_menuitem.subitemhot, " + CRLF + b + " ul li.gradient_menuitem:hover > a, " + b +
             " ul li.gradient_menuitem.subexpanded > a, " + b + " ul li.gradient_menuitem.subitemhot > a");
}

// Returns the hot-state text declarations for one button compared with the signature. A property
// is written when either the hot value or the normal value departs from the signature. For
// example, a button whose normal colour differs but whose hot colour matches still gets its hot
// colour written.
std::string HotTextRules(const TMenuEditorButton& B, const TButtonSignature& S) {
    const TFont& f = B.ButtonFont;
    const TFont& h = B.ButtonHotFont;
    std::string r;
    if (h.Color != S.HotColor || f.Color != S.Color) r += DeclarationLine("color: " + ColorToHtml(h.Color));
    if (h.Bold != S.HotBold || f.Bold != S.Bold)
        r += DeclarationLine(h.Bold ? "font-weight: bold" : "font-weight: normal");
    if (h.Italic != S.HotItalic || f.Italic != S.Italic)
        r += DeclarationLine(h.Italic ? "font-style: italic" : "font-style: normal");
    if (h.Underline != S.HotUnderline || f.Underline != S.Underline)
        r += DeclarationLine(h.Underline ? "text-decoration: underline" : "text-decoration: none");
    return r;
}

// Writes per-button rules, with classes numbered from 1 as button_N and icon_N. Text and hot-text
// rules are written only for buttons that do not match the shared signature. Icon rules are
// written for every button whose icon image was produced.
void AppendButtons(std::string& R, TMenuEditor& ME, const TStyleSheetInputs& In) {
    const std::string& P = In.ShortName;
    const std::string t = "#" + P + "vlul_table";
    for (int32_t i = 0; i < ME.ButtonCount(); ++i) {
        const TMenuEditorButton& B = ME.Buttons[size_t(i)];
        const std::string N = Num(i + 1);
        if (!ButtonMatchesSignature(ME, i, In.Signature)) {
            const std::string lines = GetButtonTextRules(ME, i, In.Signature);
            if (!lines.empty())
                R += StyleRule(t + " li a.button_" + N + ", " + t + " li div a.button_" + N, lines);
            const std::string hot = HotTextRules(B, In.Signature);
            if (!hot.empty())
                R += StyleRule(t + " li.expanded a.button_" + N + ", " + t + " li.active a.button_" + N +
                                   ", " + t + " li.itemhot a.button_" + N + ", " + t +
                                   " li:hover div.buttonbg a.button_" + N + ", " + t +
                                   " li div.buttonbg a.button_" + N + ":hover",
                               hot);
        }
        const std::string icon = WriteButtonIconImage(ME, In, i);
        // An empty name means no icon image was written, so the button gets no icon rules.
        if (icon.empty()) continue;
        const TCSSBlockStyle& own = *B.ButtonElement;
        // The icon is centred horizontally only when it is not side-aligned, not stuck and the
        // text has no side margins. Otherwise it sits at the left padding plus the draw offset, so
        // 5 and 3 give Px(8).
        const std::string X =
            !IsSideAlign(B.ImgAlign) && !B.IconStick && B.TextMarginLeft == 0 && B.TextMarginRight == 0
                ? "center"
                : Px(own.PaddingLeft() + B.IconDrawOfsX);
        const std::string Y = IsSideAlign(B.ImgAlign) ? "center" : Px(own.PaddingTop() + B.IconDrawOfsY);
        R += StyleRule(t + " div.icon_" + N, Background(icon) +
                                                 DeclarationLine("background-repeat: no-repeat") +
                                                 DeclarationLine("background-position: " + X + " " + Y) +
                                                 DeclarationLine("height: 100%"));
        // In the burger layout the icon is a fixed box sized from the button's image.
        R += StyleRule(
            "#" + P + "vlul_table_burger div.icon_" + N,
            DeclarationLine("position: relative") + DeclarationLine("width: " + Px(B.Img->Width())) +
                DeclarationLine("height: " + Px(B.Img->Height())) + Background(icon) +
                DeclarationLine("background-repeat: no-repeat") + DeclarationLine("margin-right: 6px"),
            ShortClosing);
    }
}

// Writes frame-switching rules for image buttons without animation effects. The frames of a button
// image are stacked vertically, each h pixels high. f is the frame number shown on hover and n is
// the number of frames. Rules are written once per resulting class name.
void AppendPictureButtons(std::string& R, const TMenuEditor& ME, const std::string& P) {
    const std::string t = "#" + P + "vlul_table";
    std::set<std::string> met;
    for (const TMenuEditorButton& B : ME.Buttons) {
        if (B.NormalAnimationEffect != baeNone || B.OverAnimationEffect != baeNone ||
            B.DownAnimationEffect != baeNone)
            continue;
        const int32_t h = B.GeneratedNormalB ? B.GeneratedNormalB->Height() : 0;
        const int32_t f = B.MouseOverDisabled ? 1 : 2;
        // For example, with hover enabled and press disabled, f=2 and n=2, which gives
        // "buttonimg_30_2_2" for h=30. That class gets a hover shift of 30 and no press rule.
        const int32_t n = 1 + (B.MouseOverDisabled ? 0 : 1) + (B.MouseDownDisabled ? 0 : 1);
        std::string cls = "buttonimg_" + Num(h);
        // The common case of three frames with hover in frame 2 keeps the short class name
        // "buttonimg_" plus h.
        if (!(f == 2 && n == 3)) cls += "_" + Num(f) + "_" + Num(n);
        if (!met.insert(cls).second) continue;
        R += StyleRule(t + " a div." + cls,
                       DeclarationLine("height: " + Px(h)) + DeclarationLine("background-position: 0 0"));
        if (f != 1)
            R += StyleRule(t + ".css_menu a:hover div." + cls + ", " + t + " a.itemhot div." + cls,
                           DeclarationLine("background-position: 0 -" + Px(h * (f - 1))));
        if (n != f)
            R += StyleRule(t + ".css_menu a:active div." + cls + ", " + t + " li a.itemdown div." + cls,
                           DeclarationLine("background-position: 0 -" + Px(h * (n - 1))));
    }
}

} // namespace

// Formats one declaration with a two-space indent and a trailing semicolon, space and CR LF.
std::string DeclarationLine(const std::string& Declaration) {
    return "  " + Declaration + "; " + CRLF;
}

// Joins the selectors, an opening brace with CR LF, the declarations, and the caller's Closing
// text, which ends the rule.
std::string StyleRule(const std::string& Selectors, const std::string& Lines, const std::string& Closing) {
    return Selectors + " { " + CRLF + Lines + Closing;
}

// Builds all appended rules in a fixed order, and later rules win over earlier ones of equal
// specificity. Button arrows and per-button text and icon rules are written only when UseCSS is
// set. Otherwise picture-button frame rules are written in their place.
std::string GetAppendedStyleRules(TMenuEditor& ME, const TMarkupResults& Markup,
                                  const TStyleSheetInputs& In) {
    std::string R;
    AppendSprites(R, Markup, In.ShortName);
    if (ME.UseCSS) AppendButtonArrows(R, ME, Markup, In);
    AppendItemArrows(R, ME, In);
    AppendBurgerIcons(R, ME, In);
    AppendIconLists(R, ME, Markup, In.ShortName);
    AppendGradients(R, ME, In.ShortName);
    if (ME.UseCSS)
        AppendButtons(R, ME, In);
    else
        AppendPictureButtons(R, ME, In.ShortName);
    return R;
}

} // namespace vrln
