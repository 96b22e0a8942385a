// The corner schemes: combo entries mapped to rounding effects, and the radius edits.
#include "app/panels/CornersPanel.h"

#include "app/editing/DocumentController.h"
#include "app/panels/NumberField.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>

namespace vrln::app {

namespace {

// The entries of each combo, in list order.
const std::array<std::vector<TCornerRoundingEffect>, 4> SchemeValues{{
    {creUnset, creSquare, creRound, creTopRound},
    {creUnset, creSquare, creRound, creTopRound, creOuter, creFitContainer},
    {creUnset, creSquare, creRound, creBottomRound, creAllButTopLeftRound},
    {creUnset, creSquare, creRound, creFitContainer},
}};

// It returns a reference that Load reads and SchemeChosen writes. csMenuItem and any out-of-range
// value fall through to the menu item field.
TCornerRoundingEffect& EffectOf(TMenuEditor& ME, TCornersPanel::TScheme S) {
    switch (S) {
    case TCornersPanel::csWrapper:
        return ME.WrapperCornerRoundingEffect;
    case TCornersPanel::csButton:
        return ME.ButtonCornerRoundingEffect;
    case TCornersPanel::csMenu:
        return ME.MenuCornerRoundingEffect;
    case TCornersPanel::csMenuItem:
        break;
    }
    return ME.MenuItemCornerRoundingEffect;
}

// A negative radius stands for the template's own radii; Load shows it as an empty edit.
int32_t& RadiusOf(TMenuEditor& ME, TCornersPanel::TScheme S) {
    switch (S) {
    case TCornersPanel::csWrapper:
        return ME.WrapperCornerRadius;
    case TCornersPanel::csButton:
        return ME.ButtonCornerRadius;
    case TCornersPanel::csMenu:
        return ME.MenuCornerRadius;
    case TCornersPanel::csMenuItem:
        break;
    }
    return ME.MenuItemCornerRadius;
}

// Item corners change only the submenus; the others change button images.
TEngineStep StepOf(TCornersPanel::TScheme S) {
    // Only the wrapper scheme also needs a redraw; button and menu box schemes only regenerate.
    return S == TCornersPanel::csMenuItem  ? esRearrange
           : S == TCornersPanel::csWrapper ? esRegenerateAndDraw
                                           : esRegenerate;
}

// It works only when the combo's model is a QStandardItemModel and the row exists; otherwise it
// does nothing. A disabled row cannot be picked by the user.
void SetRowEnabled(QComboBox* Combo, int Row, bool Enabled) {
    if (auto* model = qobject_cast<QStandardItemModel*>(Combo->model()))
        if (QStandardItem* item = model->item(Row)) item->setEnabled(Enabled);
}

} // namespace

TCornersPanel::TCornersPanel(TDocumentController& Document, QWidget* TopMenuPage, QWidget* SubmenuPage)
    : QObject(TopMenuPage), Doc(Document) {
    // Both pages must have no layout yet. Schemes 0 and 1 go on the top menu page, and 2 and 3 go
    // on the submenu page.
    auto* top = new QFormLayout(TopMenuPage);
    auto* sub = new QFormLayout(SubmenuPage);
    const char* names[] = {"cbxWrapperCorners", "cbxButtonCorners", "cbxMenuCorners", "cbxMenuItemCorners"};
    for (int s = 0; s < 4; ++s) {
        QWidget* page = s < 2 ? TopMenuPage : SubmenuPage;
        QFormLayout* form = s < 2 ? top : sub;
        FCombos[s] = new QComboBox(page);
        FCombos[s]->setObjectName(names[s]);
        for (size_t k = 0; k < SchemeValues[s].size(); ++k)
            FCombos[s]->addItem(QString());
        FRadii[s] = new QLineEdit(page);
        // The edit's name is derived from the combo's; for example, "cbxWrapperCorners" becomes
        // "edWrapperRadius".
        FRadii[s]->setObjectName(QString(names[s]).replace("cbx", "ed").replace("Corners", "Radius"));
        AcceptWholeNumbers(FRadii[s], 0, 999);
        FRadii[s]->setMaximumWidth(70);
        FLabels[s] = new QLabel(page);
        FRadiusLabels[s] = new QLabel(page);
        form->addRow(FLabels[s], FCombos[s]);
        form->addRow(FRadiusLabels[s], FRadii[s]);
        const auto scheme = static_cast<TScheme>(s);
        connect(FCombos[s], &QComboBox::activated, this, [this, scheme](int i) { SchemeChosen(scheme, i); });
        // textEdited fires only on typing, not on setText, so the texts set by Load and
        // SchemeChosen do not trigger an edit.
        connect(FRadii[s], &QLineEdit::textEdited, this, [this, scheme] { RadiusEdited(scheme); });
    }
    Retranslate();
}

void TCornersPanel::SchemeChosen(TScheme S, int Index) {
    // Index -1 (no selection) and indices past the end of the scheme's list are ignored, as are
    // signals sent while controls are being filled.
    if (Doc.IsUpdatingControls() || Index < 0 || size_t(Index) >= SchemeValues[S].size()) return;
    TCornerRoundingEffect effect = SchemeValues[S][size_t(Index)];
    // Image designs have no template: their "default" is square, as a saved project reads back.
    if (effect == creUnset && !Doc.ME.UseCSS) effect = creSquare;
    // The radius means something only for the schemes that round corners; an edit that comes into
    // use showing 0 starts at 4.
    const bool rounds = effect > creSquare;
    // An example: the combo showed square and the edit is disabled showing "0". Choosing round
    // corners then sets the radius to 4 in the project and in the edit. An empty edit (template
    // radii) stays as it is.
    const bool startAtFour = rounds && !FRadii[S]->isEnabled() && FRadii[S]->text().trimmed() == "0";
    Doc.ChangeProject(
        [&] {
            EffectOf(Doc.ME, S) = effect;
            if (startAtFour) RadiusOf(Doc.ME, S) = 4;
        },
        StepOf(S));
    // This runs after the project change, so the edit's text and enabled state match the stored
    // values.
    const TControlsUpdate filling = Doc.FillingControls();
    if (startAtFour) FRadii[S]->setText("4");
    FRadii[S]->setEnabled(rounds);
}

void TCornersPanel::RadiusEdited(TScheme S) {
    if (Doc.IsUpdatingControls()) return;
    const QString text = FRadii[S]->text().trimmed();
    // An empty edit keeps the template's own radii.
    const int32_t radius = text.isEmpty() ? -1 : text.toInt();
    Doc.ChangeProject([&] { RadiusOf(Doc.ME, S) = radius; }, esRegenerate, FRadii[S]);
}

// An effect that is not in the scheme's list shows as index -1, a blank combo; for example,
// creOuter on the menu box scheme.
void TCornersPanel::Load() {
    const TControlsUpdate filling = Doc.FillingControls();
    for (int s = 0; s < 4; ++s) {
        const auto scheme = static_cast<TScheme>(s);
        const TCornerRoundingEffect effect = EffectOf(Doc.ME, scheme);
        const auto& values = SchemeValues[s];
        const auto at = std::find(values.begin(), values.end(), effect);
        FCombos[s]->setCurrentIndex(at == values.end() ? -1 : int(at - values.begin()));
        const int32_t radius = RadiusOf(Doc.ME, scheme);
        FRadii[s]->setText(radius < 0 ? QString() : QString::number(radius));
        FRadii[s]->setEnabled(effect > creSquare);
        // Image designs disable "Template default", consistent with SchemeChosen turning creUnset
        // into square when UseCSS is off.
        SetRowEnabled(FCombos[s], 0, Doc.ME.UseCSS);
    }
}

void TCornersPanel::Retranslate() {
    FLabels[csWrapper]->setText(tr("Top Menu Bar Corners"));
    FLabels[csButton]->setText(tr("Top Menu Button Corners"));
    FLabels[csMenu]->setText(tr("Menu Box Corners"));
    FLabels[csMenuItem]->setText(tr("Menu Item Corners"));
    for (QLabel* l : FRadiusLabels)
        l->setText(tr("Radius:"));
    // Each list must match SchemeValues for its scheme in order and count, because an item's index
    // selects the effect.
    const std::array<QStringList, 4> entries{
        QStringList{tr("Template default"), tr("Square corners"), tr("Round corners"),
                    tr("Round top corners")},
        QStringList{tr("Template default"), tr("Square corners"), tr("Round corners"),
                    tr("Round top corners"), tr("Round outer corners"), tr("Fit with menu bar")},
        QStringList{tr("Template default"), tr("Square corners"), tr("Round all corners"),
                    tr("Round bottom corners"), tr("Round all but top-left")},
        QStringList{tr("Template default"), tr("Square corners"), tr("Round corners"),
                    tr("Fit with menu box")},
    };
    for (int s = 0; s < 4; ++s)
        for (int k = 0; k < entries[s].size(); ++k)
            FCombos[s]->setItemText(k, entries[s][k]);
}

} // namespace vrln::app
