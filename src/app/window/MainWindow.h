// TButtonMenuMain: the designer's main window. It owns the engine of the edited menu (ME), the
// engine of the button-design gallery (BS), the command actions, the recent projects and the
// temporary files, and decides what every command does to the engine. Its code is split by concern:
//   window/MainWindow.cpp         regions, start-up order, first show, closing
//   commands/CommandTable.cpp     the command table: every command defined once (Commands.h)
//   commands/CommandActions.cpp   the actions made from it, the ribbon, the context menu, states
//   commands/EditCommands.cpp     editing commands and RunCommand
//   commands/FileCommands.cpp     projects, templates, saving, recent list, drops, caption
//   commands/PublishCommands.cpp  the wizards, preview in browser, button images, website check
//   commands/PictureCommands.cpp  the picture browser and the custom button images
//   commands/TemplateCommands.cpp clicks in the template and design galleries
//   editing/DocumentController.*  the editing path the property pages change the project through
//   editing/DeferredRefresh.cpp   engine events, deferred work, command states, page visibility
//   editing/CanvasController.cpp  canvas mouse, resize gesture, selection marks, button gallery
//   editing/PreviewController.cpp the live preview's page writer and the page's calls
//   editing/AutoSave.*            the recovery copy of a modified project; FileCommands.cpp offers leftovers
#pragma once

#include "app/commands/Commands.h"
#include "app/core/Prompts.h"
#include "app/window/PropertyPanel.h"
#include "engine/MenuEditor.h"
#include "pictures/ClipartFolders.h"

#include <QMainWindow>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QSpinBox;
class QSplitter;
class QStackedWidget;

namespace vrln {
class TPreviewPages;
}

namespace vrln::app {

class TAutoSave;
class TBackstage;
struct TRecoveryFile;
class TPreviewBrowser;
class TCanvasView;
class TGalleryPanel;
class TRibbon;
class TRibbonGroup;
class TDataMain;
class TQtClipboard;
class TBadgeImage;
class TTemplateGalleries;

// A preview file or folder the engine gave up, deleted a while after its release.
struct TGarbageResource {
    QString FileName, DirName;
    qint64 Released = 0; // milliseconds of the window's clock
};

class TDocumentController;
class TButtonPanel;
class TItemPanel;
class TCornersPanel;
class TMiscPanel;
class THamburgerPanel;
class TButtonStylePanel;
class TCSSStylePanel;
class TSubmenuStylePanel;
class TMenuStylePanel;

// The width, height and "Auto Size" controls of one button size page.
struct TButtonSizeControls {
    QCheckBox* cbAutoSize = nullptr;
    QSpinBox* edWidth = nullptr;
    QSpinBox* edHeight = nullptr;
};

class TButtonMenuMain : public QMainWindow {
    Q_OBJECT
  public:
    // Builds the window and its engines in the start-up order; Prompts answers the questions
    // (the real dialogs when null).
    explicit TButtonMenuMain(TDataMain& Data, std::unique_ptr<IPrompts> Prompts = nullptr);
    ~TButtonMenuMain() override;

    // --- Engines and state -------------------------------------------------------------------
    TMenuEditor ME;
    TMenuEditor BS;
    QStringList MRUItems;
    QStringList TempFiles, TempDirs;
    std::vector<TGarbageResource> GarbageFilesDirs;
    std::vector<std::string> GoogleFonts;
    bool MustUpdateControls = false, MustUpdateButtonSize = false, MustShowButtonSize = false,
         MustShowPopup = false;
    int NewButtonSizeW = 0, NewButtonSizeH = 0;
    // A click chose a button or item: the deferred work focuses the caption field of its page, so
    // typing goes there (arrow-key navigation keeps the focus where it is).
    bool MustFocusCaption = false;
    int MustShowPopupX = 0, MustShowPopupY = 0;
    bool ResizingButton = false;
    QPoint ResizeStartPoint;
    TRect ResizeStartRect;
    TRect ResizeRect; // the selection rectangle while resizing
    int UserSelectedTabGroup = -1;
    QString LastClipboardCustomPath;
    QString CurrentFileName;
    QColor LastBackgroundColor = Qt::white;

