// TMenuEditor project files: the encoded image text, saving the engine as a project document
// (file or LastXML) and opening one without touching the current project until the document has
// been read completely.
#include "base/Base32.h"
#include "base/Rounding.h"
#include "engine/MenuEditor.h"
#include "engine/ProjectRecords.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace vrln {

// The project element holds the button list, a button, its submenu list, then each level's items
// and their submenu lists: level L's items lie 3 + 2 L elements deep and their boxes one more.
// Every tree that editing allows must fit the reader's nesting limit.
static_assert(3 + 2 * MaxSubmenuLevels + 1 <= MaxXMLNestingDepth);

namespace {

// Appends 4 bytes, least significant first: 0x01020304 becomes 04 03 02 01.
void PutInt32LE(std::string& out, uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<char>((v >> shift) & 0xFF));
}

// The 32-bit little-endian value at Offset; bytes past the end count as zero.
uint32_t GetUInt32LE(std::string_view raw, size_t Offset) {
    uint32_t v = 0;
    for (size_t k = 0; k < 4; ++k)
        if (Offset + k < raw.size()) v |= uint32_t(static_cast<uint8_t>(raw[Offset + k])) << (8 * k);
    return v;
}

// Works in doubles, so scaled sizes and w * h cannot overflow; negative sides are refused.
bool FitsBitmapLimits(double w, double h) {
    return w >= 0 && h >= 0 && w <= MaxBitmapSide && h <= MaxBitmapSide && w * h <= double(MaxBitmapPixels);
}

// Nearest-neighbour enlargement of S to W x H.
std::unique_ptr<TBitmap32> Enlarged(const TBitmap32& S, int32_t W, int32_t H) {
    // The output is always W x H; an empty source gives the new bitmap unfilled.
    auto out = std::make_unique<TBitmap32>(W, H);
    if (S.Empty()) return out;
    for (int32_t y = 0; y < H; ++y) {
        // The source row is floor(y * S.Height() / H) in 64 bits and is always below S.Height()
        // because y < H. For a height of 10 enlarged to 25, y = 24 gives 240 / 25 = 9. With W or H
        // at 0 the loops do not run, so nothing is divided by zero.
        const int32_t sy = static_cast<int32_t>(int64_t(y) * S.Height() / H);
        const TColor32* src = S.ScanLine(sy);
        TColor32* dst = out->ScanLine(y);
        for (int32_t x = 0; x < W; ++x)
            dst[x] = src[int64_t(x) * S.Width() / W];
    }
    return out;
}

void WriteFill(const TFillSettings& F, TXMLFillRecord& R) {
    R.Style = F.FillStyle;
    TColor32 c1 = 0, c2 = 0, m1 = 0, m2 = 0;
    bool hasMiddle = false;
    TCSSBlockStyle::GetLinearFillFromFillSettingsEx(F, hasMiddle, c1, c2, m1, m2);
    R.Col1 = c1;
    R.Col2 = c2;
    // Middle colours are written as 0 when the fill has none.
    R.MidCol1 = hasMiddle ? m1 : 0;
    R.MidCol2 = hasMiddle ? m2 : 0;
}

// Writes one submenu list into a Submenu collection, nested lists beneath their items.
void WriteItems(const TSubmenuItems& Items, TXMLSubmenuCollection& Out,
                const std::unordered_set<const TMenuEditorSubmenuItem*>& Selected) {
    // Recursion follows the tree's depth, which the static_assert above keeps within the reader's
    // nesting limit.
    for (const auto& item : Items) {
        auto& R = static_cast<TXMLSubmenuCollectionItem&>(Out.Add());
        R.Caption = item->Caption;
        R.Hint = item->Hint;
        R.Img = TMenuEditor::BitmapToString(item->Img.get());
        // Selection is recorded per item through the pointer set built once in WriteProject.
        R.IsSelected = Selected.count(item.get()) != 0;
        R.IsSeparator = item->IsSeparator;
        R.Link = item->Link;
        R.LinkTarget = item->LinkTarget;
        WriteItems(item->Submenu, R.Submenu, Selected);
    }
}

