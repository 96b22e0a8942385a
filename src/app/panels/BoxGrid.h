// TBoxGrid: a grid of the project's boxes, one column each, with rows for the background paint and
// the border colour (swatches that open the box-paint and border-colour dialogs) and for the
// border width and padding (number edits; an empty edit leaves the value as it is, and one stretch
// of typing is one undo step). The style
// pages build theirs from it.
#pragma once

#include "app/editing/ProjectBoxes.h"

#include <QObject>
#include <QStringList>

#include <vector>

class QGridLayout;
class QLabel;
class QLineEdit;
class QWidget;

namespace vrln::app {

class TColorSwatch;

class TBoxGrid : public QObject {
    Q_OBJECT
  public:
    enum TRows { grColors = 1, grMetrics = 2 };
    // Adds a header row and the rows asked for (TRows flags) to Grid from row 0.
    TBoxGrid(TDocumentController& Document, QWidget* Page, QGridLayout* Grid, std::vector<TProjectBox> Boxes,
             int Rows, const char* Name);
    void Load();
    // Headers: one column title per box.
    void Retranslate(const QStringList& Headers);

    // Per box, in column order; empty for rows not built.
    std::vector<TColorSwatch*> Backgrounds, Borders;
    std::vector<QLineEdit*> BorderWidths, Paddings;

  private:
    TDocumentController& Doc;
    std::vector<TProjectBox> FBoxes;
    std::vector<QLabel*> FHeaders;
    QLabel *lbBackground = nullptr, *lbBorder = nullptr, *lbBorderWidth = nullptr, *lbPadding = nullptr;

    void MetricEdited(size_t Column, TBoxMetric Metric, const QString& Text);
};

} // namespace vrln::app
