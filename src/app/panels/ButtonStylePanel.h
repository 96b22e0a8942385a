// TButtonStylePanel: the "Button Style" page of bitmap-design mode below its size controls: whether
// the mouse-over and pushed states show their own images, and per state (normal, mouse-over,
// pushed) the looping animation and the tint ("Color..."), and the user's own pictures as the
// buttons' design ("Use My Own Button Images..."). Several selected buttons show mixed
// states; a change writes only that property to every selected button.
#pragma once

#include "engine/MenuEditorTypes.h"

#include <QObject>

#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QWidget;

namespace vrln::app {

class TDocumentController;

class TButtonStylePanel : public QObject {
    Q_OBJECT
  public:
    // Adds its rows to the page's form, below the size controls already there.
    TButtonStylePanel(TDocumentController& Document, QWidget* Page);
    void Load();
    void Retranslate();
    // What the page shows as a change to a button's properties (a control in a mixed state changes
    // nothing).
    std::function<void(TButtonProperties&)> ShownProperties() const;

    QCheckBox *cbMouseOver, *cbPushed;
    std::array<QComboBox*, 3> cbxAnimation{}; // normal, mouse-over, pushed
    std::array<QPushButton*, 3> btnColor{};
    QPushButton* btnOwnImages;

  private:
    TDocumentController& Doc;
    QLabel* lbAnimation;
    std::array<QLabel*, 3> lbState{};
};

} // namespace vrln::app
