// The support files' folder and encoding choice of the publishing wizards.
#include "app/publish/SupportFilesChoice.h"

#include "app/core/AppSettings.h"
#include "web/Publishing.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vrln::app {

// The keys are kept as the pointers given, so they must stay valid as long as the widget lives.
// The string literals passed by the Save as HTML wizard do.
TSupportFilesChoice::TSupportFilesChoice(QWidget* Parent, const TSetup& Setup)
    : QWidget(Parent), FSameFolderKey(Setup.SameFolderKey), FSubfolderKey(Setup.SubfolderKey) {
    setObjectName("SupportFilesChoice");
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    rbSameFolder = new QRadioButton(Setup.SameFolderText, this);
    rbSubfolder = new QRadioButton(Setup.SubfolderText, this);
    // A QButtonGroup is exclusive by default, so at most one choice is checked. At first neither
    // is, until ReadSettings picks one.
    auto* group = new QButtonGroup(this);
    group->addButton(rbSameFolder);
    group->addButton(rbSubfolder);
    l->addWidget(rbSameFolder);
    l->addWidget(rbSubfolder);

    // Below the choices, indented: the subfolder, its hint and the encoding.
    auto* grid = new QGridLayout;
    // The empty column 0 indents the subfolder row. The encoding label spans columns 0 and 1, so
    // it is indented less.
    grid->setColumnMinimumWidth(0, 20);
    auto* lbSubdir = new QLabel(Setup.SubfolderLabel, this);
    // "menufiles" holds only until the owning wizard or ProposeForProject puts a proposal in the
    // field.
    edSubdir = new QLineEdit("menufiles", this);
    edSubdir->setObjectName("edSubdir");
    lbSubdir->setBuddy(edSubdir);
    grid->addWidget(lbSubdir, 0, 1);
    grid->addWidget(edSubdir, 0, 2);
    QList<QWidget*> subfolderControls{lbSubdir, edSubdir};
    // The subfolder row is 0. The encoding goes in row 1 without a note, or row 2 when the note
    // takes row 1.
    int row = 1;
    if (!Setup.SubfolderNote.isEmpty()) {
        auto* note = new QLabel(Setup.SubfolderNote, this);
        grid->addWidget(note, row++, 2);
        subfolderControls.append(note);
    }
    auto* lbEncoding = new QLabel(tr("&Text encoding:"), this);
    cbEncoding = new QComboBox(this);
    cbEncoding->setObjectName("cbEncoding");
    // IsUTF8 tests index 0, so UTF-8 must stay the first item.
    cbEncoding->addItems({"UTF-8", "ANSI"});
    lbEncoding->setBuddy(cbEncoding);
    grid->addWidget(lbEncoding, row, 0, 1, 2);
    grid->addWidget(cbEncoding, row, 2, Qt::AlignLeft);
    grid->setColumnStretch(2, 1);
    l->addSpacing(4);
    l->addLayout(grid);

    // The controls start disabled because neither choice is checked yet. The toggled connection
    // then keeps them enabled exactly while the subfolder choice is checked.
    for (QWidget* w : subfolderControls) {
        w->setEnabled(false);
        connect(rbSubfolder, &QRadioButton::toggled, w, &QWidget::setEnabled);
    }
}

QString TSupportFilesChoice::Subfolder() const {
    return rbSubfolder->isChecked() ? edSubdir->text() : QString();
}

bool TSupportFilesChoice::IsUTF8() const {
    return cbEncoding->currentIndex() == 0;
}

void TSupportFilesChoice::ReadSettings(const TAppSettings& Settings) {
    const auto read = [&](const char* Name, QRadioButton* Button) {
        // An absent key leaves the button as it is. Passing its current state as the default keeps
        // it unchanged as well.
        if (Settings.HasValue(Name)) Button->setChecked(Settings.ReadBool(Name, Button->isChecked()));
    };
    read(FSameFolderKey, rbSameFolder);
    read(FSubfolderKey, rbSubfolder);
    // This runs when nothing is remembered or both keys were stored false. If both were stored
    // true, the subfolder, read second, wins through the group's exclusivity.
    if (!rbSameFolder->isChecked() && !rbSubfolder->isChecked()) rbSubfolder->setChecked(true);
}

void TSupportFilesChoice::WriteSettings(TAppSettings& Settings) const {
    // Both keys are written, so reading them back restores exactly one choice.
    Settings.WriteBool(FSameFolderKey, rbSameFolder->isChecked());
    Settings.WriteBool(FSubfolderKey, rbSubfolder->isChecked());
}

void TSupportFilesChoice::ProposeForProject(const std::string& ProjectName) {
    if (!ProjectName.empty())
        edSubdir->setText(QString::fromStdString(ProposedSubfolderForProject(ProjectName)));
}

} // namespace vrln::app
