// TCornersPanel: the corner schemes. The "Corners" page of the top menu (styled-box mode) holds the
// menu bar's and the buttons' schemes, the submenu "Corners" page (both modes) those of the submenu
// boxes and items; each scheme has its radius edit, enabled for the schemes that round.
#pragma once

#include "render/CSSBlockStyle.h"

#include <QObject>

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace vrln::app {

class TDocumentController;

class TCornersPanel : public QObject {
    Q_OBJECT
  public:
    enum TScheme { csWrapper, csButton, csMenu, csMenuItem };
    TCornersPanel(TDocumentController& Document, QWidget* TopMenuPage, QWidget* SubmenuPage);
    void Load();
    void Retranslate();
    QComboBox* Combo(TScheme S) const { return FCombos[S]; }
    QLineEdit* Radius(TScheme S) const { return FRadii[S]; }

  private:
    TDocumentController& Doc;
    std::array<QComboBox*, 4> FCombos{};
    std::array<QLineEdit*, 4> FRadii{};
    std::array<QLabel*, 4> FLabels{};
    std::array<QLabel*, 4> FRadiusLabels{};

    void SchemeChosen(TScheme S, int Index);
    void RadiusEdited(TScheme S);
};

} // namespace vrln::app