void WriteButton(const TMenuEditor& E, int32_t i, TXMLButtonCollectionItem& R,
                 const std::unordered_set<const TMenuEditorSubmenuItem*>& SelectedItems) {
    // The button index serves both to read the button and to find it in SelectedBtns.
    const TMenuEditorButton& B = E.Buttons[i];
    R.ButtonFontBold = B.ButtonFont.Bold;
    R.ButtonFontItalic = B.ButtonFont.Italic;
    R.ButtonFontUnderline = B.ButtonFont.Underline;
    R.ButtonFontColor = B.ButtonFont.Color;
    R.ButtonFontHotBold = B.ButtonHotFont.Bold;
    R.ButtonFontHotItalic = B.ButtonHotFont.Italic;
    R.ButtonFontHotUnderline = B.ButtonHotFont.Underline;
    R.ButtonFontHotColor = B.ButtonHotFont.Color;
    R.ButtonFontName = B.ButtonFontNameList;
    R.ButtonFontSize = B.ButtonFont.Size;
    R.Caption = B.Caption;
    R.NormalAnimationEffect = B.NormalAnimationEffect;
    R.OverAnimationEffect = B.OverAnimationEffect;
    R.DownAnimationEffect = B.DownAnimationEffect;
    R.EX1 = B.ex1;
    R.EX2 = B.ex2;
    R.EY1 = B.ey1;
    R.EY2 = B.ey2;
    R.FixedSize = B.FixedSize;
    // Without a fixed size these fields only mirror the last measurement, which opening redoes:
    // writing 0 keeps documents independent of the fonts of the machine that saved them.
    R.FixedWidth = B.FixedSize ? B.FixedWidth : 0;
    R.FixedHeight = B.FixedSize ? B.FixedHeight : 0;
    R.Hint = B.Hint;
    R.Link = B.Link;
    R.LinkTarget = B.LinkTarget;
    R.Hue = B.Hue;
    R.Saturation = B.Saturation;
    R.Lightness = B.Brightness;
    R.MustGrayscale = B.MustGrayscale;
    R.Icon = TMenuEditor::BitmapToString(B.Img.get());
    R.NormalB = TMenuEditor::BitmapToString(B.NormalB.get());
    R.MouseOverB = TMenuEditor::BitmapToString(B.MouseOverB.get());
    R.MouseDownB = TMenuEditor::BitmapToString(B.MouseDownB.get());
    R.IconAlign = B.ImgAlign;
    R.IconStick = B.IconStick;
    R.IsSelected = std::find(E.SelectedBtns.begin(), E.SelectedBtns.end(), i) != E.SelectedBtns.end();
    R.MouseOverDisabled = B.MouseOverDisabled;
    R.MouseDownDisabled = B.MouseDownDisabled;
    R.TextAlign = B.TextAlign;
    // Text offsets are written per button state, X and Y in separate arrays.
    for (size_t s = 0; s < ButtonStateCount; ++s) {
        R.TextOfsX[s] = B.TextOfs[s].X;
        R.TextOfsY[s] = B.TextOfs[s].Y;
    }
    WriteItems(B.Submenu, R.Submenu, SelectedItems);
}

