// TOptionsDialog: "Options", the choice of the interface language. OK switches at once; Cancel
// changes nothing.
#pragma once

#include <QDialog>

class QComboBox;
class QLabel;

namespace vrln::app {

class TLanguages;

class TOptionsDialog : public QDialog {
    Q_OBJECT
  public:
    TOptionsDialog(TLanguages& Languages, QWidget* Parent);
    QComboBox* LanguageList() const { return cbxLanguage; }
    // Switches to the chosen language (what OK does).
    void Apply();

  private:
    TLanguages& FLanguages;
    QComboBox* cbxLanguage;
    QLabel* lbLanguage;
};

} // namespace vrln::app
