// The custom button images dialog.
#include "app/pictures/CustomButtonDialog.h"

#include "app/core/Prompts.h"
#include "images/ImageFiles.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vrln::app {

// Builds three rows for the normal, mouse-over and pushed states, each with a caption, a path box
// and a Browse button. FFolder refers to the caller's folder string, so every picture chosen here
// also moves the folder the caller remembers.
TfmCustomButton::TfmCustomButton(QWidget* Parent, IPrompts& Prompts, QString& Folder)
    : QDialog(Parent), FPrompts(Prompts), FFolder(Folder) {
    setObjectName("fmCustomButton");
    setWindowTitle(tr("Custom Button Images"));
    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(tr("Please select image files for button states you want to change."), this);
    intro->setWordWrap(true);
    layout->addWidget(intro);
    auto* grid = new QGridLayout;
    const QString captions[3] = {tr("Normal:"), tr("Mouse over:"), tr("Pushed:")};
    const char* names[3] = {"edNormal", "edOver", "edDown"};
    // These are pointers to the member pointers, so the loop can create each box and store it in
    // its own member (edNormal, edOver, edDown) in one step.
    QLineEdit** boxes[3] = {&edNormal, &edOver, &edDown};
    for (int s = 0; s < 3; ++s) {
        QLineEdit* box = *boxes[s] = new QLineEdit(this);
        box->setObjectName(names[s]);
        box->setMinimumWidth(320);
        btnBrowse[size_t(s)] = new QPushButton(tr("Browse..."), this);
        grid->addWidget(new QLabel(captions[s], this), s, 0);
        grid->addWidget(box, s, 1);
        grid->addWidget(btnBrowse[size_t(s)], s, 2);
        connect(btnBrowse[size_t(s)], &QPushButton::clicked, this, [this, box] {
            // The open dialog starts in the folder of the file already named in this box, or in
            // the shared folder when the box is empty.
            const QString start = box->text().isEmpty() ? FFolder : QFileInfo(box->text()).absolutePath();
            const QString file = FPrompts.GetOpenFileName(tr("Select Image"), start,
                                                          tr("Pictures (*.png *.gif *.jpg *.jpeg *.bmp)"));
            // Cancelling the open dialog leaves both the box and the shared folder unchanged.
            if (file.isEmpty()) return;
            FFolder = QFileInfo(file).absolutePath();
            box->setText(file);
        });
    }
    layout->addLayout(grid);
    auto* hint = new QLabel(
        tr("To achieve good quality, button images for all mouse states should be the same size."), this);
    hint->setWordWrap(true);
    layout->addWidget(hint);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // This is connected to this class's accept, not QDialog's, so OK runs the picture check before
    // the dialog closes.
    connect(buttons, &QDialogButtonBox::accepted, this, &TfmCustomButton::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

TCustomButtonFiles TfmCustomButton::Files() const {
    // The text is trimmed so spaces typed around a path do not change the file it names; the order
    // is normal, over, then pushed.
    return {edNormal->text().trimmed().toStdString(), edOver->text().trimmed().toStdString(),
            edDown->text().trimmed().toStdString()};
}

void TfmCustomButton::accept() {
    for (const std::filesystem::path& file : Files()) {
        std::error_code ec;
        // Empty boxes and names that are not existing regular files are passed over, not refused.
        // The error_code overload reports problems through ec instead of throwing.
        if (file.empty() || !std::filesystem::is_regular_file(file, ec)) continue;
        try {
            TBitmap32 probe;
            // The whole picture is loaded only to prove it can be read; the bitmap is dropped at
            // the end of the try block.
            LoadImageFile(file, probe, true);
        } catch (const std::exception& e) {
            FPrompts.ShowError(
                tr("Cannot read the picture \"%1\": %2")
                    .arg(QString::fromStdString(file.string()), QString::fromStdString(e.what())));
            // The first unreadable picture ends the check: its name and the reader's message are
            // shown, and QDialog::accept is never reached, so the dialog stays open.
            return;
        }
    }
    QDialog::accept();
}

} // namespace vrln::app
