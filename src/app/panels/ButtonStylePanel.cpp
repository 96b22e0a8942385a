// The "Button Style" page: state switches, animations and tints of the selected buttons.
#include "app/panels/ButtonStylePanel.h"

#include "app/color/ColorAdjustDialog.h"
#include "app/editing/DocumentController.h"
#include "app/editing/SelectionValues.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace vrln::app {

namespace {

// The animation of one state, in the button and in its properties.
TButtonAnimationEffect TMenuEditorButton::*const ButtonAnimation[3] = {
    &TMenuEditorButton::NormalAnimationEffect, &TMenuEditorButton::OverAnimationEffect,
    &TMenuEditorButton::DownAnimationEffect};
// Each table is indexed by TButtonState in the order normal, over, down, the same order as
// ButtonAnimation, so Load reads and the handlers write the same state for a given s.
TButtonAnimationEffect TButtonProperties::*const PropertyAnimation[3] = {&TButtonProperties::NormalAnimation,
                                                                         &TButtonProperties::OverAnimation,
                                                                         &TButtonProperties::DownAnimation};

// A combo's item index is the effect's ordinal, so there is one item for each ordinal from 0 to
// baeShrink, and Retranslate must name them in that same order.
constexpr int AnimationCount = baeShrink + 1;

} // namespace

TButtonStylePanel::TButtonStylePanel(TDocumentController& Document, QWidget* Page)
    : QObject(Page), Doc(Document) {
    // The page must already have a QFormLayout holding the size controls; the rows below are
    // appended after them.
    auto* form = static_cast<QFormLayout*>(Page->layout());
    cbMouseOver = new QCheckBox(Page);
    cbMouseOver->setObjectName("cbEnableMouseOver");
    cbPushed = new QCheckBox(Page);
    cbPushed->setObjectName("cbEnablePushed");
    form->addItem(new QSpacerItem(0, 8));
    form->addRow(cbMouseOver);
    form->addRow(cbPushed);

    // One row per state: its animation and its tint.
    auto* states = new QGridLayout;
    // Column 1 holds the animation combos and takes the spare width, while the state labels in
    // column 0 and the tint buttons in column 2 keep their natural size; row 0 holds only the
    // "Animation:" header.
    states->setColumnStretch(1, 1);
    lbAnimation = new QLabel(Page);
    states->addWidget(lbAnimation, 0, 1);
    const char* names[] = {"Normal", "Over", "Down"};
    for (int s = 0; s < 3; ++s) {
        lbState[s] = new QLabel(Page);
        cbxAnimation[s] = new QComboBox(Page);
        cbxAnimation[s]->setObjectName(QString("cbxAnimation%1").arg(names[s]));
        // The items start blank and get their text from Retranslate, so the constructor must call
        // it before the page is shown.
        for (int k = 0; k < AnimationCount; ++k)
            cbxAnimation[s]->addItem(QString());
        btnColor[s] = new QPushButton(Page);
        btnColor[s]->setObjectName(QString("btnColor%1").arg(names[s]));
        states->addWidget(lbState[s], s + 1, 0);
        states->addWidget(cbxAnimation[s], s + 1, 1);
        states->addWidget(btnColor[s], s + 1, 2);
        const auto state = static_cast<TButtonState>(s);
        // activated fires only on a user choice, not on setCurrentIndex in Load, so filling the
        // page never writes back. The chosen index is cast straight to the effect and applied to
        // every selected button.
        connect(cbxAnimation[s], &QComboBox::activated, this, [this, s](int Index) {
            const auto effect = static_cast<TButtonAnimationEffect>(Index);
            Doc.ChangeSelectedButtons([&](TButtonProperties& p) { p.*PropertyAnimation[s] = effect; },
                                      esRegenerate);
        });
        connect(btnColor[s], &QPushButton::clicked, this, [this, state] {
            // Clicks that come while controls are being filled, or with no button selected, open
            // no dialog.
            if (Doc.IsUpdatingControls() || Doc.ME.SelectedBtns.empty()) return;
            // The dialog takes its own undo snapshot after OK and regenerates the buttons.
            Doc.RunCommand([&] { RunButtonTintDialog(Doc.DialogOwner, Doc.ME, state); });
        });
    }
    form->addItem(new QSpacerItem(0, 8));
    form->addRow(states);
    btnOwnImages = new QPushButton(Page);
    btnOwnImages->setObjectName("btnOwnImages");
    form->addItem(new QSpacerItem(0, 8));
    form->addRow(btnOwnImages);
    connect(btnOwnImages, &QPushButton::clicked, this, [this] {
        // The callback may be unset, and the button then does nothing.
        if (Doc.RunCustomButtonImages) Doc.RunCustomButtonImages();
    });

    connect(cbMouseOver, &QCheckBox::clicked, this, [this](bool on) {
        // Clearing tristate after a click leaves a box that showed mixed as a plain two-state box,
        // so it cannot cycle back to mixed. The stored flag is the inverse of the check.
        cbMouseOver->setTristate(false);
        Doc.ChangeSelectedButtons([on](TButtonProperties& p) { p.MouseOverDisabled = !on; }, esRegenerate);
    });
    connect(cbPushed, &QCheckBox::clicked, this, [this](bool on) {
        cbPushed->setTristate(false);
        Doc.ChangeSelectedButtons([on](TButtonProperties& p) { p.MouseDownDisabled = !on; }, esRegenerate);
    });
    Retranslate();
}

