// TMenuEditor: the engine that holds one menu project (buttons, the submenu tree, every style setting)
// and does everything to it that is not a window concern. MenuEditor.cpp holds the model and its life
// cycle; image generation, layout, drawing, editing and animation live in files of their own.
#pragma once

#include "engine/EngineInterfaces.h"
#include "engine/MenuEditorTypes.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vrln {

// The 36 characters project ids are drawn from.
inline constexpr char ProjectIDAlphabet[] = "1234567890qwertyuiopasdfghjklzxcvbnm";
// A new four-character project id, each character drawn uniformly from ProjectIDAlphabet.
std::string MakeProjectID();

// The script that tells the preview page that nothing is selected (the flag: not set by a click
// in the page).
inline constexpr char EmptySelectionScript[] =
    "try{if(VRLNMenu)VRLNMenu.setSelection([], [], false);}catch(e){}";

// A stored guideline position that means "at the menu's edge".
constexpr int32_t GuidelineAtEdge = -9999;

// Where a button's caption block and its stuck icon go inside an area. TextX is the block's left
// edge, or its right edge when RightAligned.
struct TCaptionPlacement {
    int32_t TextX = 0, TextY = 0;
    bool Centered = false, RightAligned = false;
    int32_t IconX = 0, IconY = 0;
};

// The size of a caption block: (0, 0, widest line, lines x line height) in Font; empty for no lines.
TRect MeasureCaptionBlock(const TFont& Font, std::string_view Caption);

// A selection by position, which survives reopening the project from text: the selected button
// indexes, or each selected item as its button's index followed by its index in each list down to
// it.
struct TUndoSelection {
    std::vector<int32_t> Buttons;
    std::vector<std::vector<int32_t>> Items;
    friend bool operator==(const TUndoSelection&, const TUndoSelection&) = default;
};

class TMenuEditor {
  public:
    TMenuEditor();
    TMenuEditor(const TMenuEditor&) = delete;
    TMenuEditor& operator=(const TMenuEditor&) = delete;
    // Frees everything the engine owns; the borrowed canvas, view, browser and badge are not touched.
    virtual ~TMenuEditor();

    // --- Project life cycle -------------------------------------------------------------------
    // Empties the project name and the remembered image subfolder and draws a new ProjectID.
    void NewProject();
    // Removes every button with its submenus, resets hover, open menu and both selections, forgets the
    // custom arrows and, when a view is attached, fits the canvas to the view's viewport.
    void Clear();
    // The state a fresh project starts from before a template supplies its buttons: Clear, NewProject
    // and the default styles of a new project.
    void ApplyNewProjectDefaults();
    // Attaches (or, with null, detaches) the preview browser and the writer of its pages; both
    // borrowed. Without a page writer the browser only hears of selection changes.
    void SetChromium(IPreviewBrowser* C, IPreviewPages* Pages = nullptr) {
        Chromium = C;
        PreviewPages = C ? Pages : nullptr;
    }
    // Regenerates and reloads the preview page when a browser with a main frame and a page writer
    // are attached.
    void DrawToChromium();

    // --- Buttons ------------------------------------------------------------------------------
    // Appends a button at the layout cursor and returns its index. The design bitmaps (any may be
    // null) become the button's; the edge sizes hold for all three states; the offsets are the
    // caption offsets of the normal, mouse-over and pushed states.
    // A reader that regenerates and lays out every button once all are read (RegenerateButtonBitmaps)
    // passes TNewButtonImages::Later: the button is appended without images or a place of its own.
    enum class TNewButtonImages { Build, Later };
    int32_t AddNewButton(std::unique_ptr<TBitmap32> Normal, std::unique_ptr<TBitmap32> MouseOver,
                         std::unique_ptr<TBitmap32> MouseDown, int32_t ex1, int32_t ey1, int32_t ex2,
                         int32_t ey2, const std::string& ACaption, int32_t OfsX1, int32_t OfsY1,
                         int32_t OfsX2, int32_t OfsY2, int32_t OfsX3, int32_t OfsY3,
                         TNewButtonImages Images = TNewButtonImages::Build);
    // Appends an independent copy of button n (without its submenu) and returns its index; -1 and no
    // change for a bad index.
    int32_t DuplicateButton(int32_t n) { return AddButtonCopy(*this, n); }
    // Appends an independent copy of button n of Source (this engine or another one), without its
    // submenu, with its images built; returns its index, or -1 and no change for a bad index.
    int32_t AddButtonCopy(const TMenuEditor& Source, int32_t n);
    int32_t ButtonCount() const { return static_cast<int32_t>(Buttons.size()); }
    bool IsButtonIndexValid(int32_t i) const { return i >= 0 && i < ButtonCount(); }
    bool ButtonHasSubmenu(int32_t i) const { return IsButtonIndexValid(i) && !Buttons[i].Submenu.empty(); }

