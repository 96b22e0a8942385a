// The icon picker: one row per image of the icon file, the picture above its size.
#include "app/pictures/IconPicker.h"

#include "app/core/QtConversions.h"
#include "pictures/IconOrder.h"

#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace vrln::app {

// Sets up a single column of image rows with OK and Cancel. Moving the current row selects that
// image in the icon file, and a double-click confirms the same way OK does.
TfmIconPicker::TfmIconPicker(QWidget* Parent) : QDialog(Parent) {
    setObjectName("fmIconPicker");
    setWindowTitle(tr("Icon Picker"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Choose one of the pictures in the icon file:"), this));
    lstIcons = new QListWidget(this);
    lstIcons->setObjectName("lstIcons");
    // One column of rows, each picture centred at its own size with "W x H" below it.
    lstIcons->setViewMode(QListView::IconMode);
    lstIcons->setFlow(QListView::TopToBottom);
    lstIcons->setWrapping(false);
    lstIcons->setMovement(QListView::Static);
    // Adjust lays the items out again whenever the list is resized; SizeRows then keeps each row
    // as wide as the viewport.
    lstIcons->setResizeMode(QListView::Adjust);
    lstIcons->setSpacing(4);
    layout->addWidget(lstIcons, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    connect(lstIcons, &QListWidget::currentRowChanged, this, [this](int Row) {
        // currentRowChanged sends -1 when the list is cleared or loses its current item, and that
        // value is ignored here.
        if (Row >= 0) SelectRow(Row);
    });
    // The virtual accept runs this class's override, so a double-click also fills SelectedImg.
    connect(lstIcons, &QListWidget::itemDoubleClicked, this, [this] { accept(); });
    resize(320, 420);
}

TfmIconPicker::~TfmIconPicker() = default;

void TfmIconPicker::LoadIconImage(const std::filesystem::path& FileName) {
    // Everything from the previous file is dropped first, so if reading throws, the picker is
    // empty rather than still showing the old icon.
    SelectedImg.reset();
    KIcon.reset();
    IconOrder.clear();
    DrawGridSelRow = -1;
    lstIcons->clear();
    // The file is read into a local object and moved into KIcon only after LoadFromFile has
    // returned without throwing.
    auto icon = std::make_unique<TIconFile>();
    icon->LoadFromFile(FileName);
    KIcon = std::move(icon);

    const std::vector<TIconEntryInfo> entries = IconEntries(*KIcon);
    IconOrder = IconDisplayOrder(entries);
    // The list's icon size is the width of the widest image and the height of the tallest, so no
    // picture has to be shrunk to fit.
    lstIcons->setIconSize(QSize(KIcon->MaxWidth(), KIcon->MaxHeight()));
    // Rows follow IconOrder, not the order of the file: row r shows image IconOrder[r].
    for (int32_t index : IconOrder) {
        const TIconImage& img = KIcon->Image(index);
        auto* item = new QListWidgetItem(QIcon(QPixmap::fromImage(BitmapToQImage(img.Picture))),
                                         QString("%1 x %2").arg(img.Width).arg(img.Height), lstIcons);
        item->setToolTip(tr("%1 bits per pixel").arg(img.BitsPerPixel));
        item->setTextAlignment(Qt::AlignHCenter);
    }
    SizeRows();
    // The starting row comes from the entries, the row order and the file's current index.
    // SelectRow ignores it if it is out of range or if its image has no height.
    SelectRow(InitialIconRow(entries, IconOrder, KIcon->CurrentIndex()));
}

void TfmIconPicker::SizeRows() {
    // Before a file has been loaded there are no rows to size.
    if (!KIcon) return;
    // The row width is the viewport width minus the spacing on both sides and 2 more pixels, but
    // never less than the widest image. For example, a 300-pixel viewport with spacing 4 gives
    // 290.
    const int width =
        std::max(lstIcons->viewport()->width() - 2 * lstIcons->spacing() - 2, KIcon->MaxWidth());
    const int text = lstIcons->fontMetrics().height();
    // Each row is the image's own height plus one text line plus 6 pixels. A 16-pixel image under
    // a 15-pixel font gets a 37-pixel row. The loop stops at whichever is shorter, the list or
    // IconOrder.
    for (int row = 0; row < lstIcons->count() && row < int(IconOrder.size()); ++row)
        lstIcons->item(row)->setSizeHint(QSize(width, KIcon->Height(IconOrder[size_t(row)]) + text + 6));
}

void TfmIconPicker::showEvent(QShowEvent* Event) {
    QDialog::showEvent(Event);
    // The list has its real width only once the dialog is laid out.
    layout()->activate();
    SizeRows();
}

void TfmIconPicker::resizeEvent(QResizeEvent* Event) {
    QDialog::resizeEvent(Event);
    SizeRows();
}

void TfmIconPicker::SelectBestSizeFit(int IconSize) {
    // With no file loaded, nothing is selected.
    if (!KIcon) return;
    SelectRow(vrln::SelectBestSizeFit(IconEntries(*KIcon), IconOrder, IconSize));
}

void TfmIconPicker::SelectRow(int Row) {
    // Rows of images without height cannot be chosen.
    if (!KIcon || Row < 0 || Row >= int(IconOrder.size()) || KIcon->Height(IconOrder[size_t(Row)]) <= 0)
        return;
    DrawGridSelRow = Row;
    // Besides the row, the file's current index is set, so the icon file itself records which
    // image is chosen.
    KIcon->SetCurrentIndex(IconOrder[size_t(Row)]);
    // The guard stops a row change that came from currentRowChanged from setting the row and
    // firing the signal again.
    if (lstIcons->currentRow() != Row) lstIcons->setCurrentRow(Row);
}

void TfmIconPicker::accept() {
    // Without a loaded file or a valid row, SelectedImg is not set here, and the dialog still
    // closes.
    if (KIcon && DrawGridSelRow >= 0 && DrawGridSelRow < int(IconOrder.size()))
        SelectedImg = std::make_unique<TBitmap32>(KIcon->Image(IconOrder[size_t(DrawGridSelRow)]).Picture);
    QDialog::accept();
}

} // namespace vrln::app
