// The "Insert into Web Page" wizard. Path one inserts the menu into a page the user owns: the
// page is read, the user puts the caret where the menu goes, a prepared copy is written beside it
// and shown, and Finish puts it in place keeping the previous page as "<page>.bak". Path two only
// generates the code and the support files for the user to paste by hand. Whatever the wizard
// wrote is removed again when it is cancelled or closed, or the program ends while it is open.
#pragma once

#include "app/publish/WizardDialog.h"
#include "web/Publishing.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace vrln {
class TMenuEditor;
}

namespace vrln::app {

class IPrompts;
class TPagePreview;
class TSupportFilesChoice;

class TInsertWizard : public TWizardDialog {
    Q_OBJECT
  public:
    enum TPage { pgChoose, pgPlace, pgPreview, pgFinished, pgFiles, pgCode };

    TInsertWizard(QWidget* Parent, TMenuEditor& ME, IPrompts& Prompts, const TMessages& Messages,
                  std::filesystem::path SupportFolder);
    ~TInsertWizard() override; // removes what a cancelled wizard wrote; writes the settings

    bool InsertsIntoPage() const;
    bool SaveProjectAfterwards() const;
    // The short name of the menu and the files written for it so far.
    const std::string& ShortName() const { return FShortName; }
    const std::vector<std::string>& TempFiles() const { return FTempFiles; }
    QString PreviewHTMLFile() const;

    // The controls, for the tests.
    QRadioButton* rbInsert = nullptr;
    QRadioButton* rbGenerate = nullptr;
    QLineEdit* edPage = nullptr;
    QPlainTextEdit* CodeView = nullptr;
    QCheckBox* cbShowPreview = nullptr;
    TPagePreview* Preview = nullptr;
    QCheckBox* cbSaveProject = nullptr;
    QLineEdit* edFolder = nullptr;
    TSupportFilesChoice* SupportFiles = nullptr;
    QPlainTextEdit* GeneratedCode = nullptr;
    QPushButton* btnCopy = nullptr;

  public slots:
    void reject() override;

  protected:
    int NextPageOf(int Page) const override;
    int PreviousPageOf(int Page) const override;
    bool LeavePageForward(int Page) override;
    void LeavePageBackward(int Page) override;
    bool Finish() override;

  private:
    TMenuEditor& ME;
    IPrompts& FPrompts;
    const TMessages& FMessages;
    std::filesystem::path FSupportFolder;
    QString FInitDir;
    std::optional<TWebPage> FPage;
    std::string FShortName;
    std::filesystem::path FPreviewHTMLFile, FRewriteHTMLFile;
    std::vector<std::string> FTempFiles;

    QWidget* BuildChoosePage();
    QWidget* BuildPlacePage();
    QWidget* BuildPreviewPage();
    QWidget* BuildFinishedPage();
    QWidget* BuildFilesPage();
    QWidget* BuildCodePage();
    void ReadSettings();
    bool ReadPage();
    bool PreparePage();
    bool GenerateCode();
    void AutoInsert();
    void DeleteTempFiles();
    void ShowExportError(const std::exception& Error);
};

} // namespace vrln::app