    // --- Commands (the actions' handlers) ------------------------------------------------------
    void ActNewExecute();
    void ActOpenProjectExecute();
    void ActOpenTemplateExecute();
    // True when saved.
    bool ActSaveProjectExecute();
    bool ActSaveProjectAsExecute();
    void ActAddItemExecute();
    // Adds a button (the gallery's "Add New Button", and "Add Item" without selected items).
    void AddButton();
    void ActAddSubmenuExecute();
    void ActAddSeparatorExecute();
    void ActDeleteExecute();
    void ActDuplicateExecute();
    void ActMoveBackExecute();
    void ActMoveForwardExecute();
    void ActCopyExecute();
    void ActPasteExecute();
    void ActUndoExecute();
    void ActRedoExecute();
    void ActSelectAllExecute();
    void ActGoRightExecute();
    void ActGoLeftExecute();
    void ActGoDownExecute();
    void ActGoUpExecute();
    void ActLayoutExecute(int Index);
    void ActBackgroundColorExecute();
    void ActSizeIndicatorsExecute();
    void ActOptionsExecute();
    void ActUsersManualExecute();
    void ActCustomerSupportExecute();
    void ActAboutExecute();
    // --- Publishing (MainWindowPublish.cpp) ----------------------------------------------------
    void ActExportHTMLExecute();
    void ActInsertIntoWebPageExecute();
    void ActPreviewInBrowserExecute();
    void ActSaveButtonAsImageExecute();
    void ActCheckWebsiteExecute();
    // The "Preview in Browser" page written last (empty before the first).
    QString LastBrowserPreview;
    // Runs a command through the document controller; an unexpected error is shown and the project
    // is put back as it was. The command states are refreshed afterwards unless RefreshStates is
    // false (mouse moves).
    void RunCommand(const std::function<void()>& Command, bool RefreshStates = true);
    // Applies the gallery's selected design to the selected buttons.
    void ApplyButtonDesignFromGallery();
    // --- Pictures (MainWindowPictures.cpp) -----------------------------------------------------
    // The picture browser for an icon box: the file chosen, empty when cancelled.
    QString RunPictureBrowser();
    // "Use My Own Button Images...": the custom button images dialog, applied as one undo step.
    void RunCustomButtonImages();
    // What the picture browser remembers while the program runs.
    TClipartRunState ClipartState;

    // The editing path of ME, which the property pages change the project through.
    TDocumentController& Document() const { return *FDocument; }

    // --- Projects ----------------------------------------------------------------------------
    // The save prompt: false when the operation that asked must stop.
    bool CheckSaveChanges();
    // Opens a project as the open command does; false (with the reason shown, nothing changed) when
    // it cannot be read.
    bool OpenProjectFile(const QString& FileName);
    // Opens a template project or CSS template as a new, unnamed project.
    bool OpenTemplateFile(const QString& FileName);
    bool SaveProjectTo(const QString& FileName);
    void AddToRecent(const QString& FileName);
    // A project dropped on the window or one of its browser views: the save prompt, then it opens.
    void OpenDroppedProject(const QString& FileName);
    // Offers the unsaved work of runs that did not end cleanly ("Recover Unsaved Work"), one
    // question for each: Restore opens it, Discard deletes it.
    void OfferRecovery();
    // Opens a recovery copy as the project it was: modified, under its own file name. False (with
    // the reason shown, the copy kept) when it cannot be read.
    bool RestoreRecovered(const TRecoveryFile& File);
    // The recovery copy of this window's project.
    TAutoSave& AutoSave() const { return *FAutoSave; }
    // The folders the project and template dialogs start in (kept in the settings).
    QString LastProjectFolder, LastTemplateFolder;
    QString WindowCaption() const;
    void RefreshCaption();

    // --- Refreshing --------------------------------------------------------------------------
    void RefreshCommandStates();
    void DoDeferredWork();
    // Has the deferred work done by the next tick when a flag asks for it.
    void ScheduleDeferredWork();
    void ReloadAllPanels();

