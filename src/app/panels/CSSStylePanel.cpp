// The styled-box top menu's " Style" page.
#include "app/panels/CSSStylePanel.h"

#include "app/editing/DocumentController.h"
#include "app/panels/BoxGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace vrln::app {

namespace {

// The effect combos: entry 0 is no effect at all (bceClear), entry k the preset of ordinal k - 1, so
// entry 1 (bceNone) keeps the template's own shadows.
constexpr int EffectEntries = bceGoldenGlow + 2;

// Entry 0 and any negative index (a combo with nothing chosen) give bceClear. Entry 1 gives
// ordinal 0, and entry 5 gives ordinal 4.
TCSSShadowEffect EffectOfEntry(int Index) {
    return Index <= 0 ? bceClear : static_cast<TCSSShadowEffect>(Index - 1);
}

// This is the inverse of EffectOfEntry. For example, bceGoldenGlow maps to bceGoldenGlow + 1, the
// last of the EffectEntries items.
int EntryOfEffect(TCSSShadowEffect E) {
    return E == bceClear ? 0 : int(E) + 1;
}

// It returns a reference so that Load reads, and the combo handlers write, the same project field.
// efButtonHot and any value outside the enum both fall through to the hot-button field.
TCSSShadowEffect& EffectField(TMenuEditor& ME, TCSSStylePanel::TEffect E) {
    switch (E) {
    case TCSSStylePanel::efWrapper:
        return ME.WrapperCSSEffect;
    case TCSSStylePanel::efButton:
        return ME.ButtonCSSEffect;
    case TCSSStylePanel::efButtonHot:
        break;
    }
    return ME.ButtonHotCSSEffect;
}

} // namespace

TCSSStylePanel::TCSSStylePanel(TDocumentController& Document, QWidget* Page) : QObject(Page), Doc(Document) {
    // The page must have no layout yet, or this layout cannot be installed on it.
    auto* column = new QVBoxLayout(Page);
    auto* grid = new QGridLayout;
    // The grid supplies the colour and metric rows for the three boxes; the effect combos below
    // cover only their shadow presets.
    Boxes = new TBoxGrid(Doc, Page, grid, {pbWrapper, pbButton, pbButtonHot},
                         TBoxGrid::grColors | TBoxGrid::grMetrics, "Top");
    column->addLayout(grid);
    column->addSpacing(10);
    lbEffects = new QLabel(Page);
    lbEffects->setStyleSheet("font-weight: bold;");
    column->addWidget(lbEffects);
    auto* form = new QFormLayout;
    const char* names[] = {"cbxWrapperEffect", "cbxButtonEffect", "cbxButtonHotEffect"};
    for (int e = 0; e < 3; ++e) {
        lbEffect[e] = new QLabel(Page);
        cbxEffect[e] = new QComboBox(Page);
        cbxEffect[e]->setObjectName(names[e]);
        for (int k = 0; k < EffectEntries; ++k)
            cbxEffect[e]->addItem(QString());
        form->addRow(lbEffect[e], cbxEffect[e]);
        const auto effect = static_cast<TEffect>(e);
        // The effect is a project-wide setting, not a per-button one, so it goes through
        // ChangeProject. activated ignores Load's setCurrentIndex, so loading never writes back.
        connect(cbxEffect[e], &QComboBox::activated, this, [this, effect](int Index) {
            Doc.ChangeProject([&] { EffectField(Doc.ME, effect) = EffectOfEntry(Index); }, esRegenerate);
        });
    }
    column->addLayout(form);
    column->addSpacing(10);
    cbFullWidth = new QCheckBox(Page);
    cbFullWidth->setObjectName("cbFullWidth");
    column->addWidget(cbFullWidth);
    column->addStretch(1);
    // The full-width menu bar shows in the page's code only: the canvas stays as it is.
    connect(cbFullWidth, &QCheckBox::clicked, this, [this](bool on) {
        // The flag is set inside the same change as the field, and esNone skips regenerating the
        // buttons.
        Doc.ChangeProject(
            [&] {
                Doc.ME.WrapperFullWidth = on;
                Doc.MustSendMenuCodeToChrome = true;
            },
            esNone);
    });
    Retranslate();
}

void TCSSStylePanel::Load() {
    // The grid loads before this method's guard is taken.
    Boxes->Load();
    const TControlsUpdate filling = Doc.FillingControls();
    for (int e = 0; e < 3; ++e)
        cbxEffect[e]->setCurrentIndex(EntryOfEffect(EffectField(Doc.ME, static_cast<TEffect>(e))));
    cbFullWidth->setChecked(Doc.ME.WrapperFullWidth);
}

void TCSSStylePanel::Retranslate() {
    Boxes->Retranslate({tr("Menu Box"), tr("Normal Button"), tr("Mouse Over")});
    lbEffects->setText(tr("Effects"));
    lbEffect[efWrapper]->setText(tr("Menu Box:"));
    lbEffect[efButton]->setText(tr("Normal Button:"));
    lbEffect[efButtonHot]->setText(tr("Mouse Over:"));
    // The list order must follow EntryOfEffect, with "None" for bceClear and then one name for
    // each ordinal from 0 to bceGoldenGlow.
    const QStringList entries{tr("None"),
                              tr("Template Default"),
                              tr("Shadow Small"),
                              tr("Shadow Medium"),
                              tr("Shadow Big"),
                              tr("Shadow Direct Small"),
                              tr("Shadow Direct Medium"),
                              tr("Shadow Direct Big"),
                              tr("Inner Shadow Small"),
                              tr("Inner Shadow Medium"),
                              tr("Inner Shadow Big"),
                              tr("Outer Glow Small"),
                              tr("Outer Glow Medium"),
                              tr("Outer Glow Large"),
                              tr("Inner Glow Small"),
                              tr("Inner Glow Medium"),
                              tr("Inner Glow Large"),
                              tr("Edge Raised"),
                              tr("Edge Lowered"),
                              tr("Bevel Raised"),
                              tr("Dropped"),
                              tr("Dropped Deep"),
                              tr("Vista Glow"),
                              tr("Golden Glow")};
    for (QComboBox* combo : cbxEffect)
        for (int k = 0; k < entries.size(); ++k)
            combo->setItemText(k, entries[k]);
    // Only texts change here; the combos keep their current indices.
    cbFullWidth->setText(tr("Full width"));
}

} // namespace vrln::app