    // --- Button images (MenuEditorImages.cpp) ---------------------------------------------------
    // Whether button i shows a submenu arrow, its arrow width, and the menu's arrow column width.
    bool ButtonNeedsArrow(int32_t i) const;
    int32_t GetButtonArrowWidth(int32_t i) const;
    int32_t GetArrowColumnWidth() const;
    // Recomputes the size and the icon, caption and arrow areas of every button.
    void MeasureAllButtons();
    // Where button i's caption and stuck icon go inside Area when measured in Font.
    TCaptionPlacement GetCaptionPlacement(int32_t i, const TSizeRect& Area, const TFont& Font) const;
    // Edge-scales B to Width x Height keeping EX1, EY1, EX2, EY2 border pixels unstretched. Edges are
    // clamped to the source; a null source gives a transparent image.
    static std::unique_ptr<TBitmap32> GenerateButton(const TBitmap32* B, int32_t EX1, int32_t EY1,
                                                     int32_t EX2, int32_t EY2, int32_t Width, int32_t Height);
    // Rebuilds the three state images of button i from the current measurements.
    void GenerateButtonBitmaps(int32_t i, bool DrawFaces, bool UseHSL, bool DrawCSSText, bool AllowCrude);
    // Measures and regenerates every button (with their faces drawn when DrawFaces, each state's hue,
    // saturation and lightness applied when UseHSL), then (unless JustRegenerate) lays the menu out again.
    struct TRegenerateOptions {
        bool DrawFaces, UseHSL, JustRegenerate;
    };
    void RegenerateButtonBitmaps(const TRegenerateOptions& Options);
    void ClearAllCaches();
    void GetButtonBitmaps(int32_t i, TBitmap32*& NormalB, TBitmap32*& MoveB, TBitmap32*& DownB, int32_t& ex1,
                          int32_t& ey1, int32_t& ex2, int32_t& ey2, int32_t& OfsX1, int32_t& OfsY1,
                          int32_t& OfsX2, int32_t& OfsY2, int32_t& OfsX3, int32_t& OfsY3) const;
    void GetButtonBitmapEdgeSizes(int32_t i, int32_t& ex1, int32_t& ey1, int32_t& ex2, int32_t& ey2) const;
    void GetButtonGeneratedBitmaps(int32_t i, TBitmap32*& NormalB, TBitmap32*& MoveB,
                                   TBitmap32*& DownB) const;
    // Gives button i a new design. The old design bitmaps are returned to the caller unless
    // FreeOldButtons, in which case they are freed and nothing is returned.
    TPerState<std::unique_ptr<TBitmap32>>
    SetButtonBitmaps(int32_t i, std::unique_ptr<TBitmap32> NormalB, std::unique_ptr<TBitmap32> MoveB,
                     std::unique_ptr<TBitmap32> DownB, int32_t ex1, int32_t ey1, int32_t ex2, int32_t ey2,
                     bool FreeOldButtons, int32_t OfsX1, int32_t OfsY1, int32_t OfsX2, int32_t OfsY2,
                     int32_t OfsX3, int32_t OfsY3, bool CanDraw);
    void SetButtonDimensions(int32_t i, bool FixedSize, int32_t FixedWidth, int32_t FixedHeight);
    void SetSelButtonFixedSize(int32_t Width, int32_t Height);
    void GetButtonHSL(int32_t i, TButtonState State, int32_t& H, int32_t& S, int32_t& L,
                      bool& MustGrayscale) const;
    void SetButtonHSL(int32_t i, TButtonState State, int32_t H, int32_t S, int32_t L, bool MustGrayscale);

