// TfmCustomButton, "Custom Button Images": picture files for the normal, mouse-over and pushed
// states of the selected buttons ("Use My Own Button Images..." on the "Button Style" page).
#pragma once

#include "engine/CustomButtonImages.h"

#include <QDialog>
#include <QString>

#include <array>

class QLineEdit;
class QPushButton;

namespace vrln::app {

class IPrompts;

class TfmCustomButton : public QDialog {
    Q_OBJECT
  public:
    // Folder is where the picture dialogs start; it receives the folder of each chosen picture.
    TfmCustomButton(QWidget* Parent, IPrompts& Prompts, QString& Folder);
    // The files named in the boxes (an empty box keeps that state).
    TCustomButtonFiles Files() const;
    // OK: every named file that exists must be a readable picture, else the reason is shown and
    // the dialog stays open.
    void accept() override;

    QLineEdit *edNormal, *edOver, *edDown;
    std::array<QPushButton*, 3> btnBrowse{};

  private:
    IPrompts& FPrompts;
    QString& FFolder;
};

} // namespace vrln::app