// Copies the engine into a project record (CSSTemplate excepted).
void WriteProject(const TMenuEditor& E, TXMLProjectCollectionItem& R) {
    R.ArrowB = TMenuEditor::BitmapToString(E.ArrowB.get());
    R.ButArrowB = TMenuEditor::BitmapToString(E.ButArrowB.get());
    R.BackgroundColor = E.BackgroundColor;
    R.ButtonCornerRadius = E.ButtonCornerRadius;
    R.MenuCornerRadius = E.MenuCornerRadius;
    R.MenuItemCornerRadius = E.MenuItemCornerRadius;
    R.WrapperCornerRadius = E.WrapperCornerRadius;
    R.ButtonCornerRoundingEffect = E.ButtonCornerRoundingEffect;
    R.MenuCornerRoundingEffect = E.MenuCornerRoundingEffect;
    R.MenuItemCornerRoundingEffect = E.MenuItemCornerRoundingEffect;
    R.WrapperCornerRoundingEffect = E.WrapperCornerRoundingEffect;
    R.ButtonCSSEffect = E.ButtonCSSEffect;
    R.ButtonHotCSSEffect = E.ButtonHotCSSEffect;
    R.MenuShadowEffect = E.MenuShadowEffect;
    R.WrapperCSSEffect = E.WrapperCSSEffect;
    R.ButtonFlatJoinWithSubmenu = E.ButtonFlatJoinWithSubmenu;
    R.ButtonSeperateHeight = E.ButtonSeparateHeight;
    R.ButtonSeperateWidth = E.ButtonSeparateWidth;
    R.GuideLineHoriz = E.GuideLineHoriz;
    R.GuideLineVert = E.GuidelineVert;
    // Written as true on every save, so a saved document always carries guideline positions.
    R.GuideLinesSaved = true;
    R.HamburgerBelowButton = E.HamburgerBelowButton;
    R.HamburgerEnabled = E.HamburgerEnabled;
    R.HamburgerScreenWidth = E.HamburgerScreenWidth;
    R.ItemFontBold = E.ItemFont.Bold;
    R.ItemFontItalic = E.ItemFont.Italic;
    R.ItemFontUnderline = E.ItemFont.Underline;
    // Item font colours are converted to 32-bit colours for the record; button font colours are
    // copied as they are.
    R.ItemFontColor = Color32FromColor(E.ItemFont.Color);
    R.ItemFontHotBold = E.ItemHotFont.Bold;
    R.ItemFontHotItalic = E.ItemHotFont.Italic;
    R.ItemFontHotUnderline = E.ItemHotFont.Underline;
    R.ItemFontHotColor = Color32FromColor(E.ItemHotFont.Color);
    R.ItemFontName = E.ItemFontNameList;
    R.ItemFontSize = E.ItemFont.Size;
    R.LastSaveHTMLPath = E.LastSaveHTMLPath;
    R.LastSaveImagesFolderPath = E.LastSaveImagesFolderPath;
    R.LastSaveImagesSubdirectoryName = E.LastSaveImagesSubdirectoryName;
    R.MenuAlign = E.MenuAlign();
    R.MenuItemsFadeOnMouseOver = E.MenuItemsFadeOnMouseOver;
    R.MenuShowEffect = E.MenuShowEffect;
    R.ProjectId = E.ProjectID;
    R.ProjectName = E.ProjectName;
    R.Lang = E.Lang;
    R.SubmenuBGCol = E.SubmenuBGCol;
    R.SubmenuBorder = E.SubmenuBorder;
    R.SubmenuBorderCol = E.SubmenuBorderCol;
    WriteFill(E.SubmenuGradient, R.SubmenuGradient);
    WriteFill(E.SubmenuItemGradient, R.SubmenuItemGradient);
    WriteFill(E.SubmenuItemHotGradient, R.SubmenuItemHotGradient);
    R.SubmenuItemBGCol = E.SubmenuItemBGCol;
    R.SubmenuItemBGHotCol = E.SubmenuItemBGHotCol;
    R.SubmenuItemBorder = E.SubmenuItemBorder;
    R.SubmenuItemBorderCol = E.SubmenuItemBorderCol;
    R.SubmenuItemBorderHotCol = E.SubmenuItemBorderHotCol;
    R.SubmenuItemPadding = E.SubmenuItemPadding;
    R.SubmenuItemSeparateHeight = E.SubmenuItemSeparateHeight;
    R.SubmenuItemTextCol = E.SubmenuItemTextCol;
    R.SubmenuItemTextHotCol = E.SubmenuItemTextHotCol;
    R.SubmenuPadding = E.SubmenuPadding;
    R.SubmenuSeparatorColor1 = E.SubmenuSeparatorColor1;
    R.SubmenuSeparatorColor2 = E.SubmenuSeparatorColor2;
    R.SubmenuSeparatorColorSet = true;
    R.SubmenuSeparatorHasShadow = E.SubmenuSeparatorHasShadow;
    R.TransparencyLevel = E.TransparencyLevel;
    R.UseButArrow = E.UseButArrow;
    R.UseSubArrow = E.UseSubArrow;
    // Always written as false, whatever the engine holds.
    R.UseShadow = false;
    R.Vertical = E.Vertical;
    R.WrapperFullWidth = E.WrapperFullWidth;

    // A set gives each item's selection lookup constant time instead of a scan of SelectedItems.
    const std::unordered_set<const TMenuEditorSubmenuItem*> selected(E.SelectedItems.begin(),
                                                                     E.SelectedItems.end());
    for (int32_t i = 0; i < E.ButtonCount(); ++i)
        WriteButton(E, i, static_cast<TXMLButtonCollectionItem&>(R.Buttons.Add()), selected);
}

// Must be called inside a catch handler: it rethrows the current exception to read its message,
// and exceptions not derived from std::exception get a fixed text.
std::string ExceptionText() {
    try {
        throw;
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown failure";
    }
}

} // namespace

// A null bitmap gives an empty string, which StringToBitmap turns back into no image. The raw form
// is width, height, then each pixel in Bits() order, each as 4 little-endian bytes, all
// Base32-encoded; a 2 x 1 image takes 8 + 8 = 16 raw bytes.
std::string TMenuEditor::BitmapToString(const TBitmap32* B) {
    if (!B) return {};
    std::string raw;
    // Negative sides count as 0 pixels, so only the header is written.
    const size_t pixels = size_t(std::max(0, B->Width())) * size_t(std::max(0, B->Height()));
    raw.reserve(8 + 4 * pixels);
    PutInt32LE(raw, static_cast<uint32_t>(B->Width()));
    PutInt32LE(raw, static_cast<uint32_t>(B->Height()));
    for (size_t k = 0; k < pixels; ++k)
        PutInt32LE(raw, B->Bits()[k]);
    return Base32Encode(raw);
}

