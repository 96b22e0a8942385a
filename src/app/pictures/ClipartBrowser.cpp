// The picture browser: categories on the left, their thumbnails in the middle, the folder's notes
// and the size buttons below.
#include "app/pictures/ClipartBrowser.h"

#include "app/core/Prompts.h"
#include "app/pictures/IconPicker.h"
#include "app/pictures/ThumbnailGrid.h"
#include "images/ImageFiles.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace vrln::app {

namespace fs = std::filesystem;

// The thumbnail source loads each picture through LoadPicture, so .ico files go through the hidden
// icon picker like those chosen by hand.
TfmClipartBrowser::TfmClipartBrowser(QWidget* Parent, IPrompts& Prompts, TClipartRunState& State,
                                     QString& LastClipboardPath, const fs::path& SupportFolder,
                                     QString LicenseUrl)
    : QDialog(Parent), FPrompts(Prompts), FState(State), FLastClipboardPath(LastClipboardPath),
      FLicenseUrl(std::move(LicenseUrl)),
      FThumbs([this](const fs::path& File, int32_t Size) { return LoadPicture(File, Size); }) {
    setObjectName("fmClipartBrowser");
    setWindowTitle(tr("Picture Browser"));
    // The picker is never shown; LoadPicture drives it to pull one image out of an icon file.
    FIconPicker = std::make_unique<TfmIconPicker>(this);

    lstCategories = new QListWidget(this);
    lstCategories->setObjectName("lstCategories");
    lstCategories->setMaximumWidth(200);
    dgIcons = new TThumbnailGrid(FThumbs, this);
    scrIcons = new QScrollArea(this);
    scrIcons->setWidget(dgIcons);
    // The grid keeps the size Relayout gives it, and the horizontal bar stays off because the
    // columns are fitted to the viewport width.
    scrIcons->setWidgetResizable(false);
    scrIcons->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrIcons->setBackgroundRole(QPalette::Base);
    // Viewport resizes reach eventFilter, which re-lays out the columns.
    scrIcons->viewport()->installEventFilter(this);

    auto* sizes = new QHBoxLayout;
    auto* group = new QButtonGroup(this);
    // The group is exclusive, so exactly one of Small (16), Medium (32) and Large (48) is checked.
    auto sizeButton = [&](const char* Name, const QString& Text, int Size) {
        auto* b = new QToolButton(this);
        b->setObjectName(Name);
        b->setText(Text);
        b->setCheckable(true);
        b->setAutoRaise(true);
        group->addButton(b);
        sizes->addWidget(b);
        connect(b, &QToolButton::clicked, this, [this, Size] { PressSizeButton(Size); });
        return b;
    };
    btnSmall = sizeButton("btnSmall", tr("Small"), 16);
    btnMedium = sizeButton("btnMedium", tr("Medium"), 32);
    btnLarge = sizeButton("btnLarge", tr("Large"), 48);
    sizes->addStretch(1);

    lbDesignedBy = new QLabel(tr("Designed by:"), this);
    lbAuthor = new QLabel(this);
    lbAuthor->setObjectName("lbAuthor");
    lbWebsite = new QLabel(this);
    lbWebsite->setObjectName("lbWebsite");
    lbWebsite->setTextFormat(Qt::RichText);
    lbWebsite->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    lbLicense = new QLabel(this);
    lbLicense->setObjectName("lbLicense");
    lbLicense->setTextFormat(Qt::RichText);
    lbLicense->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // Addresses go to the desktop through the prompts, never straight to a browser.
    connect(lbWebsite, &QLabel::linkActivated, this,
            [this](const QString& Url) { FPrompts.OpenInBrowser(QUrl(Url)); });
    // The label's own href is only a marker; the link always opens the license address passed to
    // the constructor.
    connect(lbLicense, &QLabel::linkActivated, this,
            [this](const QString&) { FPrompts.OpenInBrowser(QUrl(FLicenseUrl)); });
    auto* notes = new QGridLayout;
    notes->addWidget(lbDesignedBy, 0, 0);
    notes->addWidget(lbAuthor, 0, 1);
    notes->addWidget(lbWebsite, 1, 1);
    notes->addWidget(lbLicense, 2, 1);
    notes->setColumnStretch(1, 1);

    btnOpenFromFile = new QToolButton(this);
    btnOpenFromFile->setObjectName("btnOpenFromFile");
    btnOpenFromFile->setText(tr("Open From File"));
    btnOpenFromFile->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    btnOpenFromFile->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    connect(btnOpenFromFile, &QToolButton::clicked, this, &TfmClipartBrowser::OpenFromFile);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(btnOpenFromFile);
    bottom->addStretch(1);
    bottom->addWidget(buttons);

    auto* right = new QVBoxLayout;
    right->addWidget(scrIcons, 1);
    right->addLayout(sizes);
    right->addLayout(notes);
    auto* top = new QHBoxLayout;
    top->addWidget(lstCategories);
    top->addLayout(right, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(bottom);

    connect(lstCategories, &QListWidget::currentRowChanged, this, &TfmClipartBrowser::SelectCategory);
    connect(dgIcons, &TThumbnailGrid::CellSelected, this, [this](int Index) {
        SelectIcon(Index);
        // The arrow keys may move the selection out of sight.
        const QRect cell = dgIcons->CellRect(Index);
        // The margins are half a cell, so the whole cell scrolls into view, not just its centre.
        scrIcons->ensureVisible(cell.center().x(), cell.center().y(), cell.width() / 2, cell.height() / 2);
    });
    connect(dgIcons, &TThumbnailGrid::CellActivated, this, [this](int Index) {
        SelectIcon(Index);
        // Double-click or Enter closes the dialog only when a picture is selected; an empty
        // category leaves it open.
        if (!SelectedFile.isEmpty()) accept();
    });

    resize(820, 560);
    // The size chosen earlier in the run; "Medium" at first.
    const int chosen = FState.ChosenSize;
    (chosen == 16 ? btnSmall : chosen == 48 ? btnLarge : btnMedium)->setChecked(true);
    IconSize = chosen ? chosen : 32;
    HomeDir = ClipartHomeFolder(SupportFolder);
    BuildCategories();
}

TfmClipartBrowser::~TfmClipartBrowser() = default;

void TfmClipartBrowser::BuildCategories() {
    // The blocker stops clear and setCurrentRow from emitting currentRowChanged. The first
    // category is therefore selected by the explicit SelectCategory call below.
    const QSignalBlocker block(lstCategories);
    lstCategories->clear();
    VisibleDirs.clear();
    FCategories = ListClipartCategories(HomeDir, FState.CustomFolders);
    const QIcon clipart = style()->standardIcon(QStyle::SP_DirIcon);
    const QIcon custom = style()->standardIcon(QStyle::SP_DirHomeIcon);
    for (const TClipartCategory& c : FCategories) {
        new QListWidgetItem(c.Custom ? custom : clipart, QString::fromStdString(c.Caption), lstCategories);
        // VisibleDirs runs parallel to the list rows, so a row index picks its folder.
        VisibleDirs.push_back(c.Folder);
    }
    // -1 means no category is selected, and the grid and notes stay as they were.
    const int initial = InitialCategory(FCategories, FState.LastCategoryFolder);
    if (initial >= 0) {
        lstCategories->setCurrentRow(initial);
        SelectCategory(initial);
    }
}

void TfmClipartBrowser::SelectCategory(int Index) {
    // Out-of-range rows are ignored, including -1 when the list empties.
    if (Index < 0 || Index >= int(VisibleDirs.size())) return;
    SelectedFile.clear();
    SelectedIconIndex = -1;
    const fs::path& folder = VisibleDirs[size_t(Index)];
    // The folder is stored in the run state so the next browser opens on it.
    FState.LastCategoryFolder = folder;
    FThumbs.SetFiles(ListPictureFiles(folder));

    const TFolderNotes notes = ReadFolderNotes(folder);
    lbAuthor->setText(QString::fromStdString(notes.Author));
    // The notes are HTML-escaped because both labels render rich text, so a stray "<" in a note
    // cannot break the link markup.
    const QString website = QString::fromStdString(notes.Website).toHtmlEscaped();
    const QString link = QString::fromStdString(notes.WebsiteLink).toHtmlEscaped();
    lbWebsite->setText(website.isEmpty() ? QString() : QString("<a href=\"%1\">%2</a>").arg(link, website));
    const QString license = QString::fromStdString(notes.License).toHtmlEscaped();
    lbLicense->setText(license.isEmpty() ? QString() : QString("<a href=\"#license\">%1</a>").arg(license));

    dgIcons->SetCurrent(-1);
    // The first picture is preselected so OK works without a click. An empty folder leaves
    // SelectedFile empty.
    if (FThumbs.Count() > 0) {
        SelectedIconIndex = 0;
        SelectedFile = QString::fromStdString(FThumbs.Files().front().string());
        dgIcons->SetCurrent(0);
    }
    // The size is taken from the buttons, dropping any grown size left by the previous category.
    IconSize = btnSmall->isChecked() ? 16 : btnLarge->isChecked() ? 48 : 32;
    RebuildThumbnails();
    scrIcons->verticalScrollBar()->setValue(0);
}

void TfmClipartBrowser::SelectIcon(int Index) {
    if (Index < 0 || Index >= FThumbs.Count()) return;
    SelectedIconIndex = Index;
    SelectedFile = QString::fromStdString(FThumbs.Files()[size_t(Index)].string());
    // SetCurrent is called only when the grid's cell differs from Index.
    if (dgIcons->Current() != Index) dgIcons->SetCurrent(Index);
}

void TfmClipartBrowser::PressSizeButton(int Size) {
    (Size == 16 ? btnSmall : Size == 48 ? btnLarge : btnMedium)->setChecked(true);
    IconSize = Size;
    // The requested size is remembered, not the grown one.
    FState.ChosenSize = Size;
    RebuildThumbnails();
}

void TfmClipartBrowser::RebuildThumbnails() {
    // The wait cursor covers the rebuild and is restored before the layout pass.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    FThumbs.Rebuild(IconSize);
    // The grown size shows large pictures whole; it is neither on the buttons nor remembered.
    IconSize = FThumbs.IconSize();
    QApplication::restoreOverrideCursor();
    LayoutGrid();
}

void TfmClipartBrowser::LayoutGrid() {
    // The margin is half the cell size; for example, 48 gives a margin of 24.
    IconMargin = IconSize / 2;
    dgIcons->Relayout(scrIcons->viewport()->width(), IconSize, IconMargin);
}

bool TfmClipartBrowser::eventFilter(QObject* Watched, QEvent* Event) {
    // The base class's answer is returned, so the resize still reaches the viewport.
    if (Watched == scrIcons->viewport() && Event->type() == QEvent::Resize) LayoutGrid();
    return QDialog::eventFilter(Watched, Event);
}

TBitmap32 TfmClipartBrowser::LoadPicture(const fs::path& File, int32_t Size) {
    // Only files whose extension, as LowerCaseExtension returns it, is ".ico" go through the
    // picker.
    if (LowerCaseExtension(File) != ".ico") return LoadClipartPicture(File, Size);
    // Icon files go through the unseen picker: the image that fits the thumbnail best.
    FIconPicker->LoadIconImage(File);
    FIconPicker->SelectBestSizeFit(Size);
    // Accepting the hidden picker makes it hand over its selection. An empty result becomes an
    // empty bitmap.
    FIconPicker->accept();
    std::unique_ptr<TBitmap32> picture = FIconPicker->TakeSelectedImg();
    return picture ? std::move(*picture) : TBitmap32();
}

void TfmClipartBrowser::OpenFromFile() {
    const fs::path start = OpenFromFileStartFolder(FState, FLastClipboardPath.toStdString(), HomeDir);
    const QString file =
        FPrompts.GetOpenFileName(tr("Open Picture"), QString::fromStdString(start.string()),
                                 tr("Pictures (*.png *.ico *.gif *.jpg *.jpeg *.bmp);;All files (*)"));
    // A cancelled file dialog keeps the browser open with its selection unchanged.
    if (file.isEmpty()) return;
    SelectedFile = file;
    // The opened file's folder is recorded in the run state, and the returned folder becomes the
    // last path used on the next open.
    const fs::path folder = RememberOpenedFile(FState, file.toStdString(), FCategories);
    FLastClipboardPath = QString::fromStdString(folder.string());
    // The dialog closes with the chosen path, even when it lies outside every category.
    accept();
}

} // namespace vrln::app
