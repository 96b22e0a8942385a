// TMiscPanel: the "Misc" page of the "General" group: spacing, menu shadow, popup effect,
// transparency, fading, the arrows with their custom images, and the menu's id.
#pragma once

#include <QObject>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QWidget;

namespace vrln::app {

class TDocumentController;
class TIconFileBox;

class TMiscPanel : public QObject {
    Q_OBJECT
  public:
    TMiscPanel(TDocumentController& Document, QWidget* Page);
    void Load();
    void Retranslate();

    QSpinBox *edSpacing, *edTransparency;
    QComboBox *cbxMenuShadow, *cbxPopupEffect;
    QCheckBox *cbFade, *cbButtonArrows, *cbSubmenuArrows;
    QLineEdit* edProjectName;
    // The custom arrow images of the buttons and of the items.
    TIconFileBox *ButtonArrowFile, *SubmenuArrowFile;

  private:
    TDocumentController& Doc;
    QLabel *lbSpacing, *lbShadow, *lbPopup, *lbTransparency, *lbProjectName, *lbButtonArrowFile,
        *lbSubmenuArrowFile;
};

} // namespace vrln::app
