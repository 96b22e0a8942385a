// TSubmenuStylePanel: the submenu "Style" page: border widths and paddings of the submenu box and
// its items, the spacing between items, the item font (family, size, and per state the text colour
// and styles) and the separators (line colour, shadow colour and whether the shadow shows). In
// styled-box mode the widths and paddings go to the project's submenu and item boxes.
#pragma once

#include "app/panels/FontRow.h"
#include "render/Color.h"

#include <QObject>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QSpinBox;
class QWidget;

namespace vrln {
class TMenuEditor;
}

namespace vrln::app {

class TDocumentController;
class TBoxGrid;
class TColorSwatch;

class TSubmenuStylePanel : public QObject {
    Q_OBJECT
  public:
    TSubmenuStylePanel(TDocumentController& Document, QWidget* Page);
    void Load();
    void Retranslate();

    TBoxGrid* Boxes; // border width and padding of the box and the items
    QSpinBox* edItemSpacing;
    QComboBox *cbxFontName, *cbxFontSize;
    std::array<TFontRowControls, 2> FontRows; // normal, mouse-over
    TColorSwatch *imgSeparator1, *imgSeparator2;
    QCheckBox* cbSeparatorShadow;

  private:
    TDocumentController& Doc;
    QLabel *lbItemSpacing, *lbFont, *lbSeparator1, *lbSeparator2;

    void ChooseTextColor(int Row);
    void ChooseSeparatorColor(TColorSwatch* Swatch, TColor32 TMenuEditor::*Field);
};

} // namespace vrln::app
