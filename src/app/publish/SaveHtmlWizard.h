// The "Save as HTML" wizard: a new web page holding the menu. It gathers the page's name, where
// the support files go and the encoding, checks them, and remembers the choices in the settings;
// the window exports after it closes with OK.
#pragma once

#include "app/publish/WizardDialog.h"

#include <string>

class QCheckBox;
class QLineEdit;

namespace vrln {
class TMenuEditor;
}

namespace vrln::app {

class IPrompts;
class TSupportFilesChoice;

class TSaveHtmlWizard : public TWizardDialog {
    Q_OBJECT
  public:
    TSaveHtmlWizard(QWidget* Parent, const TMenuEditor& ME, IPrompts& Prompts, const TMessages& Messages);
    ~TSaveHtmlWizard() override; // writes the settings

    // What the user chose (valid after OK). Where the support files go and their encoding are
    // SupportFiles' choice, its subfolder normalised once the first page is left.
    QString FileName() const;
    bool PreviewAfterwards() const;
    bool SaveProjectAfterwards() const;

    // The controls, for the window and the tests.
    QLineEdit* edFile = nullptr;
    TSupportFilesChoice* SupportFiles = nullptr;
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
    // The page file's folder exists, or the user agreed and it was created; false otherwise (after
    // saying why when it could not be made).
    bool MakePageFolder();
};

} // namespace vrln::app
