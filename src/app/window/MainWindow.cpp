// The main window's regions, start-up in its fixed order, the first show, and closing.
#include "app/window/MainWindow.h"

#include "app/browser/PreviewBrowser.h"
#include "app/commands/UndoRedoKeys.h"
#include "app/core/AccessibleNames.h"
#include "app/core/AppSettings.h"
#include "app/core/DataMain.h"
#include "app/core/DpiUtils.h"
#include "app/core/EngineAdapters.h"
#include "app/core/FontLists.h"
#include "app/editing/AutoSave.h"
#include "app/editing/DocumentController.h"
#include "app/panels/ButtonPanel.h"
#include "app/panels/ButtonStylePanel.h"
#include "app/panels/CSSStylePanel.h"
#include "app/panels/CornersPanel.h"
#include "app/panels/HamburgerPanel.h"
#include "app/panels/ItemPanel.h"
#include "app/panels/MenuStylePanel.h"
#include "app/panels/MiscPanel.h"
#include "app/panels/SubmenuStylePanel.h"
#include "app/window/Backstage.h"
#include "app/window/CanvasView.h"
#include "app/window/GalleryPanel.h"
#include "app/window/ProjectDrop.h"
#include "app/window/Ribbon.h"
#include "app/window/TemplateGalleries.h"
#include "base/FileIO.h"
#include "engine/DefaultArrowGlyphs.h"
#include "engine/DesignFiles.h"
#include "web/PreviewPages.h"
#include "web/WebFontLinks.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QSpinBox>
#include <QSplitter>
#include <QStackedLayout>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <tuple>