void TMenuEditor::StringToBitmap(std::unique_ptr<TBitmap32>& B, std::string_view s, double Scale) {
    // Reset first, so every early return below leaves no image.
    B.reset();
    if (s.empty()) return;
    const std::string raw = Base32Decode(s);
    // Read before the length check, which GetUInt32LE allows; values of 2^31 and above turn
    // negative and are refused by FitsBitmapLimits.
    const int32_t w = static_cast<int32_t>(GetUInt32LE(raw, 0));
    const int32_t h = static_cast<int32_t>(GetUInt32LE(raw, 4));
    // Malformed sizes and data shorter than the pixels it announces give no image.
    if (raw.size() < 8 || !FitsBitmapLimits(w, h)) return;
    const uint64_t pixels = uint64_t(w) * uint64_t(h);
    // raw.size() is at least 8 here, so the subtraction cannot wrap.
    if (raw.size() - 8 < 4 * pixels) return;
    auto image = std::make_unique<TBitmap32>(w, h);
    for (uint64_t k = 0; k < pixels; ++k)
        image->Bits()[k] = GetUInt32LE(raw, 8 + 4 * k);
    // Scale only enlarges; a factor of 1 or less keeps the stored size.
    if (Scale > 1) {
        // Rounds half to even: scale 1.5 on width 5 gives 7.5 and then 8, and on width 3 gives 4.5
        // and then 4.
        const double sw = RoundHalfEvenF(Scale * w), sh = RoundHalfEvenF(Scale * h);
        // A scaled size past the limits gives no image at all, not the unscaled one.
        if (!FitsBitmapLimits(sw, sh)) return;
        image = Enlarged(*image, static_cast<int32_t>(sw), static_cast<int32_t>(sh));
    }
    image->DrawMode = dmBlend;
    B = std::move(image);
}

// An empty FileName writes the document to LastXML instead of a file; OpenFromFile relies on this
// for its snapshot. Every exception is caught and turned into false with LastFileError set.
bool TMenuEditor::SaveToFile(const std::string& FileName) {
    LastFileError.clear();
    try {
        TXMLProjectCollection doc;
        auto& R = static_cast<TXMLProjectCollectionItem&>(doc.Add());
        R.UseCSS = UseCSS;
        if (UseCSS) R.CSSTemplate = ExportCSSTemplate("");
        WriteProject(*this, R);
        if (FileName.empty())
            LastXML = doc.GetXML();
        else
            doc.SaveToFile(FileName, true);
        return true;
    } catch (...) {
        LastFileError = ExceptionText();
        return false;
    }
}

bool TMenuEditor::OpenFromFile(const std::string& FileName, double Scale) {
    LastFileError.clear();
    // NaN, infinities, non-positive factors and factors above MaxOpenScale are refused before
    // anything is read.
    if (!std::isfinite(Scale) || Scale <= 0 || Scale > MaxOpenScale) {
        LastFileError = "The scale factor is out of range.";
        return false;
    }
    // Read the whole document first: a damaged one must leave the project untouched.
    TXMLProjectCollection doc;
    try {
        // An empty FileName reads from LastXML.
        if (FileName.empty())
            doc.SetXML(LastXML);
        else
            doc.LoadFromFile(FileName, true);
        // The first record is checked inside the try, so a failing check is reported like a read
        // failure and the project is left unchanged.
        if (doc.Count() > 0) CheckProjectRecord(doc.ItemAs<TXMLProjectCollectionItem>(0));
    } catch (...) {
        LastFileError = ExceptionText();
        return false;
    }
    if (doc.Count() == 0) {
        LastFileError = "The document holds no project.";
        return false;
    }
    // Only the first record of the document is used.
    auto& record = doc.ItemAs<TXMLProjectCollectionItem>(0);

    // The current project as text, to come back to should the rebuild fail half way.
    const std::string keptXML = LastXML;
    const bool haveSnapshot = SaveToFile("");
    const std::string snapshot = LastXML;
    LastXML = keptXML;
    try {
        // Scale is applied only to the opened document.
        RebuildFromProjectRecord(*this, record, Scale);
        return true;
    } catch (...) {
        LastFileError = ExceptionText();
    }
    // The snapshot was written from the current state, so it is rebuilt at scale 1.0; a failure
    // while restoring is swallowed and LastFileError keeps the first failure.
    if (haveSnapshot) {
        try {
            TXMLProjectCollection previous;
            previous.SetXML(snapshot);
            if (previous.Count() > 0)
                RebuildFromProjectRecord(*this, previous.ItemAs<TXMLProjectCollectionItem>(0), 1.0);
        } catch (...) {
            // The project stays as far as the restore got; the first failure is the one reported.
        }
    }
    return false;
}

} // namespace vrln
