// TMenuEditor: the model and its life cycle (create, new project, clear, destroy), adding and
// duplicating buttons, the read-once change flags and the palettes of colours in use.
#include "engine/MenuEditor.h"

#include <algorithm>
#include <random>
#include <utility>

namespace vrln {

namespace {

// Each styled box the engine and each new button owns starts as a default-constructed
// TCSSBlockStyle owned through a unique_ptr, so it is freed with its owner.
std::unique_ptr<TCSSBlockStyle> NewBox() {
    return std::make_unique<TCSSBlockStyle>();
}

} // namespace

// The generator is seeded once per thread from std::random_device and then reused for every later
// call on that thread. alphabetSize leaves out the terminating null (37 - 1 = 36), so pick returns
// 0..35, and four draws give 36^4 = 1,679,616 possible ids.
std::string MakeProjectID() {
    static thread_local std::mt19937 generator{std::random_device{}()};
    constexpr size_t alphabetSize = sizeof(ProjectIDAlphabet) - 1;
    std::uniform_int_distribution<size_t> pick(0, alphabetSize - 1);
    std::string id(4, ' ');
    for (char& c : id)
        c = ProjectIDAlphabet[pick(generator)];
    return id;
}

// All seven box pointers are filled before the body runs. The constructor does not call
// ApplyNewProjectDefaults, so the other settings keep the defaults written in the header; only the
// menu box gets a 100 x 100 size and a new project id.
TMenuEditor::TMenuEditor()
    : WrapperElement(NewBox()), WrapperElementTemplateDefault(NewBox()), ButtonElement(NewBox()),
      ButtonActiveElement(NewBox()), MenuElement(NewBox()), MenuItemElement(NewBox()),
      MenuItemActiveElement(NewBox()) {
    MenuElement->SetWidth(100);
    MenuElement->SetHeight(100);
    NewProject();
}

// Members free themselves. Unlike Clear, destruction never touches the borrowed canvas or view: the
// window may already have taken them down.
TMenuEditor::~TMenuEditor() = default;

// Only the project's identity changes here; buttons, styles and the undo history are left as they
// are.
void TMenuEditor::NewProject() {
    ProjectName.clear();
    Lang = "en";
    LastSaveImagesSubdirectoryName.clear();
    ProjectID = MakeProjectID();
}

void TMenuEditor::Clear() {
    // Pointers into the tree go first, before the tree they point into.
    ActiveSubmenuItem = nullptr;
    HoveredSubmenuItem = nullptr;
    SelectedItems.clear();
    SelectedBtns.clear();
    Buttons.clear();
    // -1 means no button is hovered or open.
    HoveredBtn = -1;
    OpenMenuBtn = -1;
    // Set so that the next HasSelectionChanged call reports the emptied selection.
    SelectionChanged = true;
    // The preview page keeps its own copy of the selection: tell it nothing is selected.
    if (Chromium) Chromium->ExecuteScript(EmptySelectionScript);
    ArrowB.reset();
    ButArrowB.reset();
    // Without both a view and a canvas, the canvas keeps its size and nothing is laid out or
    // drawn.
    if (ImageView && AreaB) {
        // The view may report a size the raster refuses; an empty canvas is still a usable state.
        try {
            const TPoint viewport = ImageView->GetViewportSize();
            AreaB->SetSize(viewport.X, viewport.Y);
            // Exceptions thrown by SetSize or RearrangeButtons are swallowed, so this part of
            // Clear never throws.
            RearrangeButtons({.CloseItems = true, .CanDraw = true});
        } catch (...) {
        }
    }
}

void TMenuEditor::ApplyNewProjectDefaults() {
    // Clear runs first so that the reset styles apply to an empty project, and NewProject then
    // draws a new id.
    Clear();
    NewProject();
    UseCSS = false;
    WrapperCornerRoundingEffect = ButtonCornerRoundingEffect = creSquare;
    MenuCornerRoundingEffect = MenuItemCornerRoundingEffect = creSquare;
    WrapperCornerRadius = ButtonCornerRadius = MenuCornerRadius = MenuItemCornerRadius = 0;
    ButtonFlatJoinWithSubmenu = false;
    ButtonCSSEffect = ButtonHotCSSEffect = WrapperCSSEffect = bceNone;
    SubmenuItemTextCol = SubmenuItemTextHotCol = clBlack32;
    SubmenuSeparatorColor1 = SubmenuSeparatorColor2 = clNone;
    SubmenuSeparatorHasShadow = false;
    ItemFont = TFont{};
    ItemFont.Name = "Tahoma";
    ItemFont.Size = 9;
    ItemFont.Color = RGBColor(0, 0, 0);
    ItemHotFont = ItemFont;
    SubmenuItemBorder = 1;
    SubmenuItemBorderCol = 0xFFFFFFFF;
    SubmenuItemBorderHotCol = 0xFF8C8C8C;
    SubmenuItemBGCol = 0xFFFFFFFF;
    SubmenuItemBGHotCol = 0xFFF0F0F0;
    SubmenuItemPadding = 3;
    SubmenuItemGradient = TFillSettings{};
    SubmenuItemHotGradient = TFillSettings{};
    SubmenuBGCol = 0xFFFFFFFF;
    SubmenuGradient = TFillSettings{};
    SubmenuBorderCol = 0xFF646464;
    SubmenuBorder = 1;
    SubmenuPadding = 2;
    Vertical = false;
    SetMenuAlign(bmaLeft);
    BackgroundColor = clWhite32;
    MenuShowEffect = mseFade;
    MenuShadowEffect = bceClear;
    TransparencyLevel = 100;
    MenuItemsFadeOnMouseOver = false;
    WrapperFullWidth = false;
    HamburgerEnabled = true;
    // -1 asks for the automatic hamburger screen width.
    HamburgerScreenWidth = -1;
    UseSubArrow = true;
    UseButArrow = true;
    ArrowB.reset();
    ButArrowB.reset();
    // Cleared last, after the resets above, so a fresh project does not start out marked as
    // changed.
    Modified = false;
    LeftPadding = 7;
    TopPadding = 7;
    // The default item arrows are drawn by the layout code once it exists (SetDefaultSubmenuArrows).
}

int32_t TMenuEditor::AddNewButton(std::unique_ptr<TBitmap32> Normal, std::unique_ptr<TBitmap32> MouseOver,
                                  std::unique_ptr<TBitmap32> MouseDown, int32_t ex1, int32_t ey1, int32_t ex2,
                                  int32_t ey2, const std::string& ACaption, int32_t OfsX1, int32_t OfsY1,
                                  int32_t OfsX2, int32_t OfsY2, int32_t OfsX3, int32_t OfsY3,
                                  TNewButtonImages Images) {
    // Modified is set before anything else, even when the button is added with
    // TNewButtonImages::Later.
    Modified = true;
    TMenuEditorButton B;
    B.X = NextBtnX;
    B.Y = NextBtnY;
    B.Caption = ACaption;
    // Only the design bitmaps that are present get dmBlend; a null design is skipped and stays
    // null.
    for (std::unique_ptr<TBitmap32>* design : {&Normal, &MouseOver, &MouseDown})
        if (*design) (*design)->DrawMode = dmBlend;
    B.NormalB = std::move(Normal);
    B.MouseOverB = std::move(MouseOver);
    B.MouseDownB = std::move(MouseDown);
    // One set of edge sizes is written into all three state slots.
    B.ex1.fill(ex1);
    B.ey1.fill(ey1);
    B.ex2.fill(ex2);
    B.ey2.fill(ey2);
    B.TextOfs = {TPoint{OfsX1, OfsY1}, TPoint{OfsX2, OfsY2}, TPoint{OfsX3, OfsY3}};
    // The project-level styled-box fonts are copied in only in CSS mode; otherwise the button
    // keeps the fonts TMenuEditorButton starts with.
    if (UseCSS) {
        B.ButtonFont = CSSButtonFont;
        B.ButtonHotFont = CSSButtonHotFont;
        B.ButtonFontNameList = CSSButtonFontNameList;
        B.ButtonHotFontNameList = CSSButtonHotFontNameList;
    }
    B.ButtonElement = NewBox();
    B.ButtonActiveElement = NewBox();
    Buttons.push_back(std::move(B));
    // The new button is always last, so its index is the count minus one.
    const int32_t index = ButtonCount() - 1;
    // With Later the button has no generated images, X2 and Y2 are not set, and the layout cursor
    // does not move.
    if (Images == TNewButtonImages::Later) return index;
    PrepareNewButtonImages(index);
    PlaceAtLayoutCursor(Buttons[index]);
    return index;
}

// X2 and Y2 are inclusive: X = 10 with an 80-pixel image gives X2 = 89. A button without a
// generated normal image counts as 0 x 0, so X2 = X - 1.
void TMenuEditor::PlaceAtLayoutCursor(TMenuEditorButton& B) {
    const TBitmap32* image = B.GeneratedNormalB.get();
    const int32_t w = image ? image->Width() : 0;
    const int32_t h = image ? image->Height() : 0;
    B.X2 = B.X + w - 1;
    B.Y2 = B.Y + h - 1;
    if (Vertical) {
        NextBtnY += h + ButtonSeparateHeight;
        return;
    }
    // The cursor moves past this button, and the wrap test below then checks whether a button of
    // this same width would still fit. For example, with X = 200, w = 80, a separation of 5 and a
    // 300-pixel canvas, NextBtnX becomes 285; since 285 + 80 = 365 > 300, the cursor wraps to (5,
    // Y + h + 5). The 64-bit sum keeps the test from overflowing.
    NextBtnX += w + ButtonSeparateWidth;
    // A button that does not fit wraps, unless it is alone on its row.
    const int32_t canvasWidth = AreaB ? AreaB->Width() : 0;
    if (WrapButtons && AreaB && w < NextBtnX && int64_t(NextBtnX) + w > canvasWidth) {
        NextBtnX = ButtonSeparateWidth;
        NextBtnY += h + ButtonSeparateHeight;
    }
}

void TMenuEditor::PrepareNewButtonImages(int32_t i) {
    // A new button can change the uniform size and the arrow column of all: measure them all, then
    // build this button's images as every caller that adds or changes a button does.
    MeasureAllButtons();
    // By the header's parameter order, this draws the faces, applies the HSL settings, leaves out
    // the CSS text and allows the crude drawing.
    GenerateButtonBitmaps(i, true, true, false, true);
}

int32_t TMenuEditor::AddButtonCopy(const TMenuEditor& Source, int32_t n) {
    // Source may be this same engine.
    if (!Source.IsButtonIndexValid(n)) return -1;
    int32_t copy;
    {
        const TMenuEditorButton& S = Source.Buttons[n];
        // The design bitmaps are copied here and the copies are handed to AddNewButton; Source
        // keeps its own bitmaps. The submenu is never copied.
        copy = AddNewButton(CopyBitmap(S.NormalB), CopyBitmap(S.MouseOverB), CopyBitmap(S.MouseDownB),
                            S.ex1[bsNormal], S.ey1[bsNormal], S.ex2[bsNormal], S.ey2[bsNormal], S.Caption,
                            S.TextOfs[bsNormal].X, S.TextOfs[bsNormal].Y, S.TextOfs[bsOver].X,
                            S.TextOfs[bsOver].Y, S.TextOfs[bsDown].X, S.TextOfs[bsDown].Y);
    }
    // AddNewButton may have moved the array: look both buttons up again.
    const TMenuEditorButton& S = Source.Buttons[n];
    // When Source is this engine, push_back may have reallocated Buttons, so a reference taken
    // before the call could dangle.
    TMenuEditorButton& D = Buttons[copy];
    D.ButtonFont = S.ButtonFont;
    D.ButtonHotFont = S.ButtonHotFont;
    D.ButtonFontNameList = S.ButtonFontNameList;
    D.ButtonHotFontNameList = S.ButtonHotFontNameList;
    D.Content() = S.Content();
    D.ButtonElement->CopyProperties(*S.ButtonElement);
    D.ButtonActiveElement->CopyProperties(*S.ButtonActiveElement);
    D.Hue = S.Hue;
    D.Saturation = S.Saturation;
    D.Brightness = S.Brightness;
    D.MustGrayscale = S.MustGrayscale;
    D.NormalAnimationEffect = S.NormalAnimationEffect;
    D.OverAnimationEffect = S.OverAnimationEffect;
    D.DownAnimationEffect = S.DownAnimationEffect;
    D.ImgAlign = S.ImgAlign;
    D.FixedSize = S.FixedSize;
    D.FixedWidth = S.FixedWidth;
    D.FixedHeight = S.FixedHeight;
    D.MouseOverDisabled = S.MouseOverDisabled;
    D.MouseDownDisabled = S.MouseDownDisabled;
    D.TextAlign = S.TextAlign;
    D.IconStick = S.IconStick;
    // The copied properties change the look: the images built for the bare copy are stale.
    D.CachedNormalBg.reset();
    D.CachedMouseOverBg.reset();
    D.CachedMouseDownBg.reset();
    PrepareNewButtonImages(copy);
    return copy;
}

bool TMenuEditor::HasSelectionChanged() {
    // std::exchange returns the flag and clears it, so a second call answers false until the flag
    // is set again.
    return std::exchange(SelectionChanged, false);
}

bool TMenuEditor::HasButtonPropertiesChanged() {
    return std::exchange(ButtonPropertiesChanged, false);
}

void TMenuEditor::GetProjectColors(TProjectColors& PC) const {
    // PC is emptied first, so the result holds only what this call adds.
    PC.clear();
    if (UseCSS) {
        for (const TCSSBlockStyle* box :
             {WrapperElement.get(), ButtonElement.get(), ButtonActiveElement.get(), MenuElement.get(),
              MenuItemElement.get(), MenuItemActiveElement.get()})
            box->GetProjectColors(PC);
        // The text colours are added with 4, where every colour in the bitmap-design branch uses
        // 1.
        AddProjectColor(PC, SubmenuItemTextCol, 4);
        AddProjectColor(PC, SubmenuItemTextHotCol, 4);
        AddProjectColor(PC, Color32FromColor(CSSButtonFont.Color), 4);
        AddProjectColor(PC, Color32FromColor(CSSButtonHotFont.Color), 4);
    } else {
        for (TColor32 c :
             {SubmenuBorderCol, SubmenuBGCol, SubmenuItemBorderCol, SubmenuItemBGCol, SubmenuItemBorderHotCol,
              SubmenuItemBGHotCol, SubmenuItemTextCol, SubmenuItemTextHotCol})
            AddProjectColor(PC, c, 1);
    }
    // The separator colour counts in both modes; the shadow colour counts only when the separator
    // has a shadow.
    AddProjectColor(PC, SubmenuSeparatorColor1, 1);
    if (SubmenuSeparatorHasShadow) AddProjectColor(PC, SubmenuSeparatorColor2, 1);
}

void TMenuEditor::GetProjectGradients(TProjectColorPairs& PCP) const {
    PCP.clear();
    if (UseCSS) {
        for (const TCSSBlockStyle* box :
             {WrapperElement.get(), ButtonElement.get(), ButtonActiveElement.get(), MenuElement.get(),
              MenuItemElement.get(), MenuItemActiveElement.get()})
            box->GetProjectGradients(PCP);
        // In CSS mode only the six boxes contribute, and the bitmap-mode submenu gradient is
        // skipped.
        return;
    }
    const bool isGradient =
        SubmenuGradient.FillStyle == fsVertical || SubmenuGradient.FillStyle == fsHorizontal;
    // Only vertical or horizontal fills with at least one colour count. The pair is made of the
    // first and last fill colours, so a single colour pairs with itself.
    if (isGradient && !SubmenuGradient.FillColors.empty())
        AddProjectColorPair(PCP, SubmenuGradient.FillColors.front(), SubmenuGradient.FillColors.back(), 1);
}

} // namespace vrln