    // --- Layout (MenuEditorLayout.cpp) ----------------------------------------------------------
    // Recomputes every button's X, Y, X2, Y2 and the provisional place of each first submenu item.
    // CloseItems closes the open submenu; CanDraw redraws afterwards.
    struct TRearrangeOptions {
        bool CloseItems, CanDraw;
    };
    void RearrangeButtons(const TRearrangeOptions& Options);
    // The owner calls this when the view was resized.
    void Resized() { RearrangeButtons({.CloseItems = false, .CanDraw = true}); }
    // (largest X2 + 1, largest Y2 + 1) over all buttons; (0, 0) without buttons.
    TPoint GetMenuExtent() const;
    // The extent minus the smallest X and the smallest Y.
    TPoint GetMenuBoundsSize() const;
    // The size the guidelines snap to: the wrapper's outer size in styled-box mode, else the sum of
    // the button images along the menu plus the spacing between them, and the largest across.
    TPoint GetMenuNaturalSize() const;
    // Moves a guideline; within 4 pixels of the natural size it snaps there and is stored as
    // GuidelineAtEdge so that it follows later size changes.
    void SetGuideLineVertPos(int32_t v);
    void SetGuideLineHorizPos(int32_t v);
    // Stores a guideline position as given, without clamping or snapping.
    void SetGuideLineNoCheck(bool SetVertical, int32_t Pos);

    // --- Drawing (MenuEditorDrawing.cpp) --------------------------------------------------------
    // Draws the whole menu into AreaB; AllowRecursion lets a draw that enlarged the canvas run once more.
    void DrawButtons(bool AllowRecursion);
    // Hover bookkeeping (MenuEditorAnimation.cpp), run by DrawButtons before anything is painted:
    // notes which buttons and shown items are about to be drawn hot, starts their hover fades up or
    // down and clears the cached box images a change of look makes stale. Painting only reads it.
    // TrackButtonHover answers whether the wrapper's cached image is stale.
    void TrackHoverChanges();
    bool TrackButtonHover(TMenuEditorButton& B, bool Hot, bool NoGradient);
    void TrackItemHover(TMenuEditorSubmenuItem& I, bool Hot, bool ItemsFade);
    // Whether a button's face shows its hot look now (styled-box mode), whether its normal and hot
    // boxes are flat (so its hover fades), and whether a submenu item is drawn hot; the painting
    // and the hover bookkeeping share these rules.
    bool IsButtonDrawnHot(const TMenuEditorButton& B) const;
    bool ButtonBoxesAreFlat(const TMenuEditorButton& B) const;
    bool IsItemDrawnHot(const TMenuEditorSubmenuItem& I) const;
    // Whether the submenu item boxes are flat, so that an item's hover fades; whether item I is
    // drawn mid-fade.
    bool SubmenuItemsCanFade() const;
    bool IsItemFading(const TMenuEditorSubmenuItem& I) const;
    // Where the guidelines stand on a canvas of this size (MenuEditorMouse.cpp): at the menu's
    // natural edge or where the user dragged them; the drawn positions are kept for the mouse.
    // DrawButtons places them once the canvas has its size; painting them only reads them.
    void PlaceGuidelines(int32_t CanvasWidth, int32_t CanvasHeight);
    // Installs the default item arrows in three sizes, recoloured to Color and ColorHot; Reverse
    // mirrors them to point left.
    void SetDefaultSubmenuArrows(const TBitmap32& B1, const TBitmap32& B2, const TBitmap32& B3,
                                 TColor32 Color, TColor32 ColorHot, bool Reverse);
    // Recolours the default item arrows with the item text colours, keeping their orientation.
    void SubmenuArrowsChanged();
    // Renders a submenu list and every list nested below it once, depth first (each list before the
    // submenus of its items), and discards the images: this brings every list and item box up to
    // date for code generation. The items' canvas rectangles are left as they were.
    void RenderSubmenuTree(TSubmenuItems& Items);
    TColor32 GetSubmenuSeparatorReccomendedColor() const;
    TColor32 GetSubmenuSeparatorReccomendedShadowColor() const;
    bool CanHoverFadeMenuButtonsOrItems() const;

