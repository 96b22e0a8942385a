// Tests of the menu project model: defaults, new project and clear, adding and duplicating buttons,
// the read-once flags, the palettes and the ownership of the submenu tree.
#include "engine/MenuEditor.h"

#include "FakeWindow.h"

#include <gtest/gtest.h>

#include <set>

namespace vrln {
namespace {

std::unique_ptr<TBitmap32> FilledBitmap(int32_t w, int32_t h, TColor32 c) {
    auto b = std::make_unique<TBitmap32>(w, h);
    b->Clear(c);
    return b;
}

// The button gets no images, zero edges and zero text offsets, so it is built from the caption
// alone. Returns the new index.
int32_t AddPlainButton(TMenuEditor& ME, const std::string& caption = "Home") {
    return ME.AddNewButton(nullptr, nullptr, nullptr, 0, 0, 0, 0, caption, 0, 0, 0, 0, 0, 0);
}

// Appends an item to a list the way the editing code keeps it: every item of a list shares the
// container box of the first.
TMenuEditorSubmenuItem& AppendItem(TSubmenuItems& list, TMenuEditorSubmenuItem* parent,
                                   int32_t parentButton) {
    // Top-level items record the button index and no parent item. Nested ones record their parent
    // and -1 for the button.
    auto item = std::make_unique<TMenuEditorSubmenuItem>();
    item->ParentItem = parent;
    item->ParentButton = parent ? -1 : parentButton;
    // Being a shared pointer, the box outlives the first item for as long as another item of the
    // list holds it.
    item->MenuContainerElement =
        list.empty() ? std::make_shared<TCSSBlockStyle>() : list.front()->MenuContainerElement;
    list.push_back(std::move(item));
    return *list.back();
}

bool InAlphabet(const std::string& id) {
    // The id must be exactly four characters, none outside ProjectIDAlphabet.
    return id.size() == 4 && id.find_first_not_of(ProjectIDAlphabet) == std::string::npos;
}

TEST(MenuEditorModel, FreshEngineIsEmptyWithNothingHoveredOrSelected) {
    TMenuEditor ME;
    EXPECT_EQ(ME.ButtonCount(), 0);
    EXPECT_EQ(ME.UndoPos, -1);
    EXPECT_EQ(ME.HoveredBtn, -1);
    EXPECT_EQ(ME.OpenMenuBtn, -1);
    EXPECT_TRUE(ME.SelectedBtns.empty());
    EXPECT_TRUE(ME.SelectedItems.empty());
    EXPECT_FALSE(ME.HasSelectionChanged());
    // The constructor already assigns a project id.
    EXPECT_TRUE(InAlphabet(ME.ProjectID)) << ME.ProjectID;
}

TEST(MenuEditorModel, FreshEngineDefaultsThatDriveDrawing) {
    TMenuEditor ME;
    // Guidelines sit at the menu's edge until the user drags them.
    EXPECT_EQ(ME.GuidelineVert, -9999);
    EXPECT_EQ(ME.GuideLineHoriz, -9999);
    EXPECT_EQ(ME.CleaningRect, (TRect{-1, -1, -1, -1}));
    // Separators choose their colours automatically.
    EXPECT_EQ(ME.SubmenuSeparatorColor1, 0x1FFFFFFFu);
    EXPECT_EQ(ME.SubmenuSeparatorColor2, 0x1FFFFFFFu);
    EXPECT_TRUE(ME.UseButArrow);
    EXPECT_TRUE(ME.UseSubArrow);
    EXPECT_EQ(ME.SubmenuBorderCol, 0xFF7F7F7Fu);
    EXPECT_EQ(ME.SubmenuItemBorderHotCol, 0xFFBFD2D8u);
    EXPECT_EQ(ME.SubmenuItemBGHotCol, 0xFFD7EDF3u);
    // Only the submenu box starts with a size.
    ASSERT_TRUE(ME.MenuElement && ME.WrapperElement && ME.WrapperElementTemplateDefault && ME.ButtonElement &&
                ME.ButtonActiveElement && ME.MenuItemElement && ME.MenuItemActiveElement);
    EXPECT_EQ(ME.MenuElement->Width(), 100);
    EXPECT_EQ(ME.MenuElement->Height(), 100);
    EXPECT_EQ(ME.ButtonElement->Width(), 0);
    // No default arrow image exists until arrows are set.
    for (const TBitmap32& arrow : ME.DefaultSubmenuArrowB)
        EXPECT_TRUE(arrow.Empty());
    EXPECT_FALSE(ME.ArrowB);
    EXPECT_FALSE(ME.ButArrowB);
}

TEST(MenuEditorModel, ProjectIdsAreFourCharactersOfTheAlphabetAndVary) {
    std::set<std::string> seen;
    std::set<char> characters;
    // 400 ids give 1600 characters to check against the alphabet.
    for (int i = 0; i < 400; ++i) {
        const std::string id = MakeProjectID();
        ASSERT_TRUE(InAlphabet(id)) << id;
        seen.insert(id);
        characters.insert(id.begin(), id.end());
    }
    // 1600 uniform draws from 36 characters: every character turns up (a miss has odds below 1e-17).
    EXPECT_EQ(characters.size(), 36u);
    // More than 390 distinct ids out of 400 allows a few chance repeats but fails a generator that
    // keeps returning the same id.
    EXPECT_GT(seen.size(), 390u);
}

TEST(MenuEditorModel, NewProjectForgetsNameButKeepsButtonsAndStyles) {
    TMenuEditor ME;
    AddPlainButton(ME);
    ME.ProjectName = "Shop";
    ME.LastSaveImagesSubdirectoryName = "img";
    ME.UseCSS = true;
    // This collects the id from the constructor plus five from NewProject. More than one distinct
    // value shows that NewProject draws a new id.
    std::set<std::string> ids{ME.ProjectID};
    for (int i = 0; i < 5; ++i) {
        ME.NewProject();
        ids.insert(ME.ProjectID);
    }
    EXPECT_GT(ids.size(), 1u);
    EXPECT_TRUE(ME.ProjectName.empty());
    EXPECT_TRUE(ME.LastSaveImagesSubdirectoryName.empty());
    // The button and the styled-box mode survive, while the name and the image folder are emptied.
    EXPECT_EQ(ME.ButtonCount(), 1);
    EXPECT_TRUE(ME.UseCSS);
}

TEST(MenuEditorModel, ClearRemovesButtonsSelectionAndCustomArrowsButKeepsStyles) {
    TMenuEditor ME;
    AddPlainButton(ME);
    AddPlainButton(ME);
    TMenuEditorSubmenuItem& item = AppendItem(ME.Buttons[1].Submenu, nullptr, 1);
    AppendItem(item.Submenu, &item, -1);
    ME.HoveredBtn = 1;
    ME.OpenMenuBtn = 1;
    ME.SelectedBtns = {0, 1};
    ME.SelectedItems = {&item};
    ME.ActiveSubmenuItem = &item;
    ME.HoveredSubmenuItem = item.Submenu.front().get();
    ME.ArrowB = FilledBitmap(4, 4, clBlack32);
    ME.ButArrowB = FilledBitmap(4, 4, clBlack32);
    ME.UseCSS = true;
    ME.SubmenuBGCol = 0xFF123456;
    ME.ItemFont.Name = "Verdana";
    // Reading the flag here clears it, so the true read after Clear comes from Clear itself.
    ME.HasSelectionChanged();

    ME.Clear();

    EXPECT_EQ(ME.ButtonCount(), 0);
    EXPECT_EQ(ME.HoveredBtn, -1);
    EXPECT_EQ(ME.OpenMenuBtn, -1);
    EXPECT_TRUE(ME.SelectedBtns.empty());
    EXPECT_TRUE(ME.SelectedItems.empty());
    EXPECT_EQ(ME.ActiveSubmenuItem, nullptr);
    EXPECT_EQ(ME.HoveredSubmenuItem, nullptr);
    EXPECT_FALSE(ME.ArrowB);
    EXPECT_FALSE(ME.ButArrowB);
    EXPECT_TRUE(ME.HasSelectionChanged());
    EXPECT_TRUE(ME.UseCSS);
    EXPECT_EQ(ME.SubmenuBGCol, 0xFF123456u);
    EXPECT_EQ(ME.ItemFont.Name, "Verdana");
}

TEST(MenuEditorModel, ClearFitsTheBorrowedCanvasToTheViewAndRedrawsIt) {
    TMenuEditor ME;
    TBitmap32 canvas(10, 10);
    test::FakeImageView view;
    view.Viewport = {320, 200};
    int draws = 0;
    ME.OnDraw = [&draws](TMenuEditor&) { ++draws; };
    ME.Clear(); // nothing attached: nothing to resize or draw
    EXPECT_EQ(draws, 0);
    ME.AreaB = &canvas;
    ME.ImageView = &view;
    ME.BackgroundColor = 0xFF336699;
    AddPlainButton(ME);
    // With a canvas and a view attached, Clear sizes the canvas to the 320 by 200 viewport.
    ME.Clear();
    EXPECT_EQ(canvas.Width(), 320);
    EXPECT_EQ(canvas.Height(), 200);
    // The emptied canvas shows the background, not a transparent hole, and the window is told.
    EXPECT_EQ(canvas.Pixel(5, 5), 0xFF336699u);
    EXPECT_EQ(canvas.Pixel(319, 199), 0xFF336699u);
    EXPECT_GE(draws, 1);
}

TEST(MenuEditorModel, AMenuGrownPastTheBitmapLimitsIsDrawnCappedSavedAndReopened) {
    TMenuEditor ME;
    TBitmap32 canvas(10, 10);
    test::FakeImageView view;
    ME.AreaB = &canvas;
    ME.ImageView = &view;
    AddPlainButton(ME);
    // A width of 1000000 is asked for, and after regeneration the normal image is held at
    // MaxButtonImageSide.
    ME.SetButtonDimensions(0, true, 1000000, 20); // held to the largest button image
    ME.RegenerateButtonBitmaps({.DrawFaces = true, .UseHSL = true, .JustRegenerate = false});
    ASSERT_EQ(ME.Buttons[0].GeneratedNormalB->Width(), MaxButtonImageSide);
    for (int k = 0; k < 5; ++k)
        ASSERT_NO_THROW(ME.DuplicateButton(0));
    ASSERT_NO_THROW(ME.RearrangeButtons({.CloseItems = true, .CanDraw = true}));
    EXPECT_GT(ME.GetMenuExtent().X, MaxBitmapSide);
    // The canvas stops at MaxBitmapSide while the extent keeps the full width.
    EXPECT_EQ(canvas.Width(), MaxBitmapSide); // drawn as far as the limits reach
    // The round trip passes through LastXML, which is copied into a second engine that opens it
    // with an empty name.
    ASSERT_TRUE(ME.SaveToFile("")) << ME.LastFileError;
    TMenuEditor Reopened;
    TBitmap32 other(10, 10);
    Reopened.AreaB = &other;
    Reopened.LastXML = ME.LastXML;
    ASSERT_TRUE(Reopened.OpenFromFile("", 1)) << Reopened.LastFileError;
    EXPECT_EQ(Reopened.ButtonCount(), 6);
}

TEST(MenuEditorModel, ButtonImageQueriesIgnoreAnIndexOutsideTheButtons) {
    TMenuEditor ME;
    AddPlainButton(ME);
    // -1, the count 1 and 1000 all lie outside the one button. Each query must leave the pointers
    // on the marker and every number at 7.
    for (int32_t i : {-1, 1, 1000}) {
        TBitmap32 marker;
        TBitmap32 *n = &marker, *m = &marker, *d = &marker;
        int32_t v[10] = {7, 7, 7, 7, 7, 7, 7, 7, 7, 7};
        EXPECT_NO_THROW(
            ME.GetButtonBitmaps(i, n, m, d, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9]));
        EXPECT_NO_THROW(ME.GetButtonBitmapEdgeSizes(i, v[0], v[1], v[2], v[3]));
        EXPECT_NO_THROW(ME.GetButtonGeneratedBitmaps(i, n, m, d));
        EXPECT_TRUE(n == &marker && m == &marker && d == &marker) << i;
        for (int32_t x : v)
            EXPECT_EQ(x, 7) << i;
    }
}

TEST(MenuEditorModel, ClearTellsTheAttachedPreviewThatNothingIsSelected) {
    TMenuEditor ME;
    ME.Clear(); // no browser: nothing to tell
    test::FakePreviewBrowser browser;
    ME.SetChromium(&browser);
    ME.Clear();
    // Clear sends one script through the attached browser, which sets an empty selection on the
    // page's menu object inside a try block.
    ASSERT_EQ(browser.Scripts.size(), 1u);
    EXPECT_EQ(browser.Scripts[0], "try{if(VRLNMenu)VRLNMenu.setSelection([], [], false);}catch(e){}");
    // After detaching, Clear sends nothing more.
    ME.SetChromium(nullptr);
    ME.Clear();
    EXPECT_EQ(browser.Scripts.size(), 1u);
}

TEST(MenuEditorModel, ClearSurvivesAViewportTheCanvasRefuses) {
    TMenuEditor ME;
    TBitmap32 canvas(10, 10);
    test::FakeImageView view;
    // A viewport one past MaxBitmapSide in each direction is larger than the canvas accepts. Clear
    // must still finish and empty the buttons.
    view.Viewport = {MaxBitmapSide + 1, MaxBitmapSide + 1};
    ME.AreaB = &canvas;
    ME.ImageView = &view;
    AddPlainButton(ME);
    EXPECT_NO_THROW(ME.Clear());
    EXPECT_EQ(ME.ButtonCount(), 0);
}

TEST(MenuEditorModel, NewProjectDefaultsResetStylesAndButtons) {
    TMenuEditor ME;
    AddPlainButton(ME);
    ME.UseCSS = true;
    ME.ButtonCornerRoundingEffect = creRound;
    ME.ButtonCornerRadius = 8;
    ME.Vertical = true;
    ME.SetMenuAlign(bmaRight);
    ME.SubmenuSeparatorHasShadow = true;
    ME.ArrowB = FilledBitmap(3, 3, clBlack32);
    ME.Modified = true;

    // Unlike Clear, this also removes the buttons and resets styles, layout, fonts, arrows and the
    // Modified flag.
    ME.ApplyNewProjectDefaults();

    EXPECT_EQ(ME.ButtonCount(), 0);
    EXPECT_FALSE(ME.UseCSS);
    EXPECT_EQ(ME.ButtonCornerRoundingEffect, creSquare);
    EXPECT_EQ(ME.WrapperCornerRoundingEffect, creSquare);
    EXPECT_EQ(ME.ButtonCornerRadius, 0);
    EXPECT_FALSE(ME.Vertical);
    EXPECT_EQ(ME.MenuAlign(), bmaLeft);
    EXPECT_FALSE(ME.SubmenuSeparatorHasShadow);
    EXPECT_FALSE(ME.ArrowB);
    EXPECT_FALSE(ME.Modified);
    EXPECT_EQ(ME.ItemFont.Name, "Tahoma");
    EXPECT_EQ(ME.ItemFont.Size, 9);
    // The hot font starts as a copy of the item font.
    EXPECT_EQ(ME.ItemHotFont, ME.ItemFont);
    // These differ from the values a fresh engine starts with.
    EXPECT_EQ(ME.SubmenuBorderCol, 0xFF646464u);
    EXPECT_EQ(ME.SubmenuItemBorderHotCol, 0xFF8C8C8Cu);
    EXPECT_EQ(ME.SubmenuItemBGHotCol, 0xFFF0F0F0u);
    EXPECT_EQ(ME.MenuShowEffect, mseFade);
    EXPECT_EQ(ME.MenuShadowEffect, bceClear);
    EXPECT_EQ(ME.TransparencyLevel, 100);
    EXPECT_TRUE(ME.HamburgerEnabled);
    EXPECT_EQ(ME.HamburgerScreenWidth, -1);
    EXPECT_EQ(ME.LeftPadding, 7);
    EXPECT_EQ(ME.TopPadding, 7);
}

TEST(MenuEditorModel, AddNewButtonTakesTheDesignAndStoresEdgesAndOffsetsPerState) {
    TMenuEditor ME;
    TBitmap32* normal = nullptr;
    auto n = FilledBitmap(20, 10, 0xFF00FF00);
    normal = n.get();
    // Ownership of both images moves in, and the over image is absent and stays absent.
    const int32_t i = ME.AddNewButton(std::move(n), nullptr, FilledBitmap(20, 10, clBlack32), 3, 4, 5, 6,
                                      "Line 1\nLine 2", 1, 2, 3, 4, 5, 6);
    ASSERT_EQ(i, 0);
    const TMenuEditorButton& B = ME.Buttons[0];
    EXPECT_EQ(B.NormalB.get(), normal);
    // Stored images are switched to blend mode.
    EXPECT_EQ(B.NormalB->DrawMode, dmBlend);
    EXPECT_FALSE(B.MouseOverB);
    EXPECT_EQ(B.MouseDownB->DrawMode, dmBlend);
    // The four edge values apply to all three states alike.
    for (TButtonState s : {bsNormal, bsOver, bsDown}) {
        EXPECT_EQ(B.ex1[s], 3);
        EXPECT_EQ(B.ey1[s], 4);
        EXPECT_EQ(B.ex2[s], 5);
        EXPECT_EQ(B.ey2[s], 6);
    }
    // The six offsets pair up per state: (1, 2) normal, (3, 4) over, (5, 6) down.
    EXPECT_EQ(B.TextOfs[bsNormal], (TPoint{1, 2}));
    EXPECT_EQ(B.TextOfs[bsOver], (TPoint{3, 4}));
    EXPECT_EQ(B.TextOfs[bsDown], (TPoint{5, 6}));
    EXPECT_EQ(B.Caption, "Line 1\nLine 2");
    EXPECT_EQ(B.State, bsNormal);
    EXPECT_TRUE(B.Submenu.empty());
    EXPECT_TRUE(B.ButtonElement && B.ButtonActiveElement);
    EXPECT_TRUE(ME.Modified);
    // The next button gets index 1.
    EXPECT_EQ(AddPlainButton(ME), 1);
}

TEST(MenuEditorModel, AddNewButtonTakesProjectFontsOnlyInStyledBoxMode) {
    for (bool useCSS : {false, true}) {
        TMenuEditor ME;
        ME.UseCSS = useCSS;
        ME.CSSButtonFont.Name = "Georgia";
        ME.CSSButtonHotFont.Bold = true;
        ME.CSSButtonFontNameList = "Georgia, serif";
        const TMenuEditorButton& B = ME.Buttons[AddPlainButton(ME)];
        // Each of the three font settings reaches the button when UseCSS is set, and none does
        // otherwise.
        EXPECT_EQ(B.ButtonFont == ME.CSSButtonFont, useCSS);
        EXPECT_EQ(B.ButtonHotFont.Bold, useCSS);
        EXPECT_EQ(B.ButtonFontNameList == "Georgia, serif", useCSS);
    }
}

TEST(MenuEditorModel, AddNewButtonPlacesButtonsAtTheLayoutCursor) {
    // The cursor moves past each new button by its measured size and the spacing.
    TMenuEditor ME;
    ME.ButtonSeparateWidth = ME.ButtonSeparateHeight = 5;
    ME.NextBtnX = 7;
    ME.NextBtnY = 9;
    AddPlainButton(ME);
    AddPlainButton(ME);
    ASSERT_GT(ME.Buttons[0].Width, 0);
    EXPECT_EQ(ME.Buttons[0].X, 7);
    // The second button starts at 7 plus the first button's width plus the spacing 5, and Y stays
    // at 9.
    EXPECT_EQ(ME.Buttons[1].X, 7 + ME.Buttons[0].Width + 5);
    EXPECT_EQ(ME.Buttons[1].Y, 9);

    TMenuEditor V;
    V.Vertical = true;
    V.ButtonSeparateWidth = V.ButtonSeparateHeight = 4;
    AddPlainButton(V);
    AddPlainButton(V);
    ASSERT_GT(V.Buttons[0].Height, 0);
    // In a column X stays at 0, and Y moves down by the first button's height plus 4.
    EXPECT_EQ(V.Buttons[1].X, 0);
    EXPECT_EQ(V.Buttons[1].Y, V.Buttons[0].Height + 4);
}

TEST(MenuEditorModel, WrappingMovesTheCursorToTheNextRowPastTheCanvasEdge) {
    // Measure one button first, then give the canvas room for exactly two in a row.
    TMenuEditor probe;
    AddPlainButton(probe);
    const int32_t w = probe.Buttons[0].Width, h = probe.Buttons[0].Height;
    ASSERT_GT(w, 0);

    TMenuEditor ME;
    // The canvas is 2w + 6 wide. The second button, from w + 5, ends at 2w + 4 inside the canvas,
    // and a third from 2w + 10 would not fit.
    TBitmap32 canvas(2 * w + 5 + 1, 200);
    ME.AreaB = &canvas;
    ME.WrapButtons = true;
    ME.ButtonSeparateWidth = ME.ButtonSeparateHeight = 5;
    AddPlainButton(ME); // at 0
    AddPlainButton(ME); // at w + 5; a third would pass the edge: the cursor moves to the next row
    AddPlainButton(ME);
    EXPECT_EQ(ME.Buttons[1].X, w + 5);
    EXPECT_EQ(ME.Buttons[1].Y, 0);
    // The new row starts at X 5, the spacing, and at Y h + 5.
    EXPECT_EQ(ME.Buttons[2].X, 5);
    EXPECT_EQ(ME.Buttons[2].Y, h + 5);
}

// A button with something set in every property that DuplicateButton copies.
int32_t AddRichButton(TMenuEditor& ME) {
    const int32_t i =
        ME.AddNewButton(FilledBitmap(8, 8, 0xFF0000FF), FilledBitmap(8, 8, 0xFF00FF00),
                        FilledBitmap(8, 8, 0xFFFF0000), 1, 2, 3, 4, "Products", 0, 0, 1, 1, 2, 2);
    TMenuEditorButton& B = ME.Buttons[i];
    B.ex1[bsOver] = 7; // only the normal-state edges travel to the copy
    B.ButtonFont.Name = "Verdana";
    B.ButtonHotFont.Underline = true;
    B.ButtonFontNameList = "Verdana, sans-serif";
    B.Img = FilledBitmap(4, 4, 0xFF808080);
    B.ButtonElement->SetBackgroundColor(0xFF336699);
    B.ButtonActiveElement->SetBorderTopWidth(3);
    B.Hue[bsOver] = 40;
    B.MustGrayscale[bsDown] = true;
    B.OverAnimationEffect = baePulse;
    B.ImgAlign = imaTop;
    B.FixedSize = true;
    B.FixedWidth = 120;
    B.FixedHeight = 30;
    B.Link = "products.html";
    B.Hint = "All products";
    B.LinkTarget = "_blank";
    B.MouseDownDisabled = true;
    B.TextAlign = btaRight;
    B.IconStick = true;
    // The button is left pressed and with an open submenu, which the copy must not take over.
    B.State = bsDown;
    B.SubmenuOpen = true;
    AppendItem(B.Submenu, nullptr, i);
    return i;
}

TEST(MenuEditorModel, DuplicateButtonCopiesPropertiesButNotSubmenuOrState) {
    TMenuEditor ME;
    AddPlainButton(ME);
    const int32_t src = AddRichButton(ME);
    const int32_t dup = ME.DuplicateButton(src);
    // The plain button is 0 and the rich one 1, so the copy is appended as 2.
    ASSERT_EQ(dup, 2);
    const TMenuEditorButton& S = ME.Buttons[src];
    const TMenuEditorButton& D = ME.Buttons[dup];
    EXPECT_EQ(D.Caption, "Products");
    // The normal-state edges 1 and 4 fill all three states, and the over-state 7 is not carried
    // over.
    EXPECT_EQ(D.ex1, (TPerState<int32_t>{1, 1, 1}));
    EXPECT_EQ(D.ey2, (TPerState<int32_t>{4, 4, 4}));
    EXPECT_EQ(D.TextOfs, S.TextOfs);
    EXPECT_EQ(D.ButtonFont, S.ButtonFont);
    EXPECT_EQ(D.ButtonHotFont, S.ButtonHotFont);
    EXPECT_EQ(D.ButtonFontNameList, S.ButtonFontNameList);
    EXPECT_EQ(D.ButtonElement->BackgroundColor(), 0xFF336699u);
    EXPECT_EQ(D.ButtonActiveElement->BorderTopWidth(), 3);
    EXPECT_EQ(D.Hue, S.Hue);
    EXPECT_EQ(D.MustGrayscale, S.MustGrayscale);
    EXPECT_EQ(D.OverAnimationEffect, baePulse);
    EXPECT_EQ(D.ImgAlign, imaTop);
    EXPECT_TRUE(D.FixedSize);
    EXPECT_EQ(D.FixedWidth, 120);
    EXPECT_EQ(D.FixedHeight, 30);
    EXPECT_EQ(D.Link, "products.html");
    EXPECT_EQ(D.Hint, "All products");
    EXPECT_EQ(D.LinkTarget, "_blank");
    EXPECT_FALSE(D.MouseOverDisabled);
    EXPECT_TRUE(D.MouseDownDisabled);
    EXPECT_EQ(D.TextAlign, btaRight);
    EXPECT_TRUE(D.IconStick);
    // The copy starts in the normal state, with its submenu closed and empty.
    EXPECT_EQ(D.State, bsNormal);
    EXPECT_FALSE(D.SubmenuOpen);
    EXPECT_TRUE(D.Submenu.empty());
    EXPECT_FALSE(ME.ButtonHasSubmenu(dup));
    EXPECT_TRUE(ME.ButtonHasSubmenu(src));
}

TEST(MenuEditorModel, DuplicateButtonOwnsIndependentBitmapsAndBoxes) {
    TMenuEditor ME;
    const int32_t src = AddRichButton(ME);
    const int32_t dup = ME.DuplicateButton(src);
    TMenuEditorButton& S = ME.Buttons[src];
    const TMenuEditorButton& D = ME.Buttons[dup];
    ASSERT_TRUE(D.NormalB && D.MouseOverB && D.MouseDownB && D.Img);
    // The copy holds its own bitmaps and style box rather than pointers shared with the source.
    EXPECT_NE(D.NormalB.get(), S.NormalB.get());
    EXPECT_NE(D.Img.get(), S.Img.get());
    EXPECT_NE(D.ButtonElement.get(), S.ButtonElement.get());

    // Changing the source afterwards leaves every checked part of the copy as it was.
    S.NormalB->Clear(clWhite32);
    S.MouseDownB->Clear(clWhite32);
    S.Img->Clear(clWhite32);
    S.ButtonElement->SetBackgroundColor(0xFF000000);
    S.ButtonFont.Name = "Arial";
    EXPECT_EQ(D.NormalB->Pixel(0, 0), 0xFF0000FFu);
    EXPECT_EQ(D.MouseOverB->Pixel(7, 7), 0xFF00FF00u);
    EXPECT_EQ(D.MouseDownB->Pixel(3, 3), 0xFFFF0000u);
    EXPECT_EQ(D.Img->Pixel(0, 0), 0xFF808080u);
    EXPECT_EQ(D.ButtonElement->BackgroundColor(), 0xFF336699u);
    EXPECT_EQ(D.ButtonFont.Name, "Verdana");
}

TEST(MenuEditorModel, DuplicatingRepeatedlyKeepsTheSourceIntact) {
    // Each duplicate grows the button array; the source must be read after that growth safely.
    TMenuEditor ME;
    const int32_t src = AddRichButton(ME);
    for (int i = 0; i < 20; ++i)
        ASSERT_EQ(ME.DuplicateButton(src), i + 1);
    EXPECT_EQ(ME.Buttons[20].Link, "products.html");
    EXPECT_EQ(ME.Buttons[20].NormalB->Pixel(0, 0), 0xFF0000FFu);
}

TEST(MenuEditorModel, BadButtonIndexesDoNothing) {
    TMenuEditor ME;
    AddRichButton(ME);
    ME.Modified = false;
    // These cover negative, one past the end, far out and both int32 extremes. None of them may
    // touch the buttons or set Modified.
    for (int32_t bad : {-1, 1, 1000, INT32_MIN, INT32_MAX}) {
        EXPECT_FALSE(ME.ButtonHasSubmenu(bad)) << bad;
        EXPECT_EQ(ME.DuplicateButton(bad), -1) << bad;
    }
    EXPECT_EQ(ME.ButtonCount(), 1);
    EXPECT_FALSE(ME.Modified);
}

TEST(MenuEditorModel, ChangeFlagsAreReadOnce) {
    struct Flag {
        const char* name;
        // Member pointers to a flag and its reader let one loop run the same checks on both flags.
        bool TMenuEditor::*field;
        bool (TMenuEditor::*read)();
    };
    for (const Flag& f :
         {Flag{"selection", &TMenuEditor::SelectionChanged, &TMenuEditor::HasSelectionChanged},
          Flag{"properties", &TMenuEditor::ButtonPropertiesChanged,
               &TMenuEditor::HasButtonPropertiesChanged}}) {
        TMenuEditor ME;
        EXPECT_FALSE((ME.*f.read)()) << f.name;
        ME.*f.field = true;
        // The first read returns true and clears the field, so the second read and the field
        // itself are false.
        EXPECT_TRUE((ME.*f.read)()) << f.name;
        EXPECT_FALSE((ME.*f.read)()) << f.name;
        EXPECT_FALSE(ME.*f.field) << f.name;
    }
}

TEST(MenuEditorModel, BitmapModePaletteMergesRepeatsHeaviestFirstAndSkipsInvisible) {
    TMenuEditor ME;
    ME.SubmenuBorderCol = 0xFF112233;
    ME.SubmenuBGCol = 0xFFFFFFFF;
    ME.SubmenuItemBorderCol = 0x00ABCDEF; // invisible: never offered
    ME.SubmenuItemBGCol = 0xFFFFFFFF;
    ME.SubmenuItemBorderHotCol = 0xFF445566;
    ME.SubmenuItemBGHotCol = 0xFF445566;
    ME.SubmenuItemTextCol = 0xFFFFFFFF;
    ME.SubmenuItemTextHotCol = 0xFF000000;
    ME.SubmenuSeparatorColor1 = clNone; // automatic: never offered
    ME.SubmenuSeparatorColor2 = 0xFF777777;
    TProjectColors PC{{0xFF999999, 50}}; // stale content is dropped
    ME.GetProjectColors(PC);
    // White is used by the submenu background, the item background and the item text, giving 3
    // uses. 0xFF445566 is used by the hot border and the hot background, giving 2. The border and
    // the hot text are used once each.
    ASSERT_EQ(PC.size(), 4u);
    EXPECT_EQ(PC[0].Color, 0xFFFFFFFFu);
    EXPECT_EQ(PC[0].TimesUsed, 3);
    EXPECT_EQ(PC[1].Color, 0xFF445566u);
    EXPECT_EQ(PC[1].TimesUsed, 2);
    // Ties keep their first-use order.
    EXPECT_EQ(PC[2].Color, 0xFF112233u);
    EXPECT_EQ(PC[3].Color, 0xFF000000u);

    // With a shadow, the second separator colour joins the list once, at the end.
    ME.SubmenuSeparatorHasShadow = true;
    ME.GetProjectColors(PC);
    ASSERT_EQ(PC.size(), 5u);
    EXPECT_EQ(PC.back().Color, 0xFF777777u);
}

TEST(MenuEditorModel, StyledBoxPaletteWeighsTextColoursWithTheBoxes) {
    TMenuEditor ME;
    ME.UseCSS = true;
    ME.WrapperElement->SetBackgroundColor(0xFF0000AA);
    ME.ButtonElement->SetBackgroundColor(0xFF0000AA);
    ME.MenuItemElement->SetBorderTopColor(0xFF00AA00);
    ME.SubmenuItemTextCol = 0xFF00AA00;
    ME.SubmenuItemTextHotCol = 0x1FFFFFFF;
    ME.CSSButtonFont.Color = RGBColor(0x12, 0x34, 0x56); // red in the low byte
    ME.CSSButtonHotFont.Color = RGBColor(0x12, 0x34, 0x56);
    ME.SubmenuBGCol = 0xFFABABAB; // a bitmap-mode colour: not part of a styled-box palette
    TProjectColors PC;
    ME.GetProjectColors(PC);
    // Three colours remain. The 0x1FFFFFFF hot text colour is not among them, and the font colour
    // built by RGBColor appears as 0xFF123456.
    ASSERT_EQ(PC.size(), 3u);
    EXPECT_EQ(PC[0].Color, 0xFF0000AAu);
    // The box background and the font colour tie at 8 uses, and the box colour is listed first.
    EXPECT_EQ(PC[0].TimesUsed, 8);
    EXPECT_EQ(PC[1].Color, 0xFF123456u);
    EXPECT_EQ(PC[1].TimesUsed, 8);
    EXPECT_EQ(PC[2].Color, 0xFF00AA00u);
    EXPECT_EQ(PC[2].TimesUsed, 5);
}

TEST(MenuEditorModel, GradientPalettes) {
    TMenuEditor ME;
    TProjectColorPairs PCP{{1, 2, 3}};
    ME.GetProjectGradients(PCP);
    // The stale pair is dropped and no gradient is set, so the list comes back empty.
    EXPECT_TRUE(PCP.empty());

    TCSSBlockStyle::SetLinearFillToFillSettingsEx(ME.SubmenuGradient, true, 0xFF111111, 0xFF333333, 0.5f,
                                                  0xFF222222, 0.5f, 0xFF222222);
    ME.SubmenuGradient.FillStyle = fsNone; // colours without a gradient style count for nothing
    ME.GetProjectGradients(PCP);
    EXPECT_TRUE(PCP.empty());
    ME.SubmenuGradient.FillStyle = fsHorizontal;
    ME.GetProjectGradients(PCP);
    ASSERT_EQ(PCP.size(), 1u);
    // A horizontal fill offers its two end colours as one pair.
    EXPECT_EQ(PCP[0].Color1, 0xFF111111u);
    EXPECT_EQ(PCP[0].Color2, 0xFF333333u);

    ME.UseCSS = true;
    ME.ButtonElement->SetLinearFill(true, 0xFFAA0000, 0xFF00AA00);
    ME.MenuItemElement->SetLinearFill(false, 0xFF0000AA, 0xFF000000);
    ME.MenuItemActiveElement->SetLinearFill(false, 0xFF0000AA, 0xFF000000);
    ME.GetProjectGradients(PCP);
    // In styled-box mode the submenu gradient is not listed. The item and hot item boxes share one
    // pair, which is counted twice and listed first, followed by the button's pair.
    ASSERT_EQ(PCP.size(), 2u);
    EXPECT_EQ(PCP[0].Color1, 0xFF0000AAu);
    EXPECT_EQ(PCP[0].TimesUsed, 2);
    EXPECT_EQ(PCP[1].Color1, 0xFFAA0000u);
}

TEST(MenuEditorModel, ContainerBoxLivesAsLongAsItsListHasItems) {
    TMenuEditor ME;
    const int32_t b = AddPlainButton(ME);
    TSubmenuItems& list = ME.Buttons[b].Submenu;
    for (int i = 0; i < 3; ++i)
        AppendItem(list, nullptr, b);
    // A weak pointer watches the shared box without keeping it alive.
    std::weak_ptr<TCSSBlockStyle> container = list.front()->MenuContainerElement;
    for (const auto& item : list)
        EXPECT_EQ(item->MenuContainerElement.get(), container.lock().get());
    list.erase(list.begin());
    list.erase(list.begin());
    // With two items erased, the remaining one still holds the box.
    EXPECT_FALSE(container.expired());
    list.erase(list.begin());
    // Erasing the last holder frees the box.
    EXPECT_TRUE(container.expired());
}

TEST(MenuEditorModel, ClearFreesDeepSubmenuTrees) {
    TMenuEditor ME;
    const int32_t b = AddPlainButton(ME);
    TMenuEditorSubmenuItem* parent = &AppendItem(ME.Buttons[b].Submenu, nullptr, b);
    std::weak_ptr<TCSSBlockStyle> deepest;
    // This builds fifty nested levels, each parent with an image, and deepest tracks the last
    // container box created.
    for (int depth = 0; depth < 50; ++depth) {
        parent->Img = FilledBitmap(2, 2, clBlack32);
        parent = &AppendItem(parent->Submenu, parent, -1);
        deepest = parent->MenuContainerElement;
    }
    // The deepest item has a parent item, so its ParentButton is -1.
    EXPECT_EQ(parent->ParentButton, -1);
    ME.Clear();
    // Clear frees the whole tree down to the deepest box.
    EXPECT_TRUE(deepest.expired());
}

} // namespace
} // namespace vrln
