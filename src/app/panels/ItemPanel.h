// TItemPanel: the "Submenu Item" page: caption, link, hint, target (TLinkFields) and icon of the
// selected items.
#pragma once

#include <QObject>

class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;
class QWidget;

namespace vrln::app {

class TDocumentController;
class TIconFileBox;
class TLinkFields;

class TItemPanel : public QObject {
    Q_OBJECT
  public:
    TItemPanel(TDocumentController& Document, QWidget* Page);
    void Load();
    void Retranslate();
    // Loads the icon of the selected items from a file; false with the reason shown when unreadable.
    bool ApplyIconFile(const QString& FileName);

    QLineEdit *edCaption, *edLink, *edHint, *edIcon;
    QComboBox* cbxTarget;
    QToolButton *btnSelectIcon, *btnClearIcon;

  private:
    TDocumentController& Doc;
    QLabel *lbCaption, *lbIcon;
    QWidget* FPage;
    TLinkFields* FLinkFields;
    TIconFileBox* FIconBox;
};

} // namespace vrln::app
