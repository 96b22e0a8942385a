// The grid of box swatches and metric edits.
#include "app/panels/BoxGrid.h"

#include "app/color/ColorSwatch.h"
#include "app/core/AccessibleNames.h"
#include "app/panels/NumberField.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace vrln::app {

// Row 0 holds the headers. Column 0 holds the row labels, and box c fills column c+1. Colour rows
// come before metric rows, and each row built advances row by one.
TBoxGrid::TBoxGrid(TDocumentController& Document, QWidget* Page, QGridLayout* Grid,
                   std::vector<TProjectBox> Boxes, int Rows, const char* Name)
    : QObject(Page), Doc(Document), FBoxes(std::move(Boxes)) {
    int row = 0;
    for (size_t c = 0; c < FBoxes.size(); ++c) {
        auto* header = new QLabel(Page);
        header->setWordWrap(true);
        header->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        Grid->addWidget(header, row, int(c) + 1);
        // The box columns share the width equally, and the label column takes only what it needs.
        Grid->setColumnStretch(int(c) + 1, 1);
        FHeaders.push_back(header);
    }
    ++row;
    auto label = [&](QLabel*& L) {
        L = new QLabel(Page);
        Grid->addWidget(L, row, 0);
    };
    // Object names join the row, the grid's Name and the column. For example, "imgBorder", "Btn"
    // and column 2 give "imgBorderBtn2".
    auto name = [Name](const char* What, size_t Column) {
        return QString("%1%2%3").arg(What, Name).arg(Column);
    };
    if (Rows & grColors) {
        label(lbBackground);
        for (size_t c = 0; c < FBoxes.size(); ++c) {
            auto* swatch = new TColorSwatch(Page);
            swatch->setObjectName(name("imgBackground", c));
            swatch->setCursor(Qt::PointingHandCursor);
            Grid->addWidget(swatch, row, int(c) + 1, Qt::AlignHCenter);
            Backgrounds.push_back(swatch);
            // c is captured by value, and the whole grid reloads only when the dialog changed the
            // project.
            connect(swatch, &TColorSwatch::clicked, this, [this, c] {
                // Clicks while controls are being filled are ignored.
                if (!Doc.IsUpdatingControls() && ChooseBoxBackground(Doc, FBoxes[c])) Load();
            });
        }
        ++row;
        label(lbBorder);
        for (size_t c = 0; c < FBoxes.size(); ++c) {
            auto* swatch = new TColorSwatch(Page);
            swatch->setObjectName(name("imgBorder", c));
            swatch->setCursor(Qt::PointingHandCursor);
            Grid->addWidget(swatch, row, int(c) + 1, Qt::AlignHCenter);
            Borders.push_back(swatch);
            connect(swatch, &TColorSwatch::clicked, this, [this, c] {
                if (!Doc.IsUpdatingControls() && ChooseBoxBorderColor(Doc, FBoxes[c])) Load();
            });
        }
        ++row;
    }
    if (Rows & grMetrics) {
        for (TBoxMetric metric : {bmBorderWidth, bmPadding}) {
            label(metric == bmBorderWidth ? lbBorderWidth : lbPadding);
            for (size_t c = 0; c < FBoxes.size(); ++c) {
                auto* edit = new QLineEdit(Page);
                edit->setObjectName(name(metric == bmBorderWidth ? "edBorderWidth" : "edPadding", c));
                // The edits take whole numbers from 0 to 99, so toInt in MetricEdited receives
                // digits only.
                AcceptWholeNumbers(edit, 0, 99);
                edit->setMaximumWidth(56);
                edit->setAlignment(Qt::AlignRight);
                Grid->addWidget(edit, row, int(c) + 1, Qt::AlignHCenter);
                (metric == bmBorderWidth ? BorderWidths : Paddings).push_back(edit);
                // textEdited comes only from user typing, not from setText in Load, so filling the
                // grid does not write the project.
                connect(edit, &QLineEdit::textEdited, this,
                        [this, c, metric](const QString& Text) { MetricEdited(c, metric, Text); });
            }
            ++row;
        }
    }
}

// Each accepted keystroke writes the value at once with the box's lightest engine step. The edit
// itself is passed to ChangeProject with the change.
void TBoxGrid::MetricEdited(size_t Column, TBoxMetric Metric, const QString& Text) {
    // An emptied edit keeps the value: the user is about to type another.
    if (Doc.IsUpdatingControls() || Text.trimmed().isEmpty()) return;
    const int32_t value = Text.toInt();
    const TProjectBox box = FBoxes[Column];
    // The edit's vector follows the metric, so Column indexes the same column as FBoxes.
    const QLineEdit* edit = (Metric == bmBorderWidth ? BorderWidths : Paddings)[Column];
    Doc.ChangeProject([&] { SetBoxMetric(Doc.ME, box, Metric, value); }, BoxStep(box), edit);
}

void TBoxGrid::Load() {
    // filling is kept until Load returns. The grid's handlers check Doc.IsUpdatingControls(), so
    // the swatch and text updates below are not taken as edits.
    const TControlsUpdate filling = Doc.FillingControls();
    for (size_t c = 0; c < FBoxes.size(); ++c) {
        // The size checks skip rows that were not built, whose vectors are empty.
        if (c < Backgrounds.size()) Backgrounds[c]->SetColor(BoxBackgroundSwatch(Doc.ME, FBoxes[c]));
        if (c < Borders.size()) Borders[c]->SetColor(BoxBorderSwatch(Doc.ME, FBoxes[c]));
        if (c < BorderWidths.size())
            BorderWidths[c]->setText(QString::number(GetBoxMetric(Doc.ME, FBoxes[c], bmBorderWidth)));
        if (c < Paddings.size())
            Paddings[c]->setText(QString::number(GetBoxMetric(Doc.ME, FBoxes[c], bmPadding)));
    }
}

void TBoxGrid::Retranslate(const QStringList& Headers) {
    // Extra headers are ignored. With fewer headers than columns, the remaining columns keep their
    // old titles.
    for (size_t c = 0; c < FHeaders.size() && int(c) < Headers.size(); ++c)
        FHeaders[c]->setText(Headers[int(c)]);
    if (lbBackground) lbBackground->setText(tr("Background:"));
    if (lbBorder) lbBorder->setText(tr("Border color:"));
    if (lbBorderWidth) lbBorderWidth->setText(tr("Border width:"));
    if (lbPadding) lbPadding->setText(tr("Padding:"));
    // Each cell is named by its row and its column ("Padding, Hot").
    const auto nameCells = [this](QLabel* Row, const auto& Cells) {
        // A null label means the row was not built, so no cell is named. Cells beyond the header
        // count stay unnamed.
        for (size_t c = 0; Row && c < Cells.size() && c < FHeaders.size(); ++c)
            Cells[c]->setAccessibleName(NameOfLabel(Row->text()) + ", " + NameOfLabel(FHeaders[c]->text()));
    };
    nameCells(lbBackground, Backgrounds);
    nameCells(lbBorder, Borders);
    nameCells(lbBorderWidth, BorderWidths);
    nameCells(lbPadding, Paddings);
    // The tooltips are set for every swatch of each colour row.
    const QString paint = tr("Click to choose the color or gradient"),
                  border = tr("Click to choose the border color");
    for (TColorSwatch* s : Backgrounds)
        s->setToolTip(paint);
    for (TColorSwatch* s : Borders)
        s->setToolTip(border);
}

} // namespace vrln::app