    // --- Submenu items (MenuEditorEditing.cpp) --------------------------------------------------
    // Appends an item to button i's submenu (creating the list and its shared box); null for a bad index.
    TMenuEditorSubmenuItem* AddButtonSubmenuItem(int32_t i, const std::string& Caption);
    // Appends an item to Item's nested submenu, creating it with a new list box when absent. Null
    // when Item is null or already at MaxSubmenuLevels (LastEditError says why).
    TMenuEditorSubmenuItem* AddSubmenuSubmenuItem(TMenuEditorSubmenuItem* Item, const std::string& Caption);
    // The level of Item: 1 for the items of a button's submenu, one more per nested submenu.
    static int32_t GetSubmenuItemLevel(const TMenuEditorSubmenuItem& Item);
    // Whether Item may have items nested below it (it lies above MaxSubmenuLevels).
    static bool CanAddSubmenuSubmenuItem(const TMenuEditorSubmenuItem* Item);
    // Inserts a new item directly after Item in its list; null when Item is null.
    TMenuEditorSubmenuItem* AddSubmenuItem(TMenuEditorSubmenuItem* Item, const std::string& Caption);
    // Inserts a separator after Item.
    TMenuEditorSubmenuItem* AddSubmenuSeparator(TMenuEditorSubmenuItem* Item);
    // Inserts a copy of Item (caption, link, hint, target, icon; not its submenu) after it.
    TMenuEditorSubmenuItem* DuplicateSubmenuItem(TMenuEditorSubmenuItem* Item);
    // Dest takes over Source's caption, link, hint, target, icon (copied) and separator flag; with
    // Deep it also re-creates Source's nested submenu under itself, item by item.
    void CopySubmenuItemFrom(TMenuEditorSubmenuItem* Dest, const TMenuEditorSubmenuItem& Source, bool Deep);
    // The list (button submenu or nested submenu) that holds Item.
    TSubmenuItems& GetItemSiblings(const TMenuEditorSubmenuItem& Item);
    // Selection sets: refused while the other kind is selected, for members, and (items) for
    // non-siblings of the first selected item. True when added.
    bool AddButtonToSelection(int32_t i);
    bool AddItemToSelection(TMenuEditorSubmenuItem* Item);

    // --- Selection, navigation and the mouse (MenuEditorSelection.cpp, MenuEditorMouse.cpp) --------
    // Selects button i alone, opening its submenu with its appearance effect; with Scroll and a view,
    // scrolls the view to it.
    void SelectSingleButton(int32_t i, bool Scroll);
    void SelectSingleSubmenuItem(TMenuEditorSubmenuItem* Sub, bool Scroll);
    // Every button, or every item of the list that holds the first selected item.
    void SelectAll();
    // Arrow-key navigation.
    void SelectLeft();
    void SelectRight();
    void SelectUp();
    void SelectDown();
    // Ctrl: toggles a member. Shift: extends the selection to the target.
    void ToggleButtonSelection(int32_t i);
    void ExtendButtonSelection(int32_t h);
    void ToggleItemSelection(TMenuEditorSubmenuItem* Item);
    void ExtendItemSelection(TMenuEditorSubmenuItem* Item);
    // Empties both selections (SelectionChanged, preview told).
    void ClearSelection();
    // Hit testing: the button under (X, Y) or -1; the item under it (open lists only) or null.
    int32_t GetButtonAt(int32_t X, int32_t Y) const;
    TMenuEditorSubmenuItem* GetSubmenuItemAt(int32_t X, int32_t Y) const;
    // Hover tracking, left and right clicks (canvas pixels).
    void SetMousePos(int32_t X, int32_t Y);
    void ClickMouse(int32_t X, int32_t Y, bool Down, TShiftState Shift);
    void RightClickMouse(int32_t X, int32_t Y, bool Down, TShiftState Shift);
    // Whether (X, Y) lies on the resize handle of the single resizable selection rectangle.
    bool IsOnResizeHandle(int32_t X, int32_t Y) const;
    // Submenus.
    void SetActiveSubmenuItem(TMenuEditorSubmenuItem* SubItem);
    void OpenButtonSubmenuInstantly(int32_t i);
    void OpenButtonSubmenu(int32_t i); // with its appearance effect
    void OpenItemSubmenu(TMenuEditorSubmenuItem* Item, bool Instantly);
    // Closes every list of the tree except the one headed by Except (and its subtree).
    void CloseSubmenus(TSubmenuItems& Items, const TMenuEditorSubmenuItem* Except);
    // Element ids of the preview page ("item_2", "item_2_1_3", "hamitem_…").
    int32_t GetButtonIndexFromId(const std::string& Id) const;
    TMenuEditorSubmenuItem* GetSubmenuItemFromId(const std::string& Id) const;
    std::string GetSubmenuItemId(const TMenuEditorSubmenuItem& Item, bool Hamburger) const;
    // Commands from the preview page.
    void SelectById(const std::string& Id, bool IsShiftKey, bool IsCtrlKey, bool IsAltKey);
    void OpenSubmenuById(const std::string& Id);
    void CloseSubmenuById(const std::string& Id);
    // The selected buttons' and items' element ids as quoted, comma-separated script text, each with
    // its collapsed-menu twin ("\"item_2\", \"hamitem_2\"").
    std::string GetSelectedButtonIds() const;
    std::string GetSelectedItemIds() const;
    // Tells the preview page the current selection; ByClick when a plain click in the page set it.
    void TellPreviewSelection(bool ByClick);

