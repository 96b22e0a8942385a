// TLinkFields: the "Link:", "Hint:" and "Target:" rows of the button and item pages, editing the
// link content (TLinkContent) of the selected buttons or of the selected items. Each edit is one
// undo step and redraws nothing; a changed hint asks the preview to show it (the menu's code for
// buttons, the selected items' texts for items).
#pragma once

#include "engine/MenuEditorTypes.h"

#include <QObject>

#include <functional>
#include <optional>
#include <string>

class QComboBox;
class QString;
class QGridLayout;
class QLabel;
class QLineEdit;
class QWidget;

namespace vrln::app {

class TDocumentController;

// A typed link, hint, target or item caption as the project keeps it. The project file keeps these
// texts without blanks at either end, so the project holds them so too: saving, opening, undo and
// redo give back what the project had. The field goes on showing what was typed.
std::string TextAsStored(const QString& Typed);
// Shows Value in Edit unless Edit already shows it (with blanks at either end, as typed).
void ShowStoredText(QLineEdit* Edit, const std::optional<std::string>& Value);

// Whose link content a page shows: the selected buttons' or the selected items'.
enum TLinkOwner { loButtons, loItems };

class TLinkFields : public QObject {
    Q_OBJECT
  public:
    // Adds the three rows to Grid from Row on (labels in column 0 placed by LabelAlign, the fields
    // over columns 1 to 3) and advances Row. The fields are named "edLink", "edHint" and
    // "cbxTarget" on the button page, "edItemLink", "edItemHint" and "cbxItemTarget" on the item page.
    TLinkFields(TDocumentController& Document, TLinkOwner Owner, QWidget* Page, QGridLayout* Grid, int& Row,
                Qt::Alignment LabelAlign = {});
    // Shows what the selected buttons or items share.
    void Load();
    void SetEnabled(bool Enabled);
    void Retranslate();

    QLineEdit *edLink, *edHint;
    QComboBox* cbxTarget;

    // Shows nothing (no button or item to show).
    void Clear();

  private:
    TDocumentController& Doc;
    const TLinkOwner FOwner;
    QLabel *lbLink, *lbHint, *lbTarget;

    // Writes Change, typed into Field, to every selected button or item (one undo step a stretch of
    // typing).
    void ChangeSelected(const QObject* Field, const std::function<void(TLinkContent&)>& Change);
};

} // namespace vrln::app
