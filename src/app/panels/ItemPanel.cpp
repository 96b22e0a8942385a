// The "Submenu Item" page.
#include "app/panels/ItemPanel.h"

#include "app/editing/DocumentController.h"
#include "app/editing/SelectionValues.h"
#include "app/panels/IconFileBox.h"
#include "app/panels/LinkFields.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace vrln::app {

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
    FLinkFields = new TLinkFields(Doc, loItems, Page, grid, row);
    edLink = FLinkFields->edLink;
    edHint = FLinkFields->edHint;
    cbxTarget = FLinkFields->cbxTarget;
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
                    item->Caption = TextAsStored(t);
                Doc.MustSendSelectedItemCodeToChrome = true;
            },
            esRelayout, snapshot);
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
    ShowStoredText(edCaption, CommonOfSelectedItems<std::string>(
                                  Doc.ME, [](const TMenuEditorSubmenuItem& i) { return i.Caption; }));
    FLinkFields->Load();
    edIcon->clear();
    // A separator has no text of its own.
    const bool separators = Doc.ME.SelectedItems.front()->IsSeparator;
    FLinkFields->SetEnabled(!separators);
    for (QWidget* w : std::initializer_list<QWidget*>{edCaption, edIcon, btnSelectIcon, btnClearIcon})
        w->setEnabled(!separators);
}

void TItemPanel::Retranslate() {
    lbCaption->setText(tr("Caption:"));
    FLinkFields->Retranslate();
    lbIcon->setText(tr("Icon:"));
    FIconBox->Retranslate();
}

} // namespace vrln::app
