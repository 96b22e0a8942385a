// The shared font controls.
#include "app/panels/FontRow.h"

#include "app/color/ColorSwatch.h"
#include "app/core/AccessibleNames.h"
#include "app/core/FontLists.h"
#include "app/panels/NumberField.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace vrln::app {

namespace {

// A style box whose letter shows the style it sets.
QCheckBox* StyleButton(QWidget* Parent, const QString& Letter, void (QFont::*Style)(bool)) {
    auto* b = new QCheckBox(Letter, Parent);
    QFont font = b->font();
    (font.*Style)(true);
    b->setFont(font);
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
    c.btnBold = StyleButton(Page, "B", &QFont::setBold);
    c.btnItalic = StyleButton(Page, "I", &QFont::setItalic);
    c.btnUnderline = StyleButton(Page, "U", &QFont::setUnderline);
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
    // Completing a refused or empty entry to the first size on offer would change the size unasked.
    combo->setCompleter(nullptr);
    AcceptWholeNumbers(combo->lineEdit(), MinFontSize, MaxFontSize);
    return combo;
}

void ConnectFontSize(QComboBox* Combo, QObject* Context, const std::function<void(int)>& Apply) {
    auto chosen = [Apply](const QString& Text) {
        if (const auto size = FontSizeOfText(Text)) Apply(*size);
    };
    QObject::connect(Combo, &QComboBox::textActivated, Context, chosen);
    // Enter and leaving the box: a typed size counts without choosing it from the list.
    QObject::connect(Combo->lineEdit(), &QLineEdit::editingFinished, Context,
                     [Combo, chosen] { chosen(Combo->currentText()); });
}

std::optional<int> FontSizeOfText(const QString& Text) {
    bool ok = false;
    const int size = Text.trimmed().toInt(&ok);
    if (!ok || size < MinFontSize || size > MaxFontSize) return std::nullopt;
    return size;
}

} // namespace vrln::app
