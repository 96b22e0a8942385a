// The icon file controls.
#include "app/IconFileBox.h"

#include "app/Prompts.h"
#include "images/ImageFiles.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QLineEdit>
#include <QToolButton>

namespace vrln::app {

// The edit box spans columns 1 to 3 of the current row and both buttons go on the next row, so Row
// advances by two: a Row of 4 puts the box on row 4 and the buttons on row 5, and the next control
// goes on row 6.
TIconFileBox::TIconFileBox(IPrompts& Prompts, QWidget* Page, QGridLayout* Grid, int& Row, const char* Name)
    : QObject(Page), FPrompts(Prompts) {
    edIcon = new QLineEdit(Page);
    edIcon->setObjectName(Name);
    Grid->addWidget(edIcon, Row++, 1, 1, 3);
    btnSelect = new QToolButton(Page);
    Grid->addWidget(btnSelect, Row, 1, Qt::AlignLeft);
    btnClear = new QToolButton(Page);
    Grid->addWidget(btnClear, Row++, 2, 1, 2, Qt::AlignLeft);
    connect(edIcon, &QLineEdit::editingFinished, this, [this] {
        // Only text the user changed is loaded, and nothing is loaded while IsUpdating reports
        // true; clearing the modified flag keeps a second editingFinished for the same text from
        // loading it again.
        if (!(IsUpdating && IsUpdating()) && edIcon->isModified()) LoadFile(edIcon->text());
        edIcon->setModified(false);
    });
    connect(btnSelect, &QToolButton::clicked, this, [this] {
        // The dialog opens in the folder of the file named in the box.
        const QString file =
            FPrompts.GetOpenFileName(tr("Select Image"), QFileInfo(edIcon->text()).absolutePath(),
                                     tr("Images (*.png *.gif *.jpg *.jpeg *.bmp)"));
        if (!file.isEmpty()) LoadFile(file);
    });
    connect(btnClear, &QToolButton::clicked, this, [this] {
        edIcon->clear();
        // Clearing loads no file; OnCleared alone tells the owner that there is no picture.
        if (OnCleared) OnCleared();
    });
}

bool TIconFileBox::LoadFile(const QString& FileName) {
    // A blank name fails with no message.
    if (FileName.trimmed().isEmpty()) return false;
    TBitmap32 icon(0, 0);
    try {
        LoadImageFile(FileName.toStdString(), icon, false);
    } catch (const std::exception& e) {
        FPrompts.ShowError(
            tr("Cannot read the picture \"%1\": %2").arg(FileName, QString::fromStdString(e.what())));
        return false;
    }
    // Only after a successful read does the box show the name and OnChosen receive the picture.
    edIcon->setText(FileName);
    if (OnChosen) OnChosen(icon);
    return true;
}

void TIconFileBox::Retranslate() {
    edIcon->setPlaceholderText(tr("Picture file"));
    btnSelect->setText(tr("Select"));
    btnClear->setText(tr("Clear Image"));
}

} // namespace vrln::app
