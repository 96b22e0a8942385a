// The submenu "Style" page.
#include "app/panels/SubmenuStylePanel.h"

#include "app/color/ColorSwatch.h"
#include "app/core/Prompts.h"
#include "app/core/QtConversions.h"
#include "app/editing/DocumentController.h"
#include "app/panels/BoxGrid.h"
#include "render/CssReader.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

namespace vrln::app {

namespace {

// Row 0 is the normal state; any other row means mouse-over.
TFont& ItemFontOf(TMenuEditor& ME, int Row) {
    return Row == 0 ? ME.ItemFont : ME.ItemHotFont;
}

// This uses the same row rule as ItemFontOf, giving the colour field stored with each state.
TColor32& TextColorOf(TMenuEditor& ME, int Row) {
    return Row == 0 ? ME.SubmenuItemTextCol : ME.SubmenuItemTextHotCol;
}

// Separator colours: clNone is the automatic colour.
TColor SeparatorSwatch(TColor32 C) {
    // clNone is passed through unconverted, so the swatch can show the automatic state named in
    // the tooltip.
    return C == TColor32(clNone) ? clNone : WinColor(C);
}

} // namespace

// The page holds the box grid on top, then a grid of spacing, font and separator rows, then a
// stretch that keeps them at the top.
TSubmenuStylePanel::TSubmenuStylePanel(TDocumentController& Document, QWidget* Page)
    : QObject(Page), Doc(Document) {
    auto* column = new QVBoxLayout(Page);
    auto* boxes = new QGridLayout;
    // The box grid edits the metrics of the submenu box and of its items, labelled by Retranslate
    // in that order.
    Boxes = new TBoxGrid(Doc, Page, boxes, {pbMenu, pbMenuItem}, TBoxGrid::grMetrics, "Submenu");
    column->addLayout(boxes);

    auto* grid = new QGridLayout;
    grid->setColumnStretch(1, 1);
    int row = 0;
    lbItemSpacing = new QLabel(Page);
    lbItemSpacing->setWordWrap(true);
    edItemSpacing = new QSpinBox(Page);
    edItemSpacing->setObjectName("edItemSpacing");
    edItemSpacing->setRange(0, 100);
    edItemSpacing->setKeyboardTracking(false);
    // The label spans two columns and wraps, so the spin box sits in column 2, in line with the
    // font size combo.
    grid->addWidget(lbItemSpacing, row, 0, 1, 2);
    grid->addWidget(edItemSpacing, row++, 2);
    grid->addItem(new QSpacerItem(0, 8), row++, 0);

    lbFont = new QLabel(Page);
    grid->addWidget(lbFont, row, 0);
    cbxFontName = NewFontNameCombo(Page, Doc.SupportFolder());
    cbxFontName->setObjectName("cbxItemFontName");
    grid->addWidget(cbxFontName, row, 1);
    cbxFontSize = NewFontSizeCombo(Page);
    cbxFontSize->setObjectName("cbxItemFontSize");
    grid->addWidget(cbxFontSize, row++, 2);
    // There are two style rows, for normal and mouse-over, each on its own grid row under the
    // shared family and size.
    for (int r = 0; r < 2; ++r)
        FontRows[r] = AddFontRow(Page, grid, row++, 2);
    grid->addItem(new QSpacerItem(0, 8), row++, 0);

    lbSeparator1 = new QLabel(Page);
    grid->addWidget(lbSeparator1, row, 0);
    imgSeparator1 = new TColorSwatch(Page);
    imgSeparator1->setObjectName("imgColorSeparator1");
    grid->addWidget(imgSeparator1, row++, 1, Qt::AlignLeft);
    lbSeparator2 = new QLabel(Page);
    grid->addWidget(lbSeparator2, row, 0);
    auto* shadow = new QHBoxLayout;
    imgSeparator2 = new TColorSwatch(Page);
    imgSeparator2->setObjectName("imgColorSeparator2");
    cbSeparatorShadow = new QCheckBox(Page);
    cbSeparatorShadow->setObjectName("cbSeparatorShadow");
    shadow->addWidget(imgSeparator2);
    shadow->addWidget(cbSeparatorShadow);
    shadow->addStretch(1);
    grid->addLayout(shadow, row++, 1, 1, 2);
    for (TColorSwatch* s : {imgSeparator1, imgSeparator2})
        s->setCursor(Qt::PointingHandCursor);
    column->addSpacing(8);
    column->addLayout(grid);
    column->addStretch(1);

    connect(edItemSpacing, &QSpinBox::valueChanged, this, [this](int v) {
        Doc.ChangeProject([&] { Doc.ME.SubmenuItemSeparateHeight = v; }, esRearrange, edItemSpacing);
    });
    // Family and size are shared by both states. The typed list is stored in both name lists, and
    // the resolved family is stored in both fonts.
    connect(cbxFontName, &QComboBox::textActivated, this, [this](const QString& Name) {
        const std::string list = Name.toStdString();
        Doc.ChangeProject(
            [&] {
                Doc.ME.ItemFontNameList = Doc.ME.ItemHotFontNameList = list;
                Doc.ME.ItemFont.Name = Doc.ME.ItemHotFont.Name = ResolveFontFamily(list);
                Doc.ME.ClearAllCaches();
            },
            esRearrange);
    });
    ConnectFontSize(cbxFontSize, this, [this](int size) {
        // Enter both confirms the typed size and chooses it: one change.
        if (Doc.ME.ItemFont.Size == size && Doc.ME.ItemHotFont.Size == size) return;
        Doc.ChangeProject(
            [&] {
                Doc.ME.ItemFont.Size = Doc.ME.ItemHotFont.Size = size;
                Doc.ME.ClearAllCaches();
            },
            esRearrange);
    });
    for (int r = 0; r < 2; ++r) {
        TFontRowControls& c = FontRows[r];
        connect(c.imgColor, &TColorSwatch::clicked, this, [this, r] { ChooseTextColor(r); });
        // flag is copied into the capture because a structured binding cannot be captured by name
        // before C++20.
        for (auto [button, flag] :
             {std::pair{c.btnBold, &TFont::Bold}, std::pair{c.btnItalic, &TFont::Italic},
              std::pair{c.btnUnderline, &TFont::Underline}})
            connect(button, &QCheckBox::clicked, this, [this, r, flag = flag](bool on) {
                Doc.ChangeProject(
                    [&] {
                        // Bold, italic and underline are set per row, unlike the shared family and
                        // size.
                        ItemFontOf(Doc.ME, r).*flag = on;
                        Doc.ME.ClearAllCaches();
                    },
                    esRearrange);
            });
    }
    connect(imgSeparator1, &TColorSwatch::clicked, this,
            [this] { ChooseSeparatorColor(imgSeparator1, &TMenuEditor::SubmenuSeparatorColor1); });
    connect(imgSeparator2, &TColorSwatch::clicked, this,
            [this] { ChooseSeparatorColor(imgSeparator2, &TMenuEditor::SubmenuSeparatorColor2); });
    connect(cbSeparatorShadow, &QCheckBox::clicked, this, [this](bool on) {
        Doc.ChangeProject(
            [&] {
                Doc.ME.SubmenuSeparatorHasShadow = on;
                Doc.ME.ClearAllCaches();
            },
            esRearrange);
    });
    Retranslate();
}

// The picker opens on the row's current colour. A cancelled picker gives an invalid colour and
// changes nothing.
void TSubmenuStylePanel::ChooseTextColor(int Row) {
    if (Doc.IsUpdatingControls()) return;
    const QColor chosen = Doc.Prompts().GetColor(ToQColor(WinColor(TextColorOf(Doc.ME, Row))));
    if (!chosen.isValid()) return;
    const TColor color = FromQColor(chosen);
    // The swatch shows the new colour at once. Both the 32-bit text colour and the font's colour
    // are then set, so the two stay equal.
    FontRows[Row].imgColor->SetColor(color);
    Doc.ChangeProject(
        [&] {
            TextColorOf(Doc.ME, Row) = Color32FromColor(color);
            ItemFontOf(Doc.ME, Row).Color = color;
            // The default item arrows take the text colours.
            Doc.ME.SubmenuArrowsChanged();
            Doc.ME.ClearAllCaches();
        },
        esRearrange);
}

// Field chooses which separator colour is edited, so one method serves both swatches.
void TSubmenuStylePanel::ChooseSeparatorColor(TColorSwatch* Swatch, TColor32 TMenuEditor::*Field) {
    if (Doc.IsUpdatingControls()) return;
    const TColor32 current = Doc.ME.*Field;
    // The automatic colour starts the picker from the colour it stands for.
    const TColor32 shown = current != TColor32(clNone) ? current
                           : Field == &TMenuEditor::SubmenuSeparatorColor1
                               ? Doc.ME.GetSubmenuSeparatorReccomendedColor()
                               : Doc.ME.GetSubmenuSeparatorReccomendedShadowColor();
    const QColor chosen = Doc.Prompts().GetColor(ToQColor(WinColor(shown)));
    if (!chosen.isValid()) return;
    const TColor color = FromQColor(chosen);
    Swatch->SetColor(color);
    // After a choice the stored value is no longer clNone, so the swatch stops showing the
    // automatic state.
    Doc.ChangeProject(
        [&] {
            Doc.ME.*Field = Color32FromColor(color);
            Doc.ME.ClearAllCaches();
        },
        esRearrange);
}

// The box grid loads its own controls before this panel's guard is taken.
void TSubmenuStylePanel::Load() {
    Boxes->Load();
    const TControlsUpdate filling = Doc.FillingControls();
    TMenuEditor& ME = Doc.ME;
    edItemSpacing->setValue(ME.SubmenuItemSeparateHeight);
    // An empty name list falls back to the font's single family name.
    const std::string names = ME.ItemFontNameList.empty() ? ME.ItemFont.Name : ME.ItemFontNameList;
    // Clearing the index first makes the combo show the stored list text itself, rather than
    // whichever item happens to match.
    cbxFontName->setCurrentIndex(-1);
    cbxFontName->setEditText(QString::fromStdString(names));
    cbxFontName->lineEdit()->setCursorPosition(0);
    cbxFontSize->setCurrentIndex(-1);
    // Only the normal font's size is shown. The size handler writes it to both fonts, so they
    // normally agree.
    cbxFontSize->setEditText(QString::number(ME.ItemFont.Size));
    for (int r = 0; r < 2; ++r) {
        TFontRowControls& c = FontRows[r];
        const TFont& font = ItemFontOf(ME, r);
        c.imgColor->SetColor(WinColor(TextColorOf(ME, r)));
        c.btnBold->setChecked(font.Bold);
        c.btnItalic->setChecked(font.Italic);
        c.btnUnderline->setChecked(font.Underline);
    }
    imgSeparator1->SetColor(SeparatorSwatch(ME.SubmenuSeparatorColor1));
    imgSeparator2->SetColor(SeparatorSwatch(ME.SubmenuSeparatorColor2));
    cbSeparatorShadow->setChecked(ME.SubmenuSeparatorHasShadow);
}

// The box captions follow the order of the box grid's boxes: menu box first, then items.
void TSubmenuStylePanel::Retranslate() {
    Boxes->Retranslate({tr("Menu Box"), tr("Items")});
    lbItemSpacing->setText(tr("Spacing between menu items:"));
    lbFont->setText(tr("Font:"));
    cbxFontSize->setAccessibleName(tr("Font size"));
    RetranslateFontRow(FontRows[0], tr("Normal:"));
    RetranslateFontRow(FontRows[1], tr("Mouse over:"));
    lbSeparator1->setText(tr("Separator:"));
    lbSeparator2->setText(tr("Shadow:"));
    cbSeparatorShadow->setText(tr("&Show"));
    // One tooltip serves both swatches, since either can hold the automatic colour.
    const QString automatic = tr("Click to choose the color (crossed out: automatic)");
    imgSeparator1->setToolTip(automatic);
    imgSeparator2->setToolTip(automatic);
}

} // namespace vrln::app
