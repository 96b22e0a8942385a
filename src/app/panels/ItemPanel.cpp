// The "Submenu Item" page.
#include "app/panels/ItemPanel.h"

#include "app/panels/IconFileBox.h"
#include "app/editing/DocumentController.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include <optional>

namespace vrln::app {

namespace {

// The text all selected items share, or nothing when they differ.
std::optional<std::string> Common(const TMenuEditor& ME, std::string TMenuEditorSubmenuItem::*Field) {
    std::optional<std::string> common;
    for (const TMenuEditorSubmenuItem* item : ME.SelectedItems) {
        if (!item) continue;
        if (!common)
            common = item->*Field;
        else if (*common != item->*Field)
            return std::nullopt;
    }
    return common;
}

} // namespace

TItemPanel::TItemPanel(TDocumentController& Document, QWidget* Page) : QObject(Page), Doc(Document) {
    auto* grid = new QGridLayout(Page);
    grid->setColumnStretch(1, 1);
    int row = 0;
    auto add = [&](QLabel*& Label, QWidget* Field, const char* Name) {
        Label = new QLabel(Page);
        Field->setObjectName(Name);
        grid->addWidget(Label, row, 0);
        grid->addWidget(Field, row++, 1, 1, 3);
    };
    add(lbCaption, edCaption = new QLineEdit(Page), "edItemCaption");
    add(lbLink, edLink = new QLineEdit(Page), "edItemLink");
    add(lbHint, edHint = new QLineEdit(Page), "edItemHint");
    cbxTarget = new QComboBox(Page);
    cbxTarget->setEditable(true);
    cbxTarget->addItems({"", "_blank", "_self", "_parent", "_top"});
    add(lbTarget, cbxTarget, "cbxItemTarget");
    lbIcon = new QLabel(Page);
    grid->addWidget(lbIcon, row, 0);
    FIconBox = new TIconFileBox(Doc.Prompts(), Page, grid, row, "edItemIcon");
    FIconBox->BrowsePictures = Doc.RunPictureBrowser;
    edIcon = FIconBox->edIcon;
    btnSelectIcon = FIconBox->btnSelect;
    btnClearIcon = FIconBox->btnClear;
    FIconBox->IsUpdating = [this] { return Doc.IsUpdatingControls(); };
    FIconBox->OnChosen = [this](const TBitmap32& icon) {
        Doc.ChangeSelectedItems([&](TMenuEditorSubmenuItem& i) { Doc.ME.SetSubmenuImage(&i, &icon, false); },
                                esRearrange);
    };
    FIconBox->OnCleared = [this] {
        Doc.ChangeSelectedItems(
            [this](TMenuEditorSubmenuItem& i) { Doc.ME.SetSubmenuImage(&i, nullptr, false); }, esRearrange);
    };
    grid->setRowStretch(row, 1);

    connect(edCaption, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (Doc.IsUpdatingControls() || Doc.ME.SelectedItems.empty()) return;
        // One undo step for one stretch of typing.
        const bool snapshot = !FCaptionSnapshotTaken;
        FCaptionSnapshotTaken = true;
        Doc.ChangeProject(
            [&] {
                for (TMenuEditorSubmenuItem* item : Doc.ME.SelectedItems)
                    item->Caption = t.toStdString();
                Doc.MustSendSelectedItemCodeToChrome = true;
            },
            esRelayout, snapshot);
    });
    connect(edLink, &QLineEdit::textEdited, this, [this](const QString& t) {
        Doc.ChangeSelectedItems([&](TMenuEditorSubmenuItem& i) { i.Link = t.toStdString(); }, esNone);
    });
    connect(edHint, &QLineEdit::textEdited, this, [this](const QString& t) {
        Doc.ChangeSelectedItems(
            [&](TMenuEditorSubmenuItem& i) {
                i.Hint = t.toStdString();
                Doc.MustSendSelectedItemCodeToChrome = true;
            },
            esNone);
    });
    connect(cbxTarget, &QComboBox::currentTextChanged, this, [this](const QString& t) {
        Doc.ChangeSelectedItems([&](TMenuEditorSubmenuItem& i) { i.LinkTarget = t.toStdString(); }, esNone);
    });
    Retranslate();
}

bool TItemPanel::ApplyIconFile(const QString& FileName) {
    return FIconBox->LoadFile(FileName);
}

void TItemPanel::Load() {
    if (Doc.ME.SelectedItems.empty()) return;
    const TControlsUpdate filling = Doc.FillingControls();
    FCaptionSnapshotTaken = false;
    auto set = [](QLineEdit* Edit, const std::optional<std::string>& Value) {
        const QString text = Value ? QString::fromStdString(*Value) : QString();
        if (Edit->text() != text) Edit->setText(text);
    };
    set(edCaption, Common(Doc.ME, &TMenuEditorSubmenuItem::Caption));
    set(edLink, Common(Doc.ME, &TMenuEditorSubmenuItem::Link));
    set(edHint, Common(Doc.ME, &TMenuEditorSubmenuItem::Hint));
    const auto target = Common(Doc.ME, &TMenuEditorSubmenuItem::LinkTarget);
    cbxTarget->setCurrentText(target ? QString::fromStdString(*target) : QString());
    edIcon->clear();
    // A separator has no text of its own.
    const bool separators = Doc.ME.SelectedItems.front()->IsSeparator;
    for (QWidget* w : std::initializer_list<QWidget*>{edCaption, edLink, edHint, cbxTarget, edIcon,
                                                      btnSelectIcon, btnClearIcon})
        w->setEnabled(!separators);
}

void TItemPanel::Retranslate() {
    lbCaption->setText(tr("Caption:"));
    lbLink->setText(tr("Link:"));
    lbHint->setText(tr("Hint:"));
    lbTarget->setText(tr("Target:"));
    lbIcon->setText(tr("Icon:"));
    FIconBox->Retranslate();
}

} // namespace vrln::app
