// TSupportFilesChoice: where a wizard writes the menu's support files (script, style sheet, images)
// and in which encoding: in the web page's own folder or in a subfolder of it, whose field is
// enabled with its choice. The choice is remembered in the settings under the wizard's own keys; the
// texts and the checks of the subfolder stay with each wizard.
#pragma once

#include <QWidget>

#include <string>

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace vrln::app {

class TAppSettings;

class TSupportFilesChoice : public QWidget {
    Q_OBJECT
  public:
    struct TSetup {
        // The two choices and the subfolder field's label, as the wizard words them.
        QString SameFolderText, SubfolderText, SubfolderLabel;
        // A hint under the subfolder field, enabled with it; none when empty.
        QString SubfolderNote = {};
        // The settings that remember each choice.
        const char* SameFolderKey;
        const char* SubfolderKey;
    };
    TSupportFilesChoice(QWidget* Parent, const TSetup& Setup);

    // Empty for the page's own folder, else the subfolder field as it stands.
    QString Subfolder() const;
    bool IsUTF8() const;
    // The remembered choice, the subfolder when none is remembered.
    void ReadSettings(const TAppSettings& Settings);
    void WriteSettings(TAppSettings& Settings) const;
    // Proposes the subfolder named after the project; an empty name leaves the field as it is.
    void ProposeForProject(const std::string& ProjectName);

    // The controls, for the wizards' checks and the tests.
    QRadioButton* rbSameFolder = nullptr;
    QRadioButton* rbSubfolder = nullptr;
    QLineEdit* edSubdir = nullptr;
    QComboBox* cbEncoding = nullptr;

  private:
    const char* FSameFolderKey;
    const char* FSubfolderKey;
};

} // namespace vrln::app
