// The link, hint and target rows of the button and item pages.
#include "app/panels/LinkFields.h"

#include "app/editing/DocumentController.h"
#include "app/editing/SelectionValues.h"
#include "base/AsciiText.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace vrln::app {

namespace {

// The text all selected buttons or items share, or nothing when they differ.
std::optional<std::string> CommonText(const TMenuEditor& ME, TLinkOwner Owner,
                                      std::string TLinkContent::*Field) {
    // Field picks Link, Hint or LinkTarget; both branches read it from the TLinkContent of each
    // selected button or item.
    if (Owner == loButtons)
        return CommonOfSelectedButtons<std::string>(ME, [Field](const TLinkContent& C) { return C.*Field; });
    return CommonOfSelectedItems<std::string>(ME, [Field](const TLinkContent& C) { return C.*Field; });
}

} // namespace

std::string TextAsStored(const QString& Typed) {
    // Blanks at either end go: "  page.html " is kept as "page.html".
    return Trim(Typed.toStdString());
}

void ShowStoredText(QLineEdit* Edit, const std::optional<std::string>& Value) {
    // A box showing "page.html " for a stored "page.html" is left as typed; nothing (mixed values)
    // always rewrites the box.
    if (Value && TextAsStored(Edit->text()) == *Value) return;
    ShowText(Edit, Value);
}

TLinkFields::TLinkFields(TDocumentController& Document, TLinkOwner Owner, QWidget* Page, QGridLayout* Grid,
                         int& Row, Qt::Alignment LabelAlign)
    : QObject(Page), Doc(Document), FOwner(Owner) {
    // The item page's fields get "Item" in their names, so both pages' fields can be told apart by
    // name.
    const QString of = Owner == loItems ? "Item" : "";
    auto add = [&](QLabel*& Label, QWidget* Field, const QString& Name) {
        Label = new QLabel(Page);
        Field->setObjectName(Name);
        Grid->addWidget(Label, Row, 0, LabelAlign);
        Grid->addWidget(Field, Row++, 1, 1, 3);
    };
    add(lbLink, edLink = new QLineEdit(Page), QString("ed%1Link").arg(of));
    add(lbHint, edHint = new QLineEdit(Page), QString("ed%1Hint").arg(of));
    cbxTarget = new QComboBox(Page);
    cbxTarget->setEditable(true);
    // The empty first entry stands for no target.
    cbxTarget->addItems({"", "_blank", "_self", "_parent", "_top"});
    add(lbTarget, cbxTarget, QString("cbx%1Target").arg(of));

    connect(edLink, &QLineEdit::textEdited, this, [this](const QString& t) {
        ChangeSelected(edLink, [&](TLinkContent& c) { c.Link = TextAsStored(t); });
    });
    connect(edHint, &QLineEdit::textEdited, this, [this](const QString& t) {
        ChangeSelected(edHint, [&](TLinkContent& c) {
            c.Hint = TextAsStored(t);
            // The preview shows the hints: the buttons' in the menu's code, the items' with their texts.
            if (FOwner == loButtons)
                Doc.MustSendMenuCodeToChrome = true;
            else
                Doc.MustSendSelectedItemCodeToChrome = true;
        });
    });
    // currentTextChanged also fires for the setCurrentText calls of Load and Clear, which hold the
    // FillingControls guard while they run.
    connect(cbxTarget, &QComboBox::currentTextChanged, this, [this](const QString& t) {
        ChangeSelected(cbxTarget, [&](TLinkContent& c) { c.LinkTarget = TextAsStored(t); });
    });
}

void TLinkFields::ChangeSelected(const QObject* Field, const std::function<void(TLinkContent&)>& Change) {
    // Each selected button or item is handed to Change as its TLinkContent, with esNone and the
    // field typed into.
    if (FOwner == loButtons)
        Doc.ChangeSelectedButtons([&](TButtonProperties& p) { Change(p); }, esNone, Field);
    else
        Doc.ChangeSelectedItems([&](TMenuEditorSubmenuItem& i) { Change(i); }, esNone, Field);
}

void TLinkFields::Load() {
    const TControlsUpdate filling = Doc.FillingControls();
    ShowStoredText(edLink, CommonText(Doc.ME, FOwner, &TLinkContent::Link));
    ShowStoredText(edHint, CommonText(Doc.ME, FOwner, &TLinkContent::Hint));
    const auto target = CommonText(Doc.ME, FOwner, &TLinkContent::LinkTarget);
    // The combo is set only when the targets differ (it then shows empty) or when its trimmed text
    // is not the shared target.
    if (!target || TextAsStored(cbxTarget->currentText()) != *target)
        cbxTarget->setCurrentText(target ? QString::fromStdString(*target) : QString());
}

void TLinkFields::Clear() {
    const TControlsUpdate filling = Doc.FillingControls();
    edLink->clear();
    edHint->clear();
    cbxTarget->setCurrentText(QString());
}

void TLinkFields::SetEnabled(bool Enabled) {
    // The labels stay enabled; only the three fields follow Enabled.
    for (QWidget* w : std::initializer_list<QWidget*>{edLink, edHint, cbxTarget})
        w->setEnabled(Enabled);
}

void TLinkFields::Retranslate() {
    lbLink->setText(tr("Link:"));
    lbHint->setText(tr("Hint:"));
    lbTarget->setText(tr("Target:"));
}

} // namespace vrln::app
