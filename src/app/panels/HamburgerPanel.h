// THamburgerPanel: the "Hamburger" page of the "General" group: the collapsed menu for narrow
// screens (off, always, or below a screen width) and where it opens.
#pragma once

#include <QObject>

class QCheckBox;
class QComboBox;
class QRadioButton;
class QWidget;

namespace vrln::app {

class TDocumentController;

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
