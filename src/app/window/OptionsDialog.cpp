// The Options dialog.
#include "app/window/OptionsDialog.h"

#include "app/core/Languages.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

namespace vrln::app {

TOptionsDialog::TOptionsDialog(TLanguages& Languages, QWidget* Parent)
    : QDialog(Parent), FLanguages(Languages) {
    setWindowTitle(tr("Options"));
    auto* column = new QVBoxLayout(this);
    lbLanguage = new QLabel(tr("Interface &Language:"), this);
    cbxLanguage = new QComboBox(this);
    cbxLanguage->setMinimumWidth(260);
    lbLanguage->setBuddy(cbxLanguage);
    // Each entry shows the language's native name but keeps its name as item data, which is what
    // Apply reads.
    for (const QString& name : FLanguages.Available())
        cbxLanguage->addItem(TLanguages::NativeName(name), name);
    // findData gives -1 when the current language is not offered, so std::max falls back to the
    // first entry.
    cbxLanguage->setCurrentIndex(std::max(0, cbxLanguage->findData(FLanguages.Current())));
    column->addWidget(lbLanguage);
    column->addWidget(cbxLanguage);
    column->addStretch(1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // OK applies the choice before closing; Cancel only rejects, so the language stays unchanged.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        Apply();
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    column->addWidget(buttons);
    // Runs after every widget is added, so the fixed size fits them all.
    setFixedSize(sizeHint());
}

void TOptionsDialog::Apply() {
    const QString chosen = cbxLanguage->currentData().toString();
    // An empty choice or the current language switches nothing.
    if (!chosen.isEmpty() && chosen != FLanguages.Current()) FLanguages.SwitchTo(chosen);
}

} // namespace vrln::app