void TButtonStylePanel::Load() {
    const TMenuEditor& ME = Doc.ME;
    // With nothing selected the controls keep whatever they last showed.
    if (ME.SelectedBtns.empty()) return;
    // The guard lives until Load returns, so every control change below happens while the
    // controller is filling controls.
    const TControlsUpdate filling = Doc.FillingControls();
    using B = TMenuEditorButton;
    // An empty result means the selected buttons differ. For example, if one button has mouse-over
    // enabled and another has it disabled, the box shows the mixed state.
    const auto over = CommonOfSelectedButtons<bool>(ME, [](const B& b) { return !b.MouseOverDisabled; });
    const auto down = CommonOfSelectedButtons<bool>(ME, [](const B& b) { return !b.MouseDownDisabled; });
    ShowCheck(cbMouseOver, over);
    ShowCheck(cbPushed, down);
    for (int s = 0; s < 3; ++s) {
        const auto effect =
            CommonOfSelectedButtons<int>(ME, [s](const B& b) { return int(b.*ButtonAnimation[s]); });
        // If the buttons have different animations for this state, the index is -1 and the combo
        // shows blank; ShownProperties then leaves that animation untouched.
        cbxAnimation[s]->setCurrentIndex(effect ? *effect : -1);
    }
}

std::function<void(TButtonProperties&)> TButtonStylePanel::ShownProperties() const {
    // The control values are captured when this is called, not when the returned function runs, so
    // later edits to the page do not change what it applies.
    const Qt::CheckState over = cbMouseOver->checkState(), down = cbPushed->checkState();
    std::array<int, 3> animations{};
    for (int s = 0; s < 3; ++s)
        animations[s] = cbxAnimation[s]->currentIndex();
    return [=](TButtonProperties& P) {
        if (over != Qt::PartiallyChecked) P.MouseOverDisabled = over == Qt::Unchecked;
        if (down != Qt::PartiallyChecked) P.MouseDownDisabled = down == Qt::Unchecked;
        for (int s = 0; s < 3; ++s)
            if (animations[s] >= 0)
                P.*PropertyAnimation[s] = static_cast<TButtonAnimationEffect>(animations[s]);
    };
}

void TButtonStylePanel::Retranslate() {
    cbMouseOver->setText(tr("Enable  Mouse Over"));
    cbPushed->setText(tr("Enable Pushed Down"));
    lbAnimation->setText(tr("Animation:"));
    lbState[bsNormal]->setText(tr("Normal:"));
    lbState[bsOver]->setText(tr("Mouse over:"));
    lbState[bsDown]->setText(tr("Pushed:"));
    // The order must match the effect ordinals, because an item's index is cast directly to
    // TButtonAnimationEffect.
    const QStringList effects{tr("None"), tr("Jewel"), tr("Pulse"), tr("Blink"), tr("Sparkle"), tr("Shrink")};
    for (QComboBox* combo : cbxAnimation)
        for (int k = 0; k < effects.size(); ++k)
            combo->setItemText(k, effects[k]);
    for (QPushButton* b : btnColor)
        b->setText(tr("Color..."));
    btnOwnImages->setText(tr("Use My Own Button Images..."));
}

} // namespace vrln::app