    // --- Parts the tests and panels reach ------------------------------------------------------
    // The action of a command of the table.
    QAction* Action(TCommandId Id) const;
    TCanvasView* Canvas() const { return MenuImgView; }
    // The live preview over the canvas, and the writer of its pages.
    TPreviewBrowser* Preview() const { return Chromium; }
    TPreviewPages& PreviewPages() const { return *FPreviewPages; }
    TCanvasView* ButtonGallery() const;
    TTemplateGalleries& TemplateGalleries() const { return *FTemplateGalleries; }
    TPropertyPanel* Properties() const { return PropertyPanel; }
    TRibbon* Ribbon() const { return FRibbon; }
    TBackstage* Backstage() const { return FBackstage; }
    QComboBox* LayoutCombo() const { return cbxLayout; }
    QMenu* ItemContextMenu() const { return FItemMenu; }
    const TButtonSizeControls& SizeControls(bool UseCSS) const { return UseCSS ? FCSSSize : FBitmapSize; }
    TButtonPanel* ButtonPanel() const { return FButtonPanel; }
    TItemPanel* ItemPanel() const { return FItemPanel; }
    TCornersPanel* CornersPanel() const { return FCornersPanel; }
    TMiscPanel* MiscPanel() const { return FMiscPanel; }
    THamburgerPanel* HamburgerPanel() const { return FHamburgerPanel; }
    TButtonStylePanel* ButtonStylePanel() const { return FButtonStylePanel; }
    TCSSStylePanel* CSSStylePanel() const { return FCSSStylePanel; }
    TSubmenuStylePanel* SubmenuStylePanel() const { return FSubmenuStylePanel; }
    TMenuStylePanel* MenuStylePanel() const { return FMenuStylePanel; }
    IPrompts& Prompts() { return *FPrompts; }
    const std::filesystem::path& SupportFolder() const;
    QString TemporaryFolder() const { return FTempDir.path(); }
    void ShowBackstage(bool Show);
    // Gives the focus to Preferred when it is a shown widget of the work area, else to the preview
    // or, while the preview is hidden, the canvas (window/KeyboardFocus.cpp).
    void FocusWorkArea(QWidget* Preferred = nullptr);
    bool IsBackstageShowing() const { return RibbonApplicationMenuIsShowing; }
    // Opens the item context menu at a canvas point (the preview's right click lands here too).
    void ShowItemContextMenu(QPoint GlobalPos);
    // The window clock in milliseconds (tests move it).
    std::function<qint64()> Clock;
    // Deletes the released preview entries older than five seconds.
    void DeleteGarbage();

  protected:
    void closeEvent(QCloseEvent* Event) override;
    void showEvent(QShowEvent* Event) override;
    void changeEvent(QEvent* Event) override;
    void dragEnterEvent(QDragEnterEvent* Event) override;
    void dropEvent(QDropEvent* Event) override;

  private:
    TDataMain& FData;
    std::unique_ptr<IPrompts> FPrompts;
    std::unique_ptr<TDocumentController> FDocument;
    std::unique_ptr<TAutoSave> FAutoSave;
    QTemporaryDir FTempDir;
    std::unique_ptr<TQtClipboard> FClipboard;
    std::unique_ptr<TBadgeImage> CSSBadge;
    std::array<TBitmap32, 3> FArrowGlyphs;

    // Regions.
    TRibbon* FRibbon = nullptr;
    TBackstage* FBackstage = nullptr;
    QStackedWidget* FCentralStack = nullptr;
    QSplitter* FSplitter = nullptr;
    TGalleryPanel* FGalleries = nullptr;
    TCanvasView* MenuImgView = nullptr;
    TPreviewBrowser* Chromium = nullptr;
    std::unique_ptr<TPreviewPages> FPreviewPages;
    std::unique_ptr<TTemplateGalleries> FTemplateGalleries;
    TPropertyPanel* PropertyPanel = nullptr;
    QComboBox* cbxLayout = nullptr;
    QLabel* lbLayout = nullptr;
    QMenu* FItemMenu = nullptr;
    TButtonSizeControls FBitmapSize, FCSSSize;
    TButtonPanel* FButtonPanel = nullptr;
    TItemPanel* FItemPanel = nullptr;
    TCornersPanel* FCornersPanel = nullptr;
    TMiscPanel* FMiscPanel = nullptr;
    THamburgerPanel* FHamburgerPanel = nullptr;
    TButtonStylePanel* FButtonStylePanel = nullptr;
    TCSSStylePanel* FCSSStylePanel = nullptr;
    TSubmenuStylePanel* FSubmenuStylePanel = nullptr;
    TMenuStylePanel* FMenuStylePanel = nullptr;
    bool RibbonApplicationMenuIsShowing = false;
    bool RibbonTabGroupsWereVisible = true;
    struct TRibbonGroups {
        TRibbonGroup *Edit, *Items, *Menu, *Tools, *Publish, *Help;
        int HomeTab, PublishTab, HelpTab;
    } FGroups{};