    // --- Tree editing, properties and undo (MenuEditorEditing.cpp, MenuEditorProperties.cpp,
    //     MenuEditorUndo.cpp) ----------------------------------------------------------------------
    void SetSubmenuImage(TMenuEditorSubmenuItem* Item, const TBitmap32* Img, bool MakeTransparent);
    void RemoveSelectedButtons();
    void RemoveSelectedSubmenuItems();
    bool CanMoveSelectedBtns(bool DirUp) const;
    void MoveSelectedBtns(bool DirUp);
    bool CanMoveSelectedMenuItems(bool DirUp) const;
    void MoveSelectedMenuItems(bool DirUp);
    void GetButtonProperties(int32_t i, TButtonProperties& P) const;
    void SetButtonProperties(int32_t i, const TButtonProperties& P);
    void GetButtonAnimationEffects(int32_t i, TButtonAnimationEffect& NormalAnimation,
                                   TButtonAnimationEffect& OverAnimation,
                                   TButtonAnimationEffect& DownAnimation) const;
    void ForceButtonState(int32_t f, TButtonState State);
    void CreateUndoSnapshot();
    // The selection as positions (button indexes, item paths), and selecting it again in the
    // project as it is now; a position that no longer exists is left out.
    TUndoSelection SelectionPositions() const;
    void SelectPositions(const TUndoSelection& Selection);
    void Undo();
    void Redo();
    bool CanUndo() const;
    bool CanRedo() const;

    // --- Animation and transitions (MenuEditorAnimation.cpp) -------------------------------------
    // Rebuilds the three animation images of button i from its generated images.
    void GenerateAnimationImages(int32_t i);
    // Advances every running button animation by 25 ms; redraws when a frame changed.
    void DrawAnimations();
    void IncreaseTransitionStep();
    void IncreaseHoverFadeStep();

    // --- Project files and clipboard (MenuEditorProjectFile.cpp, MenuEditorClipboard.cpp) -------
    // Writes the project: with a file name a compressed document (the file is replaced only when
    // complete), with an empty name the document text into LastXML. False on any failure, with the
    // reason in LastFileError; never throws.
    bool SaveToFile(const std::string& FileName);
    // Reads a project from the file (compressed or plain) or, with an empty name, from LastXML, and
    // rebuilds the engine from it with lengths multiplied by Scale. The document is read completely
    // before the current project is touched: on failure the project stays as it was, the answer is
    // false and LastFileError says why. Never throws.
    bool OpenFromFile(const std::string& FileName, double Scale);
    // The encoded image text of B (Base32 of width, height and pixels); empty for no image.
    static std::string BitmapToString(const TBitmap32* B);
    // Decodes s into B; empty or malformed text gives no image. Scale above 1 enlarges it.
    static void StringToBitmap(std::unique_ptr<TBitmap32>& B, std::string_view s, double Scale);
    void CopySelected();
    bool CanPaste() const;
    void Paste();
    std::string LastFileError;
    // Why the last editing operation that answered null or false refused.
    std::string LastEditError;
    IClipboardText* Clipboard = nullptr; // borrowed

