// TButtonPanel: the "Button" page. Caption, link, hint and target, the icon with its alignment, the
// fonts of the normal and mouse-over states and the text alignment of the selected buttons. With
// several buttons selected a control whose value differs among them shows a mixed state, and a
// change writes only that property to every selected button.
#pragma once

#include "app/panels/FontRow.h"
#include "engine/MenuEditorTypes.h"

#include <QObject>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;
class QWidget;

namespace vrln::app {

class TDocumentController;
class TIconFileBox;
class TLinkFields;

class TButtonPanel : public QObject {
    Q_OBJECT
  public:
    TButtonPanel(TDocumentController& Document, QWidget* Page);
    // Shows the selected buttons' properties.
    void Load();
    void Retranslate();

    QPlainTextEdit* edCaption;
    QLineEdit *edLink, *edHint, *edIcon;
    QComboBox *cbxTarget, *cbxIconAlign, *cbxFontName, *cbxFontSize;
    QCheckBox* cbStickToText;
    QToolButton *btnSelectIcon, *btnClearIcon;
    std::array<TFontRowControls, 2> FontRows;   // normal, mouse-over
    std::array<QToolButton*, 4> btnTextAlign{}; // Auto, left, centre, right

    // Loads the icon from a file (nothing for an empty name); false with the reason shown when the
    // file cannot be read.
    bool ApplyIconFile(const QString& FileName);
    // What the page shows, except caption, link and hint, as a change to a button's properties (a
    // control in a mixed state changes nothing); none while the page has shown no button.
    std::function<void(TButtonProperties&)> ShownProperties() const;

  private:
    TDocumentController& Doc;
    QWidget* FPage;
    QLabel *lbCaption, *lbIcon, *lbIconAlign, *lbFont, *lbTextAlign;
    TLinkFields* FLinkFields;
    QButtonGroup* FTextAlignGroup;
    TIconFileBox* FIconBox;
    bool FHasShownButtons = false;

    void Build();
    void ApplyCaption();
};

} // namespace vrln::app