    // Timers.
    QTimer TimerMustUpdateControls, SelectionTimer, GarbageDeleterTimer, FormJustShowedTimer, AnimationTimer;
    bool FShownOnce = false;
    bool FWorkAreaSized = false;
    int FMarchingOffset = 0;
    bool FClosing = false;

    // Tab visits the regions in reading order: the ribbon, the galleries, the preview and canvas,
    // the property pages, then the backstage (window/KeyboardFocus.cpp).
    void ArrangeTabOrder();
    // Start-up pieces (MainWindow.cpp).
    void BuildRegions();
    void BuildSizeControls(TButtonSizeControls& C, QWidget* Page);
    void CreateEngines();
    void ApplySavedSettings();
    void SaveSettings();
    void Retranslate();
    void FirstShow();
    // Gives the property pages and the galleries the width they need, the first time they show.
    void SizeWorkArea();
    void DeleteTemporaryFiles();
    // Actions and ribbon, made from the command table (commands/CommandActions.cpp).
    std::array<QAction*, CommandCount> FActions{};
    void CreateActions();
    void BuildRibbon();
    void RetranslateActions();
    // Sets every action's enabled state from its command's rule, or one action's.
    void ApplyEnabledRules();
    void ApplyEnabledRule(TCommandId Id);
    // Canvas mouse (MainWindowCanvas.cpp).
    void ConnectCanvas();
    void CanvasMouseMove(QPoint P, Qt::KeyboardModifiers Modifiers);
    void CanvasMouseDown(QPoint P, Qt::MouseButton Button, Qt::KeyboardModifiers Modifiers);
    void CanvasMouseUp(QPoint P, Qt::MouseButton Button, Qt::KeyboardModifiers Modifiers);
    void CanvasEscape();
    void PaintSelectionMarks(QPainter& Painter);
    void ShowSizeInControls(int Width, int Height, bool UncheckAutoSize);
    void ApplySizeToSelectedButtons(int Width, int Height);
    // TypedInto: the width or height spin box typed into, null for "Auto Size".
    void OnSizeControlsEdited(bool UseCSS, const QObject* TypedInto);
    void ConnectButtonGallery();
    // Template galleries (MainWindowTemplates.cpp).
    void CreateTemplateGalleries();
    void ApplyCSSTemplateFromGallery(const QString& FileName);
    void ApplySubmenuDesignFromGallery(const TMenuEditor& Design);
    void OpenTemplateFromNewPage(const QString& FileName);
    // Files (MainWindowFiles.cpp).
    // Both throw with the reason when the file cannot be read, leaving the project as it was.
    void LoadOpenedProject(const QString& FileName, bool MakeCurrent);
    void LoadTemplate(const QString& FileName);
    void ChooseGalleryByMode();
    void RefreshRecentList();
    void InstallDefaultArrows();
    // The document controller and the window's part of its commands (EditCommands.cpp).
    void CreateDocumentController();
    // What the button pages show (except caption, link and hint) as a change to a button's
    // properties, for a new button; none while the pages have shown no button.
    std::function<void(TButtonProperties&)> ButtonPagesProperties() const;
    // Refresh (MainWindowRefresh.cpp).
    void ConnectEngineEvents();
    void ConnectPreview();
    void ReloadButtonPages();
    void FocusCaptionField();
    void RefreshMoveActionIcons();
};

} // namespace vrln::app
