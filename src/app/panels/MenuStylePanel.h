// TMenuStylePanel: the submenu's "Menu Style" page: the paint and border colour of the submenu box
// and of the normal and mouse-over item boxes, in both modes.
#pragma once

#include <QObject>

class QLabel;
class QWidget;

namespace vrln::app {

class TDocumentController;
class TBoxGrid;

class TMenuStylePanel : public QObject {
    Q_OBJECT
  public:
    TMenuStylePanel(TDocumentController& Document, QWidget* Page);
    void Load();
    void Retranslate();

    TBoxGrid* Boxes;

  private:
    QLabel* lbHint;
};

} // namespace vrln::app
