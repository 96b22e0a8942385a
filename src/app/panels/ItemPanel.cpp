// The "Submenu Item" page.
#include "app/panels/ItemPanel.h"

#include "app/panels/IconFileBox.h"
#include "app/window/MainWindow.h"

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

TItemPanel::TItemPanel(TButtonMenuMain& Window, QWidget* Page) : QObject(Page), W(Window) {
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
    FIconBox = new TIconFileBox(W.Prompts(), Page, grid, row, "edItemIcon");
    FIconBox->BrowsePictures = [this] { return W.RunPictureBrowser(); };
    edIcon = FIconBox->edIcon;
    btnSelectIcon = FIconBox->btnSelect;
    btnClearIcon = FIconBox->btnClear;
    FIconBox->IsUpdating = [this] { return W.UpdatingControls; };
    FIconBox->OnChosen = [this](const TBitmap32& icon) {
        W.ChangeSelectedItems([&](TMenuEditorSubmenuItem& i) { W.ME.SetSubmenuImage(&i, &icon, false); },
                              esRearrange);
    };
    FIconBox->OnCleared = [this] {
        W.ChangeSelectedItems([this](TMenuEditorSubmenuItem& i) { W.ME.SetSubmenuImage(&i, nullptr, false); },
                              esRearrange);
    };
    grid->setRowStretch(row, 1);

    connect(edCaption, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (W.UpdatingControls || W.ME.SelectedItems.empty()) return;
        // One undo step for one stretch of typing.
        const bool snapshot = !FCaptionSnapshotTaken;
        FCaptionSnapshotTaken = true;
        W.ChangeProject(
            [&] {
                for (TMenuEditorSubmenuItem* item : W.ME.SelectedItems)
                    item->Caption = t.toStdString();
                W.MustSendSelectedItemCodeToChrome = true;
            },
            esRelayout, snapshot);
    });
    connect(edLink, &QLineEdit::textEdited, this, [this](const QString& t) {
        W.ChangeSelectedItems([&](TMenuEditorSubmenuItem& i) { i.Link = t.toStdString(); }, esNone);
    });
    connect(edHint, &QLineEdit::textEdited, this, [this](const QString& t) {
        W.ChangeSelectedItems(
            [&](TMenuEditorSubmenuItem& i) {
                i.Hint = t.toStdString();
                W.MustSendSelectedItemCodeToChrome = true;
            },
            esNone);
    });
    connect(cbxTarget, &QComboBox::currentTextChanged, this, [this](const QString& t) {
        W.ChangeSelectedItems([&](TMenuEditorSubmenuItem& i) { i.LinkTarget = t.toStdString(); }, esNone);
    });
    Retranslate();
}

bool TItemPanel::ApplyIconFile(const QString& FileName) {
    return FIconBox->LoadFile(FileName);
}

void TItemPanel::Load() {
    if (W.ME.SelectedItems.empty()) return;
    const bool was = W.UpdatingControls;
    W.UpdatingControls = true;
    FCaptionSnapshotTaken = false;
    auto set = [](QLineEdit* Edit, const std::optional<std::string>& Value) {
        const QString text = Value ? QString::fromStdString(*Value) : QString();
        if (Edit->text() != text) Edit->setText(text);
    };
    set(edCaption, Common(W.ME, &TMenuEditorSubmenuItem::Caption));
    set(edLink, Common(W.ME, &TMenuEditorSubmenuItem::Link));
    set(edHint, Common(W.ME, &TMenuEditorSubmenuItem::Hint));
    const auto target = Common(W.ME, &TMenuEditorSubmenuItem::LinkTarget);
    cbxTarget->setCurrentText(target ? QString::fromStdString(*target) : QString());
    edIcon->clear();
    // A separator has no text of its own.
    const bool separators = W.ME.SelectedItems.front()->IsSeparator;
    for (QWidget* w : std::initializer_list<QWidget*>{edCaption, edLink, edHint, cbxTarget, edIcon,
                                                      btnSelectIcon, btnClearIcon})
        w->setEnabled(!separators);
    W.UpdatingControls = was;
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
