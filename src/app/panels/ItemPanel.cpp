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

TItemPanel::TItemPanel(TDocumentController& Document, QWidget* Page)
    : QObject(Page), Doc(Document), FPage(Page) {
    auto* grid = new QGridLayout(Page);
    grid->setColumnStretch(1, 1);
    int row = 0;
    // Adds a label in column 0 and its field over columns 1 to 3, then moves to the next row.
    auto add = [&](QLabel*& Label, QWidget* Field, const char* Name) {
        Label = new QLabel(Page);
        Field->setObjectName(Name);
        grid->addWidget(Label, row, 0);
        grid->addWidget(Field, row++, 1, 1, 3);
    };
    add(lbCaption, edCaption = new QLineEdit(Page), "edItemCaption");
    // The link, hint and target rows come next and advance row; the icon rows follow them.
    FLinkFields = new TLinkFields(Doc, loItems, Page, grid, row);
    edLink = FLinkFields->edLink;
    edHint = FLinkFields->edHint;
    cbxTarget = FLinkFields->cbxTarget;
    lbIcon = new QLabel(Page);
    grid->addWidget(lbIcon, row, 0);
    // The icon box shares its first row with lbIcon and adds a second for its buttons.
    FIconBox = new TIconFileBox(Doc.Prompts(), Page, grid, row, "edItemIcon");
    FIconBox->BrowsePictures = Doc.RunPictureBrowser;
    edIcon = FIconBox->edIcon;
    btnSelectIcon = FIconBox->btnSelect;
    btnClearIcon = FIconBox->btnClear;
    FIconBox->IsUpdating = [this] { return Doc.IsUpdatingControls(); };
    // The icon goes to every selected item in one change, with esRearrange.
    FIconBox->OnChosen = [this](const TBitmap32& icon) {
        Doc.ChangeSelectedItems([&](TMenuEditorSubmenuItem& i) { Doc.ME.SetSubmenuImage(&i, &icon, false); },
                                esRearrange);
    };
    FIconBox->OnCleared = [this] {
        Doc.ChangeSelectedItems(
            [this](TMenuEditorSubmenuItem& i) { Doc.ME.SetSubmenuImage(&i, nullptr, false); }, esRearrange);
    };
    // The stretch below the last row keeps the controls at the top of the page.
    grid->setRowStretch(row, 1);

    // textEdited comes only from typing, not from the texts Load sets. The caption is kept
    // trimmed, and edCaption is passed as the field the change was typed into.
    connect(edCaption, &QLineEdit::textEdited, this, [this](const QString& t) {
        Doc.ChangeSelectedItems(
            [&](TMenuEditorSubmenuItem& item) {
                item.Caption = TextAsStored(t);
                Doc.MustSendSelectedItemCodeToChrome = true;
            },
            esRelayout, edCaption);
    });
    Retranslate();
}

bool TItemPanel::ApplyIconFile(const QString& FileName) {
    return FIconBox->LoadFile(FileName);
}

void TItemPanel::Load() {
    // Without a selected item the page shows nothing and edits nothing.
    FPage->setEnabled(!Doc.ME.SelectedItems.empty());
    if (Doc.ME.SelectedItems.empty()) {
        const TControlsUpdate filling = Doc.FillingControls();
        ShowText(edCaption, std::string());
        FLinkFields->Clear();
        return;
    }
    const TControlsUpdate filling = Doc.FillingControls();
    // When the selected captions differ, nothing is shared and the box is emptied; a box already
    // showing the shared caption, blanks aside, is left as typed.
    ShowStoredText(edCaption, CommonOfSelectedItems<std::string>(
                                  Doc.ME, [](const TMenuEditorSubmenuItem& i) { return i.Caption; }));
    FLinkFields->Load();
    const auto icon =
        CommonOfSelectedItems<TBitmapValue>(Doc.ME, [](const TMenuEditorSubmenuItem& i) { return i.Img; });
    // Mixed icons and no icon both reach ShowIcon as null, so the box names no file.
    FIconBox->ShowIcon(icon ? icon->get() : nullptr);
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