    // --- CSS templates (MenuEditorCSSTemplate.cpp) ------------------------------------------------
    // The template text of the styled boxes; with a file name also writes the compressed file.
    std::string ExportCSSTemplate(const std::string& filename);
    // Applies a template read from the named file, or from the text itself when
    // load_from_string_content. Throws on an unreadable file or damaged compressed data.
    void ImportCSSTemplate(const std::string& filename_or_content, bool load_from_string_content,
                           double Scale);
    // Applies the template file and builds the three-button sample menu.
    void MakeSampleProjectFromCSSTempate(const std::string& FileName, double Scale);
    void FixCSSBackgrounds();
    void CSSResetButtonFont();

    // --- Read-once change flags ---------------------------------------------------------------
    bool HasSelectionChanged();
    bool HasButtonPropertiesChanged();

    // --- Palettes of the colours in use, heaviest first ----------------------------------------
    void GetProjectColors(TProjectColors& PC) const;
    void GetProjectGradients(TProjectColorPairs& PCP) const;

    // --- Properties ---------------------------------------------------------------------------
    TButtonMenuAlign MenuAlign() const { return FMenuAlign; }
    void SetMenuAlign(TButtonMenuAlign Value) { FMenuAlign = Value; }
    int32_t GuideLineVertPos() const { return FGuidelineVertPos; }
    int32_t GuideLineHorizPos() const { return FGuideLineHorizPos; }

    // ===== Fields (all public, in their traditional order) ====================================
    // Buttons, hover and selection.
    std::vector<TMenuEditorButton> Buttons;
    int32_t NextBtnX = 0, NextBtnY = 0; // where the next appended button goes
    int32_t HoveredBtn = -1;
    int32_t OpenMenuBtn = -1;
    TMenuEditorSubmenuItem* ActiveSubmenuItem = nullptr;
    TMenuEditorSubmenuItem* HoveredSubmenuItem = nullptr;
    bool SelectionChanged = false;
    bool ButtonPropertiesChanged = false;
    std::string LastXML;
    std::vector<std::string> UndoItems;
    int32_t UndoPos = -1;
    // The selection that goes with each entry of UndoItems (same index): undo and redo select again
    // what was selected in the state they bring back.
    std::vector<TUndoSelection> UndoSelections;
    // Counts the changes of the undo history (snapshots, undos, redos): an owner that merges a
    // stretch of edits into one step sees from it whether anything came in between.
    uint64_t UndoHistoryVersion = 0;
    std::array<int32_t, 3> LastIDs{}; // element id counters of code generation
    bool InFadeProgress = false, InTransitionProgress = false, InHoverFadeProgress = false;
    TButtonMenuAlign FMenuAlign = bmaLeft;
    bool ExportAsUTF8 = false;
    TColor32 LastSubmenuSeparatorDrawColor = 0, LastSubmenuSeparatorShadowColor = 0;

    // Guidelines.
    // Value of GuideLineDrawVert when no vertical guideline is drawn.
    static constexpr int32_t NoVerticalGuideline = -100;
    int32_t GuideLineDrawVert = 0, GuideLineDrawHoriz = 0;
    int32_t GuidelineVert = GuidelineAtEdge, GuideLineHoriz = GuidelineAtEdge;
    int32_t FGuidelineVertPos = 0, FGuideLineHorizPos = 0;
    int32_t GuideSnapX = 0, GuideSnapY = 0;

    // Surfaces, identity and events. Chromium, AreaB, ImageView and CSSBadge are borrowed.
    IPreviewBrowser* Chromium = nullptr;
    IPreviewPages* PreviewPages = nullptr;
    std::string ProjectName, ProjectID;
    // The language of the captions, written as the published page's lang (a BCP 47 tag).
    std::string Lang = "en";
    TBitmap32* AreaB = nullptr;
    IImageView* ImageView = nullptr;
    TNotifyEvent OnDraw;
    TNotifyEvent OnSelectionChanged;
    TNotifyEvent OnButtonSizeChanged;
    TButtonSizeBeingChangedEvent OnButtonSizeBeingChanged;
    TTempFileEvent OnTempFileCreated, OnTempFileReleased;

