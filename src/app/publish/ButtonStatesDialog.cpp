// The states dialog of "Save Button as Image".
#include "app/publish/ButtonStatesDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>

namespace vrln::app {

namespace {

// A picture with transparent parts (white text on a clear button, say) over a grey checkerboard,
// as image editors show transparency.
QPixmap OnCheckerboard(const QImage& Image) {
    // An empty image still gets a 1 × 1 pixmap, so the painter always has something to draw on.
    QPixmap pixmap(Image.size().isEmpty() ? QSize(1, 1) : Image.size());
    QPainter painter(&pixmap);
    constexpr int Cell = 6;
    // The squares are 6 pixels and alternate between two greys: the parity of (x + y) / 6 flips
    // from one square to the next both across and down. The squares at (0,0) and (6,6) share a
    // colour, and the one at (6,0) differs.
    for (int y = 0; y < pixmap.height(); y += Cell)
        for (int x = 0; x < pixmap.width(); x += Cell)
            painter.fillRect(x, y, Cell, Cell,
                             ((x + y) / Cell) % 2 ? QColor(0x99, 0x99, 0x99) : QColor(0x66, 0x66, 0x66));
    // The image is drawn after the squares, so its transparent pixels show the checkerboard
    // underneath.
    painter.drawImage(0, 0, Image);
    return pixmap;
}

} // namespace

// Makes one row per state, in the order normal, mouse over, pushed down. Each row holds a check
// box set from Checked, the picture, and the file name. If FileNames has fewer than three entries,
// the missing names show empty.
TButtonStatesDialog::TButtonStatesDialog(QWidget* Parent, const std::array<QImage, 3>& Images,
                                         const QStringList& FileNames, const std::array<bool, 3>& Checked)
    : QDialog(Parent) {
    setObjectName("ButtonStatesDialog");
    setWindowTitle(tr("Save Button as Image"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Which button states do you want to save?"), this));
    auto* grid = new QGridLayout;
    const QString captions[3] = {tr("&Normal"), tr("Mouse &Over"), tr("Pushed &Down")};
    for (int k = 0; k < 3; ++k) {
        FChecks[k] = new QCheckBox(captions[k], this);
        FChecks[k]->setChecked(Checked[k]);
        auto* picture = new QLabel(this);
        picture->setPixmap(OnCheckerboard(Images[k]));
        // The minimum height stops the layout from squeezing a tall picture's row.
        picture->setMinimumHeight(Images[k].height());
        auto* name = new QLabel(k < FileNames.size() ? FileNames[k] : QString(), this);
        // The file name can be selected and copied but not edited.
        name->setTextInteractionFlags(Qt::TextSelectableByMouse);
        grid->addWidget(FChecks[k], k, 0);
        grid->addWidget(picture, k, 1);
        grid->addWidget(name, k, 2);
    }
    // Only the name column stretches, so long file names get the spare width.
    grid->setColumnStretch(2, 1);
    layout->addLayout(grid);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

std::array<bool, 3> TButtonStatesDialog::Checked() const {
    // The boxes are read at call time, so after the dialog closes the caller gets the final ticks,
    // in the same state order as the constructor's arguments.
    return {FChecks[0]->isChecked(), FChecks[1]->isChecked(), FChecks[2]->isChecked()};
}

} // namespace vrln::app
