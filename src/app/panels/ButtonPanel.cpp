// The "Button" page: building its controls, filling them from the selected buttons, and writing
// each change back.
#include "app/panels/ButtonPanel.h"

#include "app/color/ColorSwatch.h"
#include "app/core/DataMain.h"
#include "app/core/Prompts.h"
#include "app/core/QtConversions.h"
#include "app/editing/DocumentController.h"
#include "app/editing/SelectionValues.h"
#include "app/panels/IconFileBox.h"
#include "app/panels/LinkFields.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

#include <algorithm>
#include <optional>

namespace vrln::app {

namespace {

// Index -1 makes the combo show no item, which is how a mixed value appears.
void SetCombo(QComboBox* Combo, int Index) {
    Combo->setCurrentIndex(Index);
}

} // namespace

// Retranslate runs after Build because it sets the texts of widgets that Build creates.
TButtonPanel::TButtonPanel(TDocumentController& Document, QWidget* Page)
    : QObject(Page), Doc(Document), FPage(Page) {
    Build();
    Retranslate();
}

// Row labels go in column 0 and controls span columns 1 to 3. Column 1 stretches, and row advances
// as each line is added.
void TButtonPanel::Build() {
    auto* grid = new QGridLayout(FPage);
    grid->setColumnStretch(1, 1);
    int row = 0;
    auto label = [&](QLabel*& L) {
        L = new QLabel(FPage);
        grid->addWidget(L, row, 0, Qt::AlignTop | Qt::AlignLeft);
    };
    label(lbCaption);
    edCaption = new QPlainTextEdit(FPage);
    edCaption->setObjectName("edCaption");
    edCaption->setFixedHeight(54);
    // Tab moves focus instead of inserting a tab into the caption.
    edCaption->setTabChangesFocus(true);
    grid->addWidget(edCaption, row++, 1, 1, 3);
    // The link fields add their own rows to the grid. edLink, edHint and cbxTarget are aliases of
    // their widgets.
    FLinkFields = new TLinkFields(Doc, loButtons, FPage, grid, row, Qt::AlignTop | Qt::AlignLeft);
    edLink = FLinkFields->edLink;
    edHint = FLinkFields->edHint;
    cbxTarget = FLinkFields->cbxTarget;

    label(lbIcon);
    FIconBox = new TIconFileBox(Doc.Prompts(), FPage, grid, row, "edIcon");
    edIcon = FIconBox->edIcon;
    btnSelectIcon = FIconBox->btnSelect;
    btnClearIcon = FIconBox->btnClear;
    FIconBox->IsUpdating = [this] { return Doc.IsUpdatingControls(); };
    FIconBox->BrowsePictures = Doc.RunPictureBrowser;
    FIconBox->OnChosen = [this](const TBitmap32& icon) {
        // Each selected button gets its own copy of the chosen icon.
        Doc.ChangeSelectedButtons([&](TButtonProperties& p) { p.Img = std::make_unique<TBitmap32>(icon); },
                                  esRegenerate);
    };
    FIconBox->OnCleared = [this] {
        Doc.ChangeSelectedButtons([](TButtonProperties& p) { p.Img.reset(); }, esRegenerate);
    };
    label(lbIconAlign);
    cbxIconAlign = new QComboBox(FPage);
    cbxIconAlign->setObjectName("cbxIconAlign");
    // There are four placeholder items, which Retranslate names. The handler casts the chosen
    // index directly to TImgAlign.
    cbxIconAlign->addItems({"", "", "", ""});
    grid->addWidget(cbxIconAlign, row, 1, 1, 3);
    cbStickToText = new QCheckBox(FPage);
    cbStickToText->setObjectName("cbStickToText");
    // The pre-increment puts the check box on the row under the alignment combo.
    grid->addWidget(cbStickToText, ++row, 1, 1, 3);
    ++row;

    label(lbFont);
    cbxFontName = NewFontNameCombo(FPage, Doc.SupportFolder());
    cbxFontName->setObjectName("cbxFontName");
    grid->addWidget(cbxFontName, row, 1);
    cbxFontSize = NewFontSizeCombo(FPage);
    cbxFontSize->setObjectName("cbxFontSize");
    grid->addWidget(cbxFontSize, row++, 2, 1, 2);
    // Row 0 is the normal font and row 1 the mouse-over font, matching the titles given in
    // Retranslate.
    for (int r = 0; r < 2; ++r)
        FontRows[r] = AddFontRow(FPage, grid, row++, 3);
    label(lbTextAlign);
    auto* aligns = new QHBoxLayout;
    FTextAlignGroup = new QButtonGroup(this);
    // The first button has no icon and shows the text "Auto" instead. The button ids 0 to 3 are
    // cast directly to TButtonTextAlign.
    const char* icons[] = {"", "align-left", "align-center", "align-right"};
    for (int a = 0; a < 4; ++a) {
        btnTextAlign[a] = new QToolButton(FPage);
        btnTextAlign[a]->setCheckable(true);
        btnTextAlign[a]->setAutoRaise(true);
        if (*icons[a]) btnTextAlign[a]->setIcon(QIcon(QString(":/icons/%1.svg").arg(icons[a])));
        FTextAlignGroup->addButton(btnTextAlign[a], a);
        aligns->addWidget(btnTextAlign[a]);
    }
    aligns->addStretch(1);
    grid->addLayout(aligns, row++, 1, 1, 3);
    // The stretch below the last row keeps the controls packed at the top of the page.
    grid->setRowStretch(row, 1);

    // Typing applies the caption at once; one undo step covers one stretch of typing.
    connect(edCaption, &QPlainTextEdit::textChanged, this, &TButtonPanel::ApplyCaption);
    connect(cbxIconAlign, &QComboBox::activated, this, [this](int a) {
        Doc.ChangeSelectedButtons([a](TButtonProperties& p) { p.ImgAlign = static_cast<TImgAlign>(a); },
                                  esRegenerate);
    });
    connect(cbStickToText, &QCheckBox::clicked, this, [this](bool on) {
        // The tristate is turned off so a box shown as mixed cannot return to partly checked after
        // a click.
        cbStickToText->setTristate(false);
        Doc.ChangeSelectedButtons([on](TButtonProperties& p) { p.IconStick = on; }, esRegenerate);
    });
    connect(cbxFontName, &QComboBox::textActivated, this, [this](const QString& name) {
        const std::string list = name.toStdString();
        // The same family list goes to both the normal and the mouse-over font.
        Doc.ChangeSelectedButtons([&](TButtonProperties& p) { p.FontNameList = p.FontHotNameList = list; },
                                  esRegenerate);
    });
    ConnectFontSize(cbxFontSize, this, [this](int size) {
        // Enter both confirms the typed size and chooses it: one change.
        using B = TMenuEditorButton;
        // If every selected button already has this size for both fonts, no change is made. For
        // example, all buttons at 12/12 with size 12 return here, so a second report of the same
        // size adds no undo step.
        if (CommonOfSelectedButtons<int>(Doc.ME, [](const B& b) { return int(b.ButtonFont.Size); }) == size &&
            CommonOfSelectedButtons<int>(Doc.ME, [](const B& b) { return int(b.ButtonHotFont.Size); }) ==
                size)
            return;
        Doc.ChangeSelectedButtons(
            [size](TButtonProperties& p) {
                // A button without a normal or hot font keeps that part unchanged.
                if (p.Font) p.Font->Size = size;
                if (p.FontHot) p.FontHot->Size = size;
            },
            esRegenerate);
    });
    for (int r = 0; r < 2; ++r) {
        TFontRowControls& c = FontRows[r];
        auto font = [r](TButtonProperties& p) -> TFont* { return r == 0 ? p.Font.get() : p.FontHot.get(); };
        // c refers into the member array FontRows, which lives as long as the panel. A mixed
        // swatch opens the dialog from colour 0.
        connect(c.imgColor, &TColorSwatch::clicked, this, [this, &c, font] {
            const QColor chosen =
                Doc.Prompts().GetColor(ToQColor(c.imgColor->IsMixed() ? 0 : c.imgColor->Color()));
            // Cancelling the dialog gives an invalid colour and changes nothing.
            if (!chosen.isValid()) return;
            const TColor color = FromQColor(chosen);
            // The swatch shows the chosen colour at once, before the engine step runs.
            c.imgColor->SetColor(color);
            Doc.ChangeSelectedButtons(
                [&](TButtonProperties& p) {
                    if (TFont* f = font(p)) f->Color = color;
                },
                esRegenerate);
        });
        // This connects one check box to one TFont flag, through a member pointer, for this row's
        // font.
        auto style = [this, font](QCheckBox* Button, bool TFont::*Flag) {
            connect(Button, &QCheckBox::clicked, this, [this, Button, font, Flag](bool on) {
                Button->setTristate(false);
                Doc.ChangeSelectedButtons(
                    [&](TButtonProperties& p) {
                        if (TFont* f = font(p)) f->*Flag = on;
                    },
                    esRegenerate);
            });
        };
        style(c.btnBold, &TFont::Bold);
        style(c.btnItalic, &TFont::Italic);
        style(c.btnUnderline, &TFont::Underline);
    }
    connect(FTextAlignGroup, &QButtonGroup::idClicked, this, [this](int a) {
        Doc.ChangeSelectedButtons(
            [a](TButtonProperties& p) { p.TextAlign = static_cast<TButtonTextAlign>(a); }, esRegenerate);
    });
}

void TButtonPanel::ApplyCaption() {
    // Nothing is done unless at least one selected index is a valid button.
    if (Doc.IsUpdatingControls() || std::none_of(Doc.ME.SelectedBtns.begin(), Doc.ME.SelectedBtns.end(),
                                                 [this](int32_t i) { return Doc.ME.IsButtonIndexValid(i); }))
        return;
    const std::string caption = edCaption->toPlainText().toStdString();
    Doc.RunCommand([&] {
        // The snapshot is taken through the controller with the caption edit passed to it, and
        // before any caption changes.
        Doc.TakeSnapshot(edCaption);
        for (int32_t i : Doc.ME.SelectedBtns)
            if (Doc.ME.IsButtonIndexValid(i)) Doc.ME.Buttons[size_t(i)].Caption = caption;
        Doc.ME.Modified = true;
        Doc.ME.ButtonPropertiesChanged = true;
        // The caption's new size changes the layout; the preview takes the new text in place, so
        // nothing is drawn (a redraw would reload the page).
        Doc.ME.RegenerateButtonBitmaps({.DrawFaces = true, .UseHSL = true, .JustRegenerate = true});
        Doc.ME.RearrangeButtons({.CloseItems = false, .CanDraw = false});
        // The flag set depends on the mode: button code in styled-box mode, menu code otherwise.
        if (Doc.ME.UseCSS)
            Doc.MustSendButtonCodeToChrome = true;
        else
            Doc.MustSendMenuCodeToChrome = true;
    });
}

bool TButtonPanel::ApplyIconFile(const QString& FileName) {
    return FIconBox->LoadFile(FileName);
}

void TButtonPanel::Load() {
    const TMenuEditor& ME = Doc.ME;
    // Without a selected button the page shows nothing and edits nothing.
    FPage->setEnabled(!ME.SelectedBtns.empty());
    if (ME.SelectedBtns.empty()) {
        // Both branches hold a filling guard while they write to the controls.
        const TControlsUpdate filling = Doc.FillingControls();
        edCaption->clear();
        FLinkFields->Clear();
        return;
    }
    const TControlsUpdate filling = Doc.FillingControls();
    // This is set once any button has been shown. Until then ShownProperties returns no function.
    FHasShownButtons = true;
    using B = TMenuEditorButton;
    const auto caption = CommonOfSelectedButtons<std::string>(ME, [](const B& b) { return b.Caption; });
    const QString captionText = caption ? QString::fromStdString(*caption) : QString();
    // Setting identical text would still replace the document and move the cursor to the start, so
    // only a different text is written.
    if (edCaption->toPlainText() != captionText) edCaption->setPlainText(captionText);
    FLinkFields->Load();
    const auto align = CommonOfSelectedButtons<int>(ME, [](const B& b) { return int(b.ImgAlign); });
    // A mixed alignment shows no item.
    SetCombo(cbxIconAlign, align ? *align : -1);
    const auto stick = CommonOfSelectedButtons<bool>(ME, [](const B& b) { return b.IconStick; });
    ShowCheck(cbStickToText, stick);
    const auto icon = CommonOfSelectedButtons<TBitmapValue>(ME, [](const B& b) { return b.Img; });
    // A mixed icon shows as no icon, the same as a button without one.
    FIconBox->ShowIcon(icon ? icon->get() : nullptr);
    const auto fontName = CommonOfSelectedButtons<std::string>(ME, [](const B& b) {
        // A family list takes precedence over the single font name, so the comparison uses what
        // each button would render.
        return b.ButtonFontNameList.empty() ? b.ButtonFont.Name : b.ButtonFontNameList;
    });
    // Clearing the index first lets the edit show text that matches no list entry, or nothing for
    // a mixed value.
    cbxFontName->setCurrentIndex(-1);
    cbxFontName->setEditText(fontName ? QString::fromStdString(*fontName) : QString());
    cbxFontName->lineEdit()->setCursorPosition(0); // the list's first family shows
    const auto fontSize = CommonOfSelectedButtons<int>(ME, [](const B& b) { return int(b.ButtonFont.Size); });
    cbxFontSize->setCurrentIndex(-1);
    // Only the normal font's size is shown here, although the size handler sets both fonts.
    cbxFontSize->setEditText(fontSize ? QString::number(*fontSize) : QString());
    for (int r = 0; r < 2; ++r) {
        auto fontOf = [r](const B& b) -> const TFont& { return r == 0 ? b.ButtonFont : b.ButtonHotFont; };
        TFontRowControls& c = FontRows[r];
        const auto color = CommonOfSelectedButtons<TColor>(ME, [&](const B& b) { return fontOf(b).Color; });
        // A mixed colour shows as the swatch's mixed state rather than as any colour.
        if (color)
            c.imgColor->SetColor(*color);
        else
            c.imgColor->SetMixed();
        ShowCheck(c.btnBold, CommonOfSelectedButtons<bool>(ME, [&](const B& b) { return fontOf(b).Bold; }));
        ShowCheck(c.btnItalic,
                  CommonOfSelectedButtons<bool>(ME, [&](const B& b) { return fontOf(b).Italic; }));
        ShowCheck(c.btnUnderline,
                  CommonOfSelectedButtons<bool>(ME, [&](const B& b) { return fontOf(b).Underline; }));
    }
    const auto textAlign = CommonOfSelectedButtons<int>(ME, [](const B& b) { return int(b.TextAlign); });
    // An exclusive group cannot leave every button unchecked, so exclusivity is turned off while a
    // mixed or unset alignment clears them all.
    FTextAlignGroup->setExclusive(false);
    for (int a = 0; a < 4; ++a)
        btnTextAlign[a]->setChecked(textAlign && *textAlign == a);
    FTextAlignGroup->setExclusive(true);
}

// The page's current state is read now into a function that can apply it to any button's
// properties later. Mixed or empty controls leave the matching property as it is. Before any
// button has been shown, it returns no function.
std::function<void(TButtonProperties&)> TButtonPanel::ShownProperties() const {
    if (!FHasShownButtons) return nullptr;
    const std::string target = cbxTarget->currentText().toStdString();
    const TBitmap32* picture = FIconBox->ShownPicture();
    // The picture is copied, so the function does not depend on the icon box after this call.
    const std::optional<TBitmap32> icon = picture ? std::optional<TBitmap32>(*picture) : std::nullopt;
    const int iconAlign = cbxIconAlign->currentIndex();
    const Qt::CheckState stick = cbStickToText->checkState();
    const std::string fontName = cbxFontName->currentText().trimmed().toStdString();
    // A size that FontSizeOfText does not accept gives nothing, and the fonts keep their sizes.
    const std::optional<int> fontSize = FontSizeOfText(cbxFontSize->currentText());
    struct TRow {
        std::optional<TColor> Color;
        Qt::CheckState Bold, Italic, Underline;
    };
    std::array<TRow, 2> rows;
    for (int r = 0; r < 2; ++r) {
        const TFontRowControls& c = FontRows[r];
        rows[r] = {c.imgColor->IsMixed() ? std::nullopt : std::optional<TColor>(c.imgColor->Color()),
                   c.btnBold->checkState(), c.btnItalic->checkState(), c.btnUnderline->checkState()};
    }
    // This is -1 when no alignment button is checked, which leaves TextAlign unchanged.
    const int textAlign = FTextAlignGroup->checkedId();
    return [=](TButtonProperties& P) {
        auto set = [](bool& Flag, Qt::CheckState State) {
            // A partly checked box leaves the flag as it was. Otherwise the flag takes the checked
            // state.
            if (State != Qt::PartiallyChecked) Flag = State == Qt::Checked;
        };
        // Unlike the other properties, the link target is always written, even when it is empty.
        P.LinkTarget = target;
        if (icon) P.Img = std::make_unique<TBitmap32>(*icon);
        if (iconAlign >= 0) P.ImgAlign = static_cast<TImgAlign>(iconAlign);
        set(P.IconStick, stick);
        // An empty font name leaves both family lists unchanged.
        if (!fontName.empty()) P.FontNameList = P.FontHotNameList = fontName;
        for (int r = 0; r < 2; ++r) {
            TFont* font = r == 0 ? P.Font.get() : P.FontHot.get();
            if (!font) continue;
            if (fontSize) font->Size = *fontSize;
            if (rows[r].Color) font->Color = *rows[r].Color;
            set(font->Bold, rows[r].Bold);
            set(font->Italic, rows[r].Italic);
            set(font->Underline, rows[r].Underline);
        }
        if (textAlign >= 0) P.TextAlign = static_cast<TButtonTextAlign>(textAlign);
    };
}

void TButtonPanel::Retranslate() {
    lbCaption->setText(tr("Caption:"));
    FLinkFields->Retranslate();
    lbIcon->setText(tr("Icon:"));
    FIconBox->Retranslate();
    lbIconAlign->setText(tr("Alignment:"));
    cbxFontSize->setAccessibleName(tr("Font size"));
    const QStringList aligns{tr("Left"), tr("Right"), tr("Top"), tr("Bottom")};
    for (int a = 0; a < 4; ++a)
        cbxIconAlign->setItemText(a, aligns[a]);
    cbStickToText->setText(tr("Stick to Text"));
    lbFont->setText(tr("Font:"));
    RetranslateFontRow(FontRows[0], tr("Normal:"));
    RetranslateFontRow(FontRows[1], tr("Mouse over:"));
    lbTextAlign->setText(tr("Text alignment:"));
    btnTextAlign[0]->setText(tr("Auto"));
    btnTextAlign[1]->setToolTip(tr("Left"));
    btnTextAlign[2]->setToolTip(tr("Center"));
    btnTextAlign[3]->setToolTip(tr("Right"));
    // Buttons 1 to 3 show only an icon, so their tooltips also serve as their accessible names.
    // Button 0 carries its own text.
    for (int a = 1; a < 4; ++a)
        btnTextAlign[a]->setAccessibleName(btnTextAlign[a]->toolTip());
}

} // namespace vrln::app