    // Submenu appearance in bitmap-design mode.
    int32_t SubmenuPadding = 2, SubmenuBorder = 1;
    TColor32 SubmenuBorderCol = 0xFF7F7F7F, SubmenuBGCol = 0xFFFFFFFF;
    TFillSettings SubmenuGradient;
    int32_t SubmenuItemPadding = 3, SubmenuItemBorder = 1;
    TColor32 SubmenuItemBorderCol = 0xFFFFFFFF, SubmenuItemBGCol = 0xFFFFFFFF;
    TColor32 SubmenuItemBorderHotCol = 0xFFBFD2D8, SubmenuItemBGHotCol = 0xFFD7EDF3;
    TColor32 SubmenuItemTextCol = 0xFF000000, SubmenuItemTextHotCol = 0xFF000000; // both modes
    TColor32 SubmenuSeparatorColor1 = clNone, SubmenuSeparatorColor2 = clNone;    // clNone: automatic
    bool SubmenuSeparatorHasShadow = false;
    int32_t SubmenuItemSeparateHeight = 0;
    TFillSettings SubmenuItemGradient, SubmenuItemHotGradient;
    TFont ItemFont, ItemHotFont;
    std::string ItemFontNameList, ItemHotFontNameList;

    // Project-level styled-box settings.
    TFont CSSButtonFont, CSSButtonHotFont;
    std::string CSSButtonFontNameList, CSSButtonHotFontNameList;
    int32_t MenuItemLineHeight = 0;
    TCornerRoundingEffect WrapperCornerRoundingEffect = creUnset;
    int32_t WrapperCornerRadius = 0;
    TCornerRoundingEffect ButtonCornerRoundingEffect = creUnset;
    int32_t ButtonCornerRadius = 0;
    TCornerRoundingEffect MenuCornerRoundingEffect = creUnset;
    int32_t MenuCornerRadius = 0;
    TCornerRoundingEffect MenuItemCornerRoundingEffect = creUnset;
    int32_t MenuItemCornerRadius = 0;
    bool ButtonFlatJoinWithSubmenu = false;
    TCSSShadowEffect ButtonCSSEffect = bceNone, ButtonHotCSSEffect = bceNone, WrapperCSSEffect = bceNone;

    // Layout, arrows and canvas.
    bool Vertical = false;
    std::unique_ptr<TBitmap32> ArrowB; // custom item arrow; null = the default arrows
    bool UseSubArrow = true;
    std::unique_ptr<TBitmap32> ButArrowB; // custom button arrow; null = a drawn triangle
    bool UseButArrow = true;
    int32_t ButtonSeparateWidth = 0, ButtonSeparateHeight = 0; // always written together
    std::vector<int32_t> SelectedBtns;
    std::vector<TMenuEditorSubmenuItem*> SelectedItems; // siblings of one list, in selection order
    TColor32 BackgroundColor = clWhite32;
    bool WrapButtons = false;
    bool AllSubmenusAlwaysOpen = false;
    int32_t LastSubmenuRight = 0, LastSubmenuBottom = 0;
    bool PreventClearingAll = false;
    TRect CleaningRect{-1, -1, -1, -1};
    bool Modified = false;
    int32_t LeftPadding = 0, TopPadding = 0;
    std::vector<std::string> GeneratedFiles;
    bool UseUndo = false;
    // The undo steps kept (at least one); the designer window sets its own from the settings.
    int32_t UndoLevels = 10;
    int32_t TransparencyLevel = 0; // percent; outside 1..99 means opaque
    TMenuShowEffect MenuShowEffect = mseNone;
    TCSSShadowEffect MenuShadowEffect = bceNone;
    bool MenuItemsFadeOnMouseOver = false;
    bool WrapperFullWidth = false;
    std::vector<TRect> SelRects;
    bool IsResizableSelRect = false;
    bool UseCustomSelRect = false;
    bool SingleButtonSelection = false;
    std::string LastSaveHTMLPath, LastSaveImagesFolderPath, LastSaveImagesSubdirectoryName;
    std::array<TBitmap32, 3> DefaultSubmenuArrowB, DefaultSubmenuArrowBHot; // three sizes each
    std::unique_ptr<TCSSBlockStyle> WrapperElement; // working copy, rebuilt at every draw
    std::unique_ptr<TCSSBlockStyle> WrapperElementTemplateDefault;
    std::unique_ptr<TCSSBlockStyle> ButtonElement, ButtonActiveElement;
    std::unique_ptr<TCSSBlockStyle> MenuElement;
    std::unique_ptr<TCSSBlockStyle> MenuItemElement, MenuItemActiveElement;
    bool UseCSS = false;
    IBadgeImage* CSSBadge = nullptr;
    bool GuideLinesVisible = false;
    bool MovingVerticalGuideline = false, MovingHorizontalGuideline = false;
    TPoint MovingGuidelineStartPoint, MovingGuidelineStartPos;
    std::vector<std::string> GoogleFonts;
    std::string TempDir;
    int32_t TmpCnt = 0;
    std::string LastChromeDir, LastCreatedPreviewTempFile, LastCreatedPreviewTempDir;
    bool HamburgerEnabled = false;
    int32_t HamburgerScreenWidth = 0; // -1 = automatic
    bool HamburgerBelowButton = false;

