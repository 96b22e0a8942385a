// The "Hamburger" page.
#include "app/panels/HamburgerPanel.h"

#include "app/editing/DocumentController.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

namespace vrln::app {

namespace {

// "Automatic:" entries: Auto fit (-1), then screens narrower than 500 … 800 pixels.
constexpr int AutomaticWidths[] = {-1, 500, 600, 700, 800};

} // namespace

// The constructor builds the controls, wires them to the project and gives them their texts last,
// through Retranslate.
THamburgerPanel::THamburgerPanel(TDocumentController& Document, QWidget* Page)
    : QObject(Page), Doc(Document) {
    auto* column = new QVBoxLayout(Page);
    rbDisabled = new QRadioButton(Page);
    rbDisabled->setObjectName("rbHamburgerDisabled");
    rbEnabled = new QRadioButton(Page);
    rbEnabled->setObjectName("rbHamburgerEnabled");
    rbAutomatic = new QRadioButton(Page);
    rbAutomatic->setObjectName("rbHamburgerAutomatic");
    cbxScreenWidth = new QComboBox(Page);
    cbxScreenWidth->setObjectName("cbxHamburgerWidth");
    // One entry for each AutomaticWidths value, so combo index k stands for AutomaticWidths[k];
    // Retranslate sets their texts in the same order.
    for (size_t k = 0; k < std::size(AutomaticWidths); ++k)
        cbxScreenWidth->addItem(QString());
    cbBelowButton = new QCheckBox(Page);
    cbBelowButton->setObjectName("cbHamburgerBelow");
    column->addWidget(rbDisabled);
    column->addWidget(rbEnabled);
    column->addWidget(rbAutomatic);
    column->addWidget(cbxScreenWidth);
    column->addSpacing(8);
    column->addWidget(cbBelowButton);
    column->addStretch(1);
    for (QRadioButton* r : {rbDisabled, rbEnabled, rbAutomatic})
        connect(r, &QRadioButton::clicked, this, &THamburgerPanel::Apply);
    // Picking a width means the automatic mode, so the radio is checked before Apply reads the
    // radios; Apply then keeps the combo enabled and stores that width.
    connect(cbxScreenWidth, &QComboBox::activated, this, [this] {
        rbAutomatic->setChecked(true);
        Apply();
    });
    connect(cbBelowButton, &QCheckBox::clicked, this, [this](bool on) {
        // The below-button choice is written alone, in any mode the radios show, and the preview
        // gets the menu's code again.
        Doc.ChangeProject(
            [&] {
                Doc.ME.HamburgerBelowButton = on;
                Doc.MustSendMenuCodeToChrome = true;
            },
            esNone);
    });
    Retranslate();
}

void THamburgerPanel::Apply() {
    // Only "Disabled" turns the hamburger off; "Enabled" and "Automatic" both turn it on.
    const bool enabled = !rbDisabled->isChecked();
    // "Enabled" stores width 0, "Automatic" the combo's width: index 2 gives 600, index 0 gives -1
    // (Auto fit). std::max turns an index of -1, the combo having no current entry, into entry 0.
    const int width =
        rbEnabled->isChecked() ? 0 : AutomaticWidths[std::max(0, cbxScreenWidth->currentIndex())];
    cbxScreenWidth->setEnabled(rbAutomatic->isChecked());
    Doc.ChangeProject(
        [&] {
            Doc.ME.HamburgerEnabled = enabled;
            // A disabled hamburger leaves the stored width as it was.
            if (enabled) Doc.ME.HamburgerScreenWidth = width;
            // The menu's script builds the hamburger from the settings it is given with the menu.
            Doc.MustSendMenuCodeToChrome = true;
        },
        esNone);
}

void THamburgerPanel::Load() {
    // Held until Load returns, while the controls are filled from the project rather than edited.
    const TControlsUpdate filling = Doc.FillingControls();
    const int width = Doc.ME.HamburgerScreenWidth;
    rbDisabled->setChecked(!Doc.ME.HamburgerEnabled);
    // Width 0 means always on; any other width, -1 included, means automatic.
    rbEnabled->setChecked(Doc.ME.HamburgerEnabled && width == 0);
    rbAutomatic->setChecked(Doc.ME.HamburgerEnabled && width != 0);
    // A stored width that is not an entry, such as 650, shows entry 0 (Auto fit); the project
    // keeps 650 until an entry is picked.
    const auto* at = std::find(std::begin(AutomaticWidths), std::end(AutomaticWidths), width);
    cbxScreenWidth->setCurrentIndex(at == std::end(AutomaticWidths) ? 0
                                                                    : int(at - std::begin(AutomaticWidths)));
    cbxScreenWidth->setEnabled(rbAutomatic->isChecked());
    cbBelowButton->setChecked(Doc.ME.HamburgerBelowButton);
}

void THamburgerPanel::Retranslate() {
    rbDisabled->setText(tr("Disabled"));
    rbEnabled->setText(tr("Enabled"));
    rbAutomatic->setText(tr("Automatic:"));
    // In AutomaticWidths order, one text for each of the five entries the constructor added.
    const QStringList widths{tr("Auto fit"), tr("Screen width < 500px"), tr("Screen width < 600px"),
                             tr("Screen width < 700px"), tr("Screen width < 800px")};
    for (int k = 0; k < widths.size(); ++k)
        cbxScreenWidth->setItemText(k, widths[k]);
    cbBelowButton->setText(tr("Open menu below the hamburger button"));
    cbxScreenWidth->setAccessibleName(tr("Screen width"));
}

} // namespace vrln::app
