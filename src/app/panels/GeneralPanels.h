// The "General" pages: "Misc" (spacing, menu shadow, popup effect, transparency, fading, arrows
// with their custom images, the menu's id) and "Hamburger" (the collapsed menu for narrow screens).
#pragma once

#include <QObject>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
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

class THamburgerPanel : public QObject {
    Q_OBJECT
  public:
    THamburgerPanel(TDocumentController& Document, QWidget* Page);
    void Load();
    void Retranslate();

    QRadioButton *rbDisabled, *rbEnabled, *rbAutomatic;
    QComboBox* cbxScreenWidth;
    QCheckBox* cbBelowButton;

  private:
    TDocumentController& Doc;
    void Apply();
};

} // namespace vrln::app
