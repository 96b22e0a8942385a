// TCSSStylePanel: the " Style" page of the styled-box top menu: the menu bar's and the buttons'
// colours, borders and paddings, their effect presets, and "Full width".
#pragma once

#include <QObject>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QWidget;

namespace vrln::app {

class TDocumentController;
class TBoxGrid;

class TCSSStylePanel : public QObject {
    Q_OBJECT
  public:
    enum TEffect { efWrapper, efButton, efButtonHot };
    TCSSStylePanel(TDocumentController& Document, QWidget* Page);
    void Load();
    void Retranslate();

    TBoxGrid* Boxes;
    std::array<QComboBox*, 3> cbxEffect{};
    QCheckBox* cbFullWidth;

  private:
    TDocumentController& Doc;
    std::array<QLabel*, 3> lbEffect{};
    QLabel* lbEffects;
};

} // namespace vrln::app