  private:
    // Measures the buttons and builds the images of button i after it was added or duplicated.
    void PrepareNewButtonImages(int32_t i);
    // Lays the buttons out again after their images were regenerated, without closing submenus.
    void RearrangeAfterRegeneration();
    void GenerateBitmapDesignImages(int32_t i, bool DrawFaces);
    void GenerateStyledBoxImages(int32_t i, bool DrawFaces, bool DrawCSSText, bool AllowCrude);
    // Puts button i at the layout cursor's result and moves the cursor past it.
    void PlaceAtLayoutCursor(TMenuEditorButton& B);
    // Draws the lists of every shown submenu onto the canvas; true when the canvas had to grow.
    bool DrawOpenSubmenus();
    void RecolorDefaultArrows(TColor32 Color, TColor32 ColorHot);
    // Selection and submenu bookkeeping shared by the selection and mouse code: drops hover, open
    // and selected button indexes past the last button; empties both selections and selects only
    // the button or item, telling the preview (ByClick: set by a plain click); closes the open
    // button's submenu tree and marks it closed.
    void ForgetStaleIndexes();
    void SelectOnlyButton(int32_t i, bool ByClick);
    void SelectOnlyItem(TMenuEditorSubmenuItem* Item, bool ByClick);
    void CloseOpenButtonSubmenu();

    // The phases of DrawButtons: the wrapper sized to the menu (answers the face size, and in Shift
    // how far a right-aligned vertical menu moves), the canvas grown and cleared, the guidelines,
    // one button's face, and the selection marks.
    // The shadow and mask layers the button boxes share while the buttons are drawn, with their
    // dirty rectangles. They are canvas-sized and kept between redraws: each redraw clears only
    // what the last one drew into them.
    struct TFaceLayers {
        TBitmap32 Shadow, Mask;
        TRect MaskBounds = UnsetLayerBounds, ShadowBounds = UnsetLayerBounds;
        bool InUse = false;
    };
    TFaceLayers FaceLayers;
    void PrepareFaceLayers(int32_t Width, int32_t Height, bool InUse);
    TPoint SizeWrapperToMenu(int32_t& Shift);
    void PrepareCanvas(TBitmap32& Canvas, TPoint Menu);
    void DrawGuidelines(TBitmap32& Canvas) const;
    void DrawButtonFace(TMenuEditorButton& B, TBitmap32& Face, TFaceLayers& Layers, int32_t Shift);
    // The image a button's face shows now (null when it has none) and whether that is its hot look.
    struct TFaceChoice {
        const TBitmap32* Image;
        bool Hot;
    };
    TFaceChoice ChooseFaceImage(const TMenuEditorButton& B) const;
    void DrawSelectionMarks(TBitmap32& Canvas);
};

} // namespace vrln
