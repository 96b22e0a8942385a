// TMenuEditorBridge: the native side of the page's DMenuEditor object. The page's calls arrive
// here over a web channel as argument lists; each is checked against what the call needs and then
// reported as a signal the window turns into an engine operation. A call that does not meet its
// needs reports nothing.
#pragma once

#include <QObject>
#include <QVariantList>

namespace vrln::app {

class TMenuEditorBridge : public QObject {
    Q_OBJECT
  public:
    using QObject::QObject;

    // The script injected into preview pages before their own scripts run: it defines
    // window.DMenuEditor, whose functions forward their arguments to this object.
    static QString PageScript();

    // The page's calls (names as the page's script uses them). Each returns whether it was handled.
    Q_INVOKABLE bool test(const QVariantList& Args);
    // (node, shift, ctrl, alt): node is null for empty space, else {id: "..."}.
    Q_INVOKABLE bool itemClicked(const QVariantList& Args);
    Q_INVOKABLE bool submenuOpen(const QVariantList& Args);
    Q_INVOKABLE bool submenuClose(const QVariantList& Args);
    Q_INVOKABLE bool guideLineMoved(const QVariantList& Args);
    Q_INVOKABLE bool setButtonSize(const QVariantList& Args);
    Q_INVOKABLE bool showButtonSize(const QVariantList& Args);

  signals:
    void ItemClicked(const QString& Id, bool Shift, bool Ctrl, bool Alt);
    void SubmenuOpen(const QString& Id);
    void SubmenuClose(const QString& Id);
    void GuidelineMoved(bool Vertical, int Pos);
    void SetButtonSize(int Width, int Height);
    void ShowButtonSize(int Width, int Height);
};

} // namespace vrln::app
