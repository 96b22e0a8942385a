// The icon file controls.
#include "app/panels/IconFileBox.h"

#include "app/core/Prompts.h"
#include "app/pictures/IconPicker.h"
#include "images/ImageFiles.h"
#include "render/DrawingAids.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QLineEdit>
#include <QToolButton>

namespace vrln::app {

TIconFileBox::TIconFileBox(IPrompts& Prompts, QWidget* Page, QGridLayout* Grid, int& Row, const char* Name)
    : QObject(Page), FPrompts(Prompts), FPage(Page) {
    edIcon = new QLineEdit(Page);
    edIcon->setObjectName(Name);
    Grid->addWidget(edIcon, Row++, 1, 1, 3);
    btnSelect = new QToolButton(Page);
    Grid->addWidget(btnSelect, Row, 1, Qt::AlignLeft);
    btnClear = new QToolButton(Page);
    Grid->addWidget(btnClear, Row++, 2, 1, 2, Qt::AlignLeft);
    // Only a name the user changed is read: nothing is loaded while the page is filled or when the
    // text is unmodified. The flag is cleared either way, so leaving the box again reads nothing.
    connect(edIcon, &QLineEdit::editingFinished, this, [this] {
        if (!(IsUpdating && IsUpdating()) && edIcon->isModified()) LoadFile(edIcon->text());
        edIcon->setModified(false);
    });
    connect(btnSelect, &QToolButton::clicked, this, [this] {
        // The browser replaces the file dialog entirely; its empty answer means cancelled.
        if (BrowsePictures) {
            const QString file = BrowsePictures();
            if (!file.isEmpty()) LoadFile(file);
            return;
        }
        const bool remembered =
            RememberedFolder && !RememberedFolder->isEmpty() && QFileInfo(*RememberedFolder).isDir();
        // Start folder: that of the file named in the box, else the remembered folder when it
        // still exists as a folder, else DefaultFolder.
        const QString folder = !edIcon->text().isEmpty() ? QFileInfo(edIcon->text()).absolutePath()
                               : remembered              ? *RememberedFolder
                                                         : DefaultFolder;
        const QString file = FPrompts.GetOpenFileName(tr("Select Image"), folder,
                                                      tr("Images (*.png *.gif *.jpg *.jpeg *.bmp *.ico)"));
        if (file.isEmpty()) return;
        // The folder is remembered once a file is chosen, even if reading it then fails.
        if (RememberedFolder) *RememberedFolder = QFileInfo(file).absolutePath();
        LoadFile(file);
    });
    connect(btnClear, &QToolButton::clicked, this, [this] {
        // Only the box is emptied; the picture read last and its file stay, so ShowIcon can name
        // that file again.
        edIcon->clear();
        if (OnCleared) OnCleared();
    });
}

bool TIconFileBox::LoadFile(const QString& FileName) {
    // A blank name is refused without a message.
    if (FileName.trimmed().isEmpty()) return false;
    TBitmap32 icon(0, 0);
    try {
        if (LowerCaseExtension(FileName.toStdString()) == ".ico") {
            // One image of the icon file, chosen in the icon picker; Cancel keeps the icon.
            TfmIconPicker picker(FPage);
            picker.LoadIconImage(FileName.toStdString());
            // Cancel, or no image chosen, returns false with no message and leaves the box as it
            // was.
            if (picker.exec() != QDialog::Accepted) return false;
            std::unique_ptr<TBitmap32> chosen = picker.TakeSelectedImg();
            if (!chosen) return false;
            icon = std::move(*chosen);
        } else {
            icon = LoadIconPicture(FileName.toStdString());
        }
    } catch (const std::exception& e) {
        // The box and the picture read last stay unchanged.
        FPrompts.ShowError(
            tr("Cannot read the picture \"%1\": %2").arg(FileName, QString::fromStdString(e.what())));
        return false;
    }
    // The box, the file and the picture are set before OnChosen runs, so a ShowIcon called while
    // the change is applied finds this picture.
    edIcon->setText(FileName);
    FReadFile = FileName;
    FReadPicture = icon;
    if (OnChosen) OnChosen(icon);
    return true;
}

void TIconFileBox::ShowIcon(const TBitmap32* Icon) {
    // Null (no icon or mixed icons) or a picture that BitmapsEqual finds different from the one
    // read last shows an empty box.
    const bool known = Icon && FReadPicture && BitmapsEqual(Icon, &*FReadPicture);
    const QString text = known ? FReadFile : QString();
    // The text is set only when it differs; the modified flag is cleared so that a later
    // editingFinished reads nothing.
    if (edIcon->text() != text) edIcon->setText(text);
    edIcon->setModified(false);
}

const TBitmap32* TIconFileBox::ShownPicture() const {
    // Null when the box is empty or names a file other than the one read last, as after typing
    // without confirming.
    return FReadPicture && !edIcon->text().isEmpty() && edIcon->text() == FReadFile ? &*FReadPicture
                                                                                    : nullptr;
}

void TIconFileBox::Retranslate() {
    edIcon->setPlaceholderText(tr("Picture file"));
    btnSelect->setText(tr("Select"));
    btnClear->setText(tr("Clear Image"));
}

} // namespace vrln::app