namespace vrln::app {

TButtonMenuMain::TButtonMenuMain(TDataMain& Data, std::unique_ptr<IPrompts> Prompts)
    : FData(Data), FPrompts(Prompts ? std::move(Prompts) : std::make_unique<TQtPrompts>(this)),
      FClipboard(std::make_unique<TQtClipboard>()), FArrowGlyphs(DefaultArrowGlyphs()) {
    setObjectName("ButtonMenuMain");
    setAcceptDrops(true);
    Clock = [] { return QDateTime::currentMSecsSinceEpoch(); };
    // The pages are built on the document controller.
    CreateDocumentController();
    BuildRegions();
    CreateActions();
    new TUndoRedoKeys(this, Action(TCommandId::Undo), Action(TCommandId::Redo));
    BuildRibbon();
    // The browser views (preview, galleries, the backstage's templates) and the text fields take drags
    // themselves: a project dropped anywhere on the work area or the backstage opens as on the window.
    auto* drops = new TProjectDropForwarder(this, [this](const QString& File) { OpenDroppedProject(File); });
    drops->Watch(FCentralStack);

    // 1. Placement (70 % of the screen at a tenth from its top-left the first time), the ribbon's
    //    layout and the recent projects.
    TAppSettings settings;
    if (!restoreGeometry(settings.ReadWindowPlacement())) {
        const QRect screen = QGuiApplication::primaryScreen()
                                 ? QGuiApplication::primaryScreen()->availableGeometry()
                                 : QRect(0, 0, 1280, 800);
        setGeometry(screen.x() + screen.width() / 10, screen.y() + screen.height() / 10,
                    screen.width() * 7 / 10, screen.height() * 7 / 10);
    }
    FRibbon->SetCurrentTab(settings.ReadRibbonTab());
    MRUItems = settings.ReadRecentProjects();
    RefreshRecentList();

    // 2. Font lists; the layout starts horizontal.
    try {
        GoogleFonts = ReadGoogleFonts(FData.SupportFolder());
    } catch (const EFileError&) {
        GoogleFonts.clear(); // the window works without web font links
    }
    cbxLayout->setCurrentIndex(0);

    // 3-5. The engines, the design lists and the new-project defaults.
    CreateEngines();

    // 6. The badge, saved settings, and the backstage view to start from.
    CSSBadge = std::make_unique<TBadgeImage>(FData.SupportFolder() / "data" / "css.png");
    if (!CSSBadge->IsEmpty()) ME.CSSBadge = CSSBadge.get();
    CreateTemplateGalleries();
    ApplySavedSettings();
    ME.Modified = false;
    // A copy of the modified project goes to the recovery folder every AutoSaveSeconds.
    FAutoSave = std::make_unique<TAutoSave>(ME, TAutoSave::DefaultFolder());
    FAutoSave->OriginalFileName = [this] { return CurrentFileName; };
    FAutoSave->SetInterval(
        TAppSettings().ReadInteger("AutoSaveSeconds", DefaultAutoSaveSeconds, 0, MaxAutoSaveSeconds));
    Retranslate();
    ArrangeTabOrder();
    ShowBackstage(true);
    // A first run has nothing recent to offer: it starts from the templates.
    if (MRUItems.isEmpty()) FBackstage->ShowPage(bpNew);

    connect(&TimerMustUpdateControls, &QTimer::timeout, this, &TButtonMenuMain::DoDeferredWork);
    TimerMustUpdateControls.start(1);
    connect(&SelectionTimer, &QTimer::timeout, this, [this] {
        if (ME.SelRects.empty()) return;
        FMarchingOffset = (FMarchingOffset + 1) % 8;
        MenuImgView->viewport()->update();
    });
    SelectionTimer.start(30);
    // Submenu appearance, hover fading and button animations advance in 25 ms steps.
    connect(&AnimationTimer, &QTimer::timeout, this, [this] {
        for (TMenuEditor* e : {&ME, &BS}) {
            // The preview page animates the menu itself; redrawing the hidden canvas would reload it.
            if (e->Chromium) continue;
            if (e->InTransitionProgress) e->IncreaseTransitionStep();
            if (e->InHoverFadeProgress) e->IncreaseHoverFadeStep();
            e->DrawAnimations();
        }
    });
    AnimationTimer.start(25);
    connect(&GarbageDeleterTimer, &QTimer::timeout, this, &TButtonMenuMain::DeleteGarbage);
    GarbageDeleterTimer.start(1000);
    FormJustShowedTimer.setSingleShot(true);
    connect(&FormJustShowedTimer, &QTimer::timeout, this, &TButtonMenuMain::FirstShow);
}

TButtonMenuMain::~TButtonMenuMain() {
    // The galleries' loaders stop their threads first.
    FTemplateGalleries.reset();
    TimerMustUpdateControls.stop();
    SelectionTimer.stop();
    GarbageDeleterTimer.stop();
    AnimationTimer.stop();
    // The widgets outlive the engines' members: cut every path from them into the engines first.
    MenuImgView->disconnect(this);
    ButtonGallery()->disconnect(this);
    MenuImgView->PaintStage = nullptr;
    ME.OnDraw = nullptr;
    BS.OnDraw = nullptr;
    ME.ImageView = nullptr;
    BS.ImageView = nullptr;
    ME.Clipboard = nullptr;
    ME.CSSBadge = nullptr;
    ME.SetChromium(nullptr);
    if (!FClosing) DeleteTemporaryFiles();
    // The window ends cleanly: its recovery copy is not needed.
    FAutoSave->Remove();
}

void TButtonMenuMain::BuildRegions() {
    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    FRibbon = new TRibbon(central);
    column->addWidget(FRibbon);
    FCentralStack = new QStackedWidget(central);
    column->addWidget(FCentralStack, 1);

    FSplitter = new QSplitter(Qt::Horizontal, FCentralStack);
    FSplitter->setObjectName("WorkArea");
    FGalleries = new TGalleryPanel(FSplitter);
    // The canvas and the live preview share the centre; the preview lies over the canvas.
    auto* centre = new QWidget(FSplitter);
    auto* layers = new QStackedLayout(centre);
    layers->setStackingMode(QStackedLayout::StackAll);
    MenuImgView = new TCanvasView(centre);
    MenuImgView->setObjectName("MenuImgView");
    Chromium = new TPreviewBrowser(centre, FTempDir.path(), SupportFolder());
    layers->addWidget(MenuImgView);
    layers->addWidget(Chromium);
    layers->setCurrentWidget(Chromium);
    PropertyPanel = new TPropertyPanel(FSplitter);
    FSplitter->addWidget(FGalleries);
    FSplitter->addWidget(centre);
    FSplitter->addWidget(PropertyPanel);
    FSplitter->setStretchFactor(0, 0);
    FSplitter->setStretchFactor(1, 1);
    FSplitter->setStretchFactor(2, 0);
    // Galleries and properties take about a quarter each; the preview takes the rest.
    FSplitter->setSizes({260, 600, 340});
    FSplitter->setChildrenCollapsible(false);
    FCentralStack->addWidget(FSplitter);
    setCentralWidget(central);

    FButtonPanel = new TButtonPanel(*FDocument, PropertyPanel->Page(ppButton));
    FItemPanel = new TItemPanel(*FDocument, PropertyPanel->Page(ppSubmenuItem));
    FCornersPanel =
        new TCornersPanel(*FDocument, PropertyPanel->Page(ppCorners), PropertyPanel->Page(ppSubmenuCorners));
    FMiscPanel = new TMiscPanel(*FDocument, PropertyPanel->Page(ppMisc));
    FHamburgerPanel = new THamburgerPanel(*FDocument, PropertyPanel->Page(ppHamburger));
    BuildSizeControls(FBitmapSize, PropertyPanel->Page(ppButtonStyle));
    BuildSizeControls(FCSSSize, PropertyPanel->Page(ppOther));
    // The rest of "Button Style" goes below its size controls.
    FButtonStylePanel = new TButtonStylePanel(*FDocument, PropertyPanel->Page(ppButtonStyle));
    FCSSStylePanel = new TCSSStylePanel(*FDocument, PropertyPanel->Page(ppCSSStyle));
    FSubmenuStylePanel = new TSubmenuStylePanel(*FDocument, PropertyPanel->Page(ppSubmenuStyle));
    FMenuStylePanel = new TMenuStylePanel(*FDocument, PropertyPanel->Page(ppMenuStyle));
    // Screen readers name each control by the label of its row.
    for (int p = 0; p < PropertyPageCount; ++p)
        BuddyRowLabels(PropertyPanel->Page(TPropertyPage(p)));
    connect(PropertyPanel, &TPropertyPanel::GroupClicked, this, [this](TPropertyGroup g) {
        UserSelectedTabGroup = g;
        RefreshCommandStates();
    });
}

void TButtonMenuMain::BuildSizeControls(TButtonSizeControls& C, QWidget* Page) {
    auto* form = new QFormLayout(Page);
    C.cbAutoSize = new QCheckBox(Page);
    C.cbAutoSize->setObjectName("cbAutoSize");
    C.edWidth = new QSpinBox(Page);
    C.edWidth->setObjectName("edWidth");
    C.edHeight = new QSpinBox(Page);
    C.edHeight->setObjectName("edHeight");
    for (QSpinBox* edit : {C.edWidth, C.edHeight}) {
        edit->setRange(4, MaxButtonImageSide);
        edit->setKeyboardTracking(false);
    }
    form->addRow(C.cbAutoSize);
    form->addRow(new QLabel(Page), C.edWidth);
    form->addRow(new QLabel(Page), C.edHeight);
    const bool css = &C == &FCSSSize;
    connect(C.cbAutoSize, &QCheckBox::toggled, this, [this, css] { OnSizeControlsEdited(css, nullptr); });
    connect(C.edWidth, &QSpinBox::valueChanged, this,
            [this, css, &C] { OnSizeControlsEdited(css, C.edWidth); });
    connect(C.edHeight, &QSpinBox::valueChanged, this,
            [this, css, &C] { OnSizeControlsEdited(css, C.edHeight); });
}

void TButtonMenuMain::CreateEngines() {
    ME.GoogleFonts = GoogleFonts;
    ME.AreaB = &MenuImgView->Bitmap;
    ME.ImageView = MenuImgView;
    ME.Clipboard = FClipboard.get();
    ME.ButtonSeparateWidth = ME.ButtonSeparateHeight = 0;
    ME.SubmenuItemSeparateHeight = 0;
    ME.TempDir = FTempDir.path().toStdString();
    ConnectEngineEvents();
    ConnectPreview();
    InstallDefaultArrows();

    TCanvasView* gallery = ButtonGallery();
    BS.AreaB = &gallery->Bitmap;
    BS.ImageView = gallery;
    BS.ButtonSeparateWidth = BS.ButtonSeparateHeight = 10;
    BS.LeftPadding = BS.TopPadding = 10;
    BS.WrapButtons = true;
    BS.SingleButtonSelection = true;
    BS.OnDraw = [gallery](TMenuEditor&) { gallery->Invalidate(); };
    BS.SetDefaultSubmenuArrows(FArrowGlyphs[0], FArrowGlyphs[1], FArrowGlyphs[2], BS.SubmenuItemTextCol,
                               BS.SubmenuItemTextHotCol, false);

    // The design lists; the first button design set is shown.
    QListWidget* designSets = FGalleries->Categories(gtButtonTemplates);
    for (const std::string& name : ListButtonDesignSets(FData.SupportFolder() / "designs" / "buttons"))
        designSets->addItem(QString::fromStdString(name));
    ConnectButtonGallery();
    if (designSets->count() > 0) designSets->setCurrentRow(0);

    ME.ApplyNewProjectDefaults();
    ME.UseUndo = true;
    // Each kept step is the whole project as text (a few kilobytes to a few hundred).
    ME.UndoLevels = TAppSettings().ReadInteger("UndoLevels", DefaultUndoLevels, 1, MaxUndoLevels);
    ME.UseCustomSelRect = true;
    MenuImgView->PaintStage = [this](QPainter& p) { PaintSelectionMarks(p); };
    ConnectCanvas();
}

void TButtonMenuMain::InstallDefaultArrows() {
    ME.SetDefaultSubmenuArrows(FArrowGlyphs[0], FArrowGlyphs[1], FArrowGlyphs[2], ME.SubmenuItemTextCol,
                               ME.SubmenuItemTextHotCol, ME.Vertical && ME.MenuAlign() == bmaRight);
}

void TButtonMenuMain::ApplySavedSettings() {
    TAppSettings settings;
    if (!settings.ProgramKeyExists()) return;
    if (settings.HasValue("ShowGuidelines")) {
        // The command toggles, so it starts from the opposite state.
        ME.GuideLinesVisible = !settings.ReadBool("ShowGuidelines", false);
        ActSizeIndicatorsExecute();
    }
    LastClipboardCustomPath = settings.ReadString("LastClipboardCustomPath", "");
    LastProjectFolder = settings.ReadString("LastProjectFolder", "");
    LastTemplateFolder = settings.ReadString("LastTemplateFolder", "");
}

void TButtonMenuMain::SaveSettings() {
    TAppSettings settings;
    settings.WriteString("InterfaceLanguage", FData.Languages().Current());
    settings.WriteBool("ShowGuidelines", ME.GuideLinesVisible);
    settings.WriteString("LastClipboardCustomPath", LastClipboardCustomPath);
    settings.WriteString("LastProjectFolder", LastProjectFolder);
    settings.WriteString("LastTemplateFolder", LastTemplateFolder);
    settings.WriteWindowPlacement(saveGeometry());
    settings.Flush();
}

void TButtonMenuMain::Retranslate() {
    RetranslateActions();
    PropertyPanel->Retranslate();
    FButtonPanel->Retranslate();
    FItemPanel->Retranslate();
    FCornersPanel->Retranslate();
    FMiscPanel->Retranslate();
    FHamburgerPanel->Retranslate();
    FButtonStylePanel->Retranslate();
    FCSSStylePanel->Retranslate();
    FSubmenuStylePanel->Retranslate();
    FMenuStylePanel->Retranslate();
    FGalleries->Retranslate();
    FTemplateGalleries->Retranslate();
    FBackstage->Retranslate();
    for (TButtonSizeControls* c : {&FBitmapSize, &FCSSSize}) {
        c->cbAutoSize->setText(tr("Auto Size"));
        auto* form = static_cast<QFormLayout*>(c->cbAutoSize->parentWidget()->layout());
        static_cast<QLabel*>(form->labelForField(c->edWidth))->setText(tr("Width:"));
        static_cast<QLabel*>(form->labelForField(c->edHeight))->setText(tr("Height:"));
    }
    MenuImgView->setAccessibleName(tr("Menu"));
    Chromium->setAccessibleName(tr("Live Preview"));
    RefreshMoveActionIcons();
    RefreshCaption();
}

void TButtonMenuMain::ShowBackstage(bool Show) {
    if (Show == RibbonApplicationMenuIsShowing) return;
    if (Show) {
        RefreshRecentList();
        FCentralStack->setCurrentWidget(FBackstage);
        FRibbon->SetTabGroupsVisible(false);
        FBackstage->FocusCurrentPage();
    } else {
        FCentralStack->setCurrentWidget(FSplitter);
        if (isVisible()) SizeWorkArea();
        FRibbon->SetTabGroupsVisible(true);
        FocusWorkArea();
    }
    RibbonApplicationMenuIsShowing = Show;
}

void TButtonMenuMain::showEvent(QShowEvent* Event) {
    QMainWindow::showEvent(Event);
    if (!FShownOnce) {
        FShownOnce = true;
        FormJustShowedTimer.start(1);
    }
}

void TButtonMenuMain::SizeWorkArea() {
    // Once, when the work area is first seen (its sizes mean nothing before).
    if (FWorkAreaSized) return;
    FWorkAreaSized = true;
    // The property pages get the width their controls need (in this language) while the preview
    // keeps a useful width; the galleries get the width of a whole template tile only while the
    // preview stays wide enough to show a menu uncollapsed (tiles shrink to fit otherwise).
    QList<int> sizes = FSplitter->sizes();
    for (const auto& [side, wanted, minPreview] :
         {std::tuple{2, PropertyPanel->PagesWidth(), ScaleForDPI(400)},
          std::tuple{0, FGalleries->sizeHint().width(), ScaleForDPI(640)}}) {
        const int grow = std::min(wanted - sizes[side], sizes[1] - minPreview);
        if (grow > 0) {
            sizes[side] += grow;
            sizes[1] -= grow;
        }
    }
    FSplitter->setSizes(sizes);
}

void TButtonMenuMain::FirstShow() {
    if (FSplitter->isVisible()) SizeWorkArea();
    // The canvas now has its real size: lay the menu out for it.
    ME.RearrangeButtons({.CloseItems = false, .CanDraw = true});
    if (BS.ButtonCount() > 0) BS.RearrangeButtons({.CloseItems = false, .CanDraw = true});
    FTemplateGalleries->FirstShow();
}

void TButtonMenuMain::changeEvent(QEvent* Event) {
    if (Event->type() == QEvent::LanguageChange) Retranslate();
    QMainWindow::changeEvent(Event);
}

void TButtonMenuMain::closeEvent(QCloseEvent* Event) {
    if (!CheckSaveChanges()) {
        Event->ignore();
        return;
    }
    TAppSettings settings;
    settings.WriteRibbonTab(FRibbon->CurrentTab());
    settings.WriteRecentProjects(MRUItems);
    ShowBackstage(false);
    SaveSettings();
    ME.SetChromium(nullptr);
    DeleteTemporaryFiles();
    FAutoSave->Remove();
    FClosing = true;
    Event->accept();
}

void TButtonMenuMain::DeleteTemporaryFiles() {
    for (const QString& file : TempFiles)
        QFile::remove(file);
    for (const QString& dir : TempDirs)
        QDir(dir).removeRecursively();
    TempFiles.clear();
    TempDirs.clear();
    GarbageFilesDirs.clear();
    // The private folder itself goes with FTempDir.
}

void TButtonMenuMain::DeleteGarbage() {
    const qint64 now = Clock();
    for (auto it = GarbageFilesDirs.begin(); it != GarbageFilesDirs.end();) {
        if (now - it->Released <= 5000) {
            ++it;
            continue;
        }
        if (!it->FileName.isEmpty()) {
            QFile::remove(it->FileName);
            TempFiles.removeAll(it->FileName);
        }
        if (!it->DirName.isEmpty()) {
            QDir(it->DirName).removeRecursively();
            TempDirs.removeAll(it->DirName);
        }
        it = GarbageFilesDirs.erase(it);
    }
}

const std::filesystem::path& TButtonMenuMain::SupportFolder() const {
    return FData.SupportFolder();
}

TCanvasView* TButtonMenuMain::ButtonGallery() const {
    return FGalleries->ButtonDesignView();
}

} // namespace vrln::app
