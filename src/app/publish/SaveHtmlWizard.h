// The "Save as HTML" wizard: a new web page holding the menu. It gathers the page's name, where
// the support files go and the encoding, checks them, and remembers the choices in the settings;
// the window exports after it closes with OK.
#pragma once

#include "app/publish/WizardDialog.h"

#include <string>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

namespace vrln {
class TMenuEditor;
}

namespace vrln::app {

class IPrompts;

class TSaveHtmlWizard : public TWizardDialog {
    Q_OBJECT
  public:
    TSaveHtmlWizard(QWidget* Parent, const TMenuEditor& ME, IPrompts& Prompts, const TMessages& Messages);
    ~TSaveHtmlWizard() override; // writes the settings

    // What the user chose (valid after OK).
    QString FileName() const;
    // Empty for the same folder as the page, else the normalised subfolder.
    QString Subfolder() const;
    bool IsUTF8() const;
    bool PreviewAfterwards() const;
    bool SaveProjectAfterwards() const;

    // The controls, for the tests.
    QLineEdit* edFile = nullptr;
    QLineEdit* edSubdir = nullptr;
    QRadioButton* rbSameFolder = nullptr;
    QRadioButton* rbSubfolder = nullptr;
    QComboBox* cbEncoding = nullptr;
    QCheckBox* cbSaveProject = nullptr;
    QCheckBox* cbPreview = nullptr;

  signals:
    // The link "Insert into Web Page" was clicked.
    void InsertRequested();

  protected:
    int NextPageOf(int Page) const override { return Page == 0 ? 1 : -1; }
    int PreviousPageOf(int Page) const override { return Page == 1 ? 0 : -1; }
    bool LeavePageForward(int Page) override;

  private:
    IPrompts& FPrompts;
    const TMessages& FMessages;
    QString FInitDir;
    void BrowseForFile();
    void ReadSettings();
};

} // namespace vrln::app
