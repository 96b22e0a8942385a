// The "Misc" page.
#include "app/panels/MiscPanel.h"

#include "app/editing/DocumentController.h"
#include "app/panels/IconFileBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>

namespace vrln::app {

namespace {

// "Menu shadow:" entries: None, Template Default, then the shadow presets in order.
TCSSShadowEffect ShadowOfEntry(int Index) {
    // Entry 0 ("None") maps to bceClear and entry 1 ("Template Default") to bceNone. Any index at
    // or below zero also gives bceClear, including -1 when nothing is selected.
    if (Index <= 0) return bceClear;
    if (Index == 1) return bceNone;
    // This relies on the presets being consecutive enum values. For example, entry 4 gives
    // bceShadowSmall + 2, the third preset.
    return static_cast<TCSSShadowEffect>(bceShadowSmall + (Index - 2));
}

// This is the inverse of ShadowOfEntry. A value outside bceShadowSmall..bceShadowDirectLarge
// returns -1, and setCurrentIndex(-1) in Load then leaves the combo with no current entry.
int EntryOfShadow(TCSSShadowEffect E) {
    if (E == bceClear) return 0;
    if (E == bceNone) return 1;
    if (E >= bceShadowSmall && E <= bceShadowDirectLarge) return 2 + (E - bceShadowSmall);
    return -1;
}

} // namespace

// The panel is a QObject child of Page, and every widget below is parented to Page, so they all
// share the page's lifetime. Load fills the controls from Doc.ME, and each handler writes one
// setting back through Doc.ChangeProject.
TMiscPanel::TMiscPanel(TDocumentController& Document, QWidget* Page) : QObject(Page), Doc(Document) {
    auto* form = new QFormLayout(Page);
    lbSpacing = new QLabel(Page);
    edSpacing = new QSpinBox(Page);
    edSpacing->setObjectName("edSpacing");
    edSpacing->setRange(0, 100);
    // Without keyboard tracking, valueChanged fires only on Enter, focus loss or the arrows.
    // Typing "25" therefore makes one change, not one for "2" and another for "25".
    edSpacing->setKeyboardTracking(false);
    form->addRow(lbSpacing, edSpacing);
    lbShadow = new QLabel(Page);
    cbxMenuShadow = new QComboBox(Page);
    cbxMenuShadow->setObjectName("cbxMenuShadow");
    // There is one item per entry ShadowOfEntry understands: the two fixed entries plus one per
    // preset. The texts are blank here and are filled in by Retranslate.
    for (int k = 0; k < 2 + (bceShadowDirectLarge - bceShadowSmall + 1); ++k)
        cbxMenuShadow->addItem(QString());
    form->addRow(lbShadow, cbxMenuShadow);
    lbPopup = new QLabel(Page);
    cbxPopupEffect = new QComboBox(Page);
    cbxPopupEffect->setObjectName("cbxPopupEffect");
    // The popup index is cast straight to TMenuShowEffect at the handler, so the item order must
    // match the enum order from 0 to mseGrowSide.
    for (int k = 0; k <= mseGrowSide; ++k)
        cbxPopupEffect->addItem(QString());
    form->addRow(lbPopup, cbxPopupEffect);
    // The long preset names must not widen the page beyond the panel.
    for (QComboBox* combo : {cbxMenuShadow, cbxPopupEffect}) {
        combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        combo->setMinimumContentsLength(8);
    }
    lbTransparency = new QLabel(Page);
    edTransparency = new QSpinBox(Page);
    edTransparency->setObjectName("edTransparency");
    edTransparency->setRange(0, 100);
    edTransparency->setSuffix(" %");
    edTransparency->setKeyboardTracking(false);
    form->addRow(lbTransparency, edTransparency);
    cbFade = new QCheckBox(Page);
    cbFade->setObjectName("cbFade");
    form->addRow(cbFade);
    // Each arrow switch with its custom image below it.
    auto* arrows = new QGridLayout;
    arrows->setColumnStretch(1, 1);
    int row = 0;
    // Each call puts the check box alone on the current row across four columns. The label goes in
    // column 0 of the next row, and the file box receives the layout and that row to place its own
    // widgets.
    auto arrowRows = [&](QCheckBox*& Box, const char* Name, QLabel*& FileLabel, TIconFileBox*& File,
                         const char* FileName) {
        Box = new QCheckBox(Page);
        Box->setObjectName(Name);
        arrows->addWidget(Box, row++, 0, 1, 4);
        FileLabel = new QLabel(Page);
        arrows->addWidget(FileLabel, row, 0);
        File = new TIconFileBox(Doc.Prompts(), Page, arrows, row, FileName);
        // The file box asks the document whether controls are being filled, so it can tell Load's
        // updates apart from user choices.
        File->IsUpdating = [this] { return Doc.IsUpdatingControls(); };
        // The arrows that come with the program.
        File->DefaultFolder = QString::fromStdString((Doc.SupportFolder() / "clipart" / "arrows").string());
        File->RememberedFolder = Doc.PictureFolder;
    };
    arrowRows(cbButtonArrows, "cbButtonArrows", lbButtonArrowFile, ButtonArrowFile, "edButtonArrowFile");
    arrowRows(cbSubmenuArrows, "cbSubmenuArrows", lbSubmenuArrowFile, SubmenuArrowFile, "edSubmenuArrowFile");
    form->addRow(arrows);
    // A custom button arrow changes the button images; an item arrow only the submenus.
    ButtonArrowFile->OnChosen = [this](const TBitmap32& Arrow) {
        // A custom button arrow uses esRegenerate, while the submenu arrow below uses esRearrange
        // plus ClearAllCaches. Load runs after the change so the Clear button and file name follow
        // the new state.
        Doc.ChangeProject([&] { Doc.ME.ButArrowB = std::make_unique<TBitmap32>(Arrow); }, esRegenerate);
        Load();
    };
    ButtonArrowFile->OnCleared = [this] {
        Doc.ChangeProject([&] { Doc.ME.ButArrowB.reset(); }, esRegenerate);
        Load();
    };
    SubmenuArrowFile->OnChosen = [this](const TBitmap32& Arrow) {
        Doc.ChangeProject(
            [&] {
                Doc.ME.ArrowB = std::make_unique<TBitmap32>(Arrow);
                Doc.ME.ClearAllCaches();
            },
            esRearrange);
        Load();
    };
    SubmenuArrowFile->OnCleared = [this] {
        Doc.ChangeProject(
            [&] {
                Doc.ME.ArrowB.reset();
                Doc.ME.ClearAllCaches();
            },
            esRearrange);
        Load();
    };
    lbProjectName = new QLabel(Page);
    edProjectName = new QLineEdit(Page);
    edProjectName->setObjectName("edProjectName");
    form->addRow(lbProjectName, edProjectName);

    // One spin box sets both the horizontal and vertical button gaps; Load shows only the width.
    // Unlike activated and clicked, valueChanged also fires when Load calls setValue.
    connect(edSpacing, &QSpinBox::valueChanged, this, [this](int v) {
        Doc.ChangeProject([&] { Doc.ME.ButtonSeparateWidth = Doc.ME.ButtonSeparateHeight = v; }, esRearrange,
                          edSpacing);
    });
    // activated is emitted only for user choices, not for setCurrentIndex in Load, so filling the
    // combo records no change.
    connect(cbxMenuShadow, &QComboBox::activated, this, [this](int i) {
        Doc.ChangeProject([&] { Doc.ME.MenuShadowEffect = ShadowOfEntry(i); }, esRearrange);
    });
    // The popup effect, transparency and fading show in the preview only: a redraw. They are saved
    // with the project, so each change is an undo step like any other.
    connect(cbxPopupEffect, &QComboBox::activated, this, [this](int i) {
        Doc.ChangeProject([&] { Doc.ME.MenuShowEffect = static_cast<TMenuShowEffect>(i); }, esDraw);
    });
    connect(edTransparency, &QSpinBox::valueChanged, this, [this](int v) {
        Doc.ChangeProject([&] { Doc.ME.TransparencyLevel = v; }, esDraw, edTransparency);
    });
    connect(cbFade, &QCheckBox::clicked, this,
            [this](bool on) { Doc.ChangeProject([&] { Doc.ME.MenuItemsFadeOnMouseOver = on; }, esDraw); });
    // clicked fires only on user toggles, not on setChecked in Load.
    connect(cbButtonArrows, &QCheckBox::clicked, this,
            [this](bool on) { Doc.ChangeProject([&] { Doc.ME.UseButArrow = on; }, esRegenerate); });
    connect(cbSubmenuArrows, &QCheckBox::clicked, this,
            [this](bool on) { Doc.ChangeProject([&] { Doc.ME.UseSubArrow = on; }, esRearrange); });
    // editingFinished fires on Enter and again on focus loss. The comparison with the stored name
    // skips ChangeProject when nothing differs; for example, typing "  menu1 " over "menu1" trims
    // to the same value and does nothing.
    connect(edProjectName, &QLineEdit::editingFinished, this, [this] {
        const std::string name = edProjectName->text().trimmed().toStdString();
        if (name != Doc.ME.ProjectName) Doc.ChangeProject([&] { Doc.ME.ProjectName = name; }, esNone);
    });
    Retranslate();
}

void TMiscPanel::Load() {
    // The guard lives until Load returns, so whatever state it sets covers every setter below.
    const TControlsUpdate filling = Doc.FillingControls();
    edSpacing->setValue(Doc.ME.ButtonSeparateWidth);
    cbxMenuShadow->setCurrentIndex(EntryOfShadow(Doc.ME.MenuShadowEffect));
    // The enum value is used directly as the combo index, relying on the order set up in the
    // constructor.
    cbxPopupEffect->setCurrentIndex(Doc.ME.MenuShowEffect);
    edTransparency->setValue(Doc.ME.TransparencyLevel);
    cbFade->setChecked(Doc.ME.MenuItemsFadeOnMouseOver);
    // The stored fade setting is still shown when the engine reports that fading is impossible;
    // the box is only greyed out.
    cbFade->setEnabled(Doc.ME.CanHoverFadeMenuButtonsOrItems());
    cbButtonArrows->setChecked(Doc.ME.UseButArrow);
    cbSubmenuArrows->setChecked(Doc.ME.UseSubArrow);
    edProjectName->setText(QString::fromStdString(Doc.ME.ProjectName));
    // This puts the cursor at the start so a long ID shows its beginning rather than its end.
    edProjectName->setCursorPosition(0);
    // The engine keeps the arrow pictures, not their files: a name shows only until the arrow is
    // gone (cleared, undone, another project).
    for (auto [file, arrow] : {std::pair{ButtonArrowFile, Doc.ME.ButArrowB.get()},
                               std::pair{SubmenuArrowFile, Doc.ME.ArrowB.get()}}) {
        // When an arrow picture is present, whatever name the file box already shows is left
        // untouched.
        if (!arrow) file->edIcon->clear();
        file->btnClear->setEnabled(arrow != nullptr);
    }
}

void TMiscPanel::Retranslate() {
    lbSpacing->setText(tr("Spacing between buttons:"));
    lbShadow->setText(tr("Menu shadow:"));
    const QStringList shadows{
        tr("None"),       tr("Template Default"),    tr("Shadow Small"),         tr("Shadow Medium"),
        tr("Shadow Big"), tr("Shadow Direct Small"), tr("Shadow Direct Medium"), tr("Shadow Direct Big")};
    // setItemText only renames items created in the constructor. The list order must match
    // ShadowOfEntry: None, Template Default, then the presets.
    for (int k = 0; k < shadows.size(); ++k)
        cbxMenuShadow->setItemText(k, shadows[k]);
    lbPopup->setText(tr("Popup effect:"));
    const QStringList effects{tr("None"),          tr("Fade in"),        tr("Fade from corner"),
                              tr("Fade from top"), tr("Fade from side"), tr("Grow from corner"),
                              tr("Grow from top"), tr("Grow from side")};
    for (int k = 0; k < effects.size(); ++k)
        cbxPopupEffect->setItemText(k, effects[k]);
    lbTransparency->setText(tr("Menu transparency:"));
    cbFade->setText(tr("Fade on mouse-over"));
    cbButtonArrows->setText(tr("Button arrows"));
    cbSubmenuArrows->setText(tr("Submenu arrows"));
    lbButtonArrowFile->setText(tr("Image:"));
    lbSubmenuArrowFile->setText(tr("Image:"));
    // Each file box sets its own button and field texts.
    ButtonArrowFile->Retranslate();
    SubmenuArrowFile->Retranslate();
    lbProjectName->setText(tr("Unique menu ID:"));
}

} // namespace vrln::app
