// The shared font controls.
#include "app/panels/FontRow.h"

#include "app/color/ColorSwatch.h"
#include "app/core/AccessibleNames.h"
#include "app/core/FontLists.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

#include <algorithm>

namespace vrln::app {

namespace {

QToolButton* StyleButton(QWidget* Parent, const QString& Letter, const char* Weight) {
    auto* b = new QToolButton(Parent);
    b->setText(Letter);
    b->setCheckable(true);
    b->setAutoRaise(true);
    b->setStyleSheet(QString("font-weight: %1; min-width: 22px;").arg(Weight));
    return b;
}

} // namespace

TFontRowControls AddFontRow(QWidget* Page, QGridLayout* Grid, int Row, int Span) {
    TFontRowControls c;
    c.lbRow = new QLabel(Page);
    Grid->addWidget(c.lbRow, Row, 0);
    auto* line = new QHBoxLayout;
    c.imgColor = new TColorSwatch(Page);
    c.imgColor->setCursor(Qt::PointingHandCursor);
    c.btnBold = StyleButton(Page, "B", "bold");
    c.btnItalic = StyleButton(Page, "I", "normal; font-style: italic");
    c.btnUnderline = StyleButton(Page, "U", "normal; text-decoration: underline");
    for (QWidget* w : std::initializer_list<QWidget*>{c.imgColor, c.btnBold, c.btnItalic, c.btnUnderline})
        line->addWidget(w);
    line->addStretch(1);
    Grid->addLayout(line, Row, 1, 1, Span);
    return c;
}

void RetranslateFontRow(TFontRowControls& Row, const QString& Caption) {
    Row.lbRow->setText(Caption);
    Row.btnBold->setToolTip(QObject::tr("Bold"));
    Row.btnItalic->setToolTip(QObject::tr("Italic"));
    Row.btnUnderline->setToolTip(QObject::tr("Underline"));
    Row.imgColor->setToolTip(QObject::tr("Text color"));
    // The letters and the swatch are named for screen readers as their tooltips say.
    for (QWidget* w :
         std::initializer_list<QWidget*>{Row.btnBold, Row.btnItalic, Row.btnUnderline, Row.imgColor})
        w->setAccessibleName(NameOfLabel(Caption) + ", " + w->toolTip());
}

QComboBox* NewFontNameCombo(QWidget* Page, const std::filesystem::path& SupportFolder) {
    auto* combo = new QComboBox(Page);
    combo->setEditable(true);
    combo->addItems(FontFamiliesToOffer(SupportFolder));
    combo->setInsertPolicy(QComboBox::NoInsert);
    // Long family names must not widen the page.
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(8);
    combo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return combo;
}

QComboBox* NewFontSizeCombo(QWidget* Page) {
    auto* combo = new QComboBox(Page);
    combo->setEditable(true);
    for (int size : {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72})
        combo->addItem(QString::number(size));
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setMaximumWidth(64);
    return combo;
}

int FontSizeFromText(const QString& Text) {
    bool ok = false;
    const int size = Text.trimmed().toInt(&ok);
    return ok && size > 0 ? std::min(size, 400) : 8;
}

} // namespace vrln::app
