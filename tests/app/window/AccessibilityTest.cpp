// The window as a screen reader sees it: every control a user can operate has a name, on every
// property page of both styling modes, in the ribbon, the galleries and the backstage.
#include "app/AppTestSupport.h"
#include "app/window/Backstage.h"
#include "app/window/PropertyPanel.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QComboBox>
#include <QStringList>

#include <map>

namespace vrln::app::test {
namespace {

// The roles a user operates (or reads a value from) and a screen reader announces by name.
bool IsInteractive(QAccessible::Role Role) {
    switch (Role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::SpinBox:
    case QAccessible::EditableText:
    case QAccessible::Slider:
    case QAccessible::Dial:
    case QAccessible::List:
    case QAccessible::Table:
    case QAccessible::Tree:
    case QAccessible::PageTab:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::ScrollBar:
        return true;
    default:
        return false;
    }
}

// Walks the accessibility tree below Node and names every shown interactive node without a name:
// its role, class and object name and those of its parents. A web view's inside is its page's (the
// nodes come from libraries whose type information the sanitizer cannot see): the view itself is
// checked, its page is not walked.
void FindNameless(QAccessibleInterface* Node, const QString& Path, int Depth,
                  std::map<const QObject*, QString>& Found) {
    if (!Node || !Node->isValid() || Depth > 60) return;
    if (Node->state().invisible || Node->state().offscreen) return;
    const QObject* object = Node->object();
    QString here = object ? QString(object->metaObject()->className()) : "?";
    if (object && !object->objectName().isEmpty()) here += "#" + object->objectName();
    const QString path = Path.isEmpty() ? here : Path + " > " + here;
    // Scroll bars are named by their direction only in Qt's own bridge; they are left out.
    // On Linux a combo box's name is its value; the label beside it is told as its label relation.
    const auto* widget = qobject_cast<const QWidget*>(object);
    const bool labelled =
        !Node->relations(QAccessible::Label).isEmpty() || (widget && !widget->accessibleName().isEmpty());
    const bool nameless = Node->role() == QAccessible::ComboBox
                              ? !labelled
                              : Node->text(QAccessible::Name).trimmed().isEmpty() && !labelled;
    // The editor of an editable combo box is announced with the combo box's name.
    const bool comboEditor = object && qobject_cast<const QComboBox*>(object->parent());
    if (IsInteractive(Node->role()) && Node->role() != QAccessible::ScrollBar && nameless && !comboEditor)
        Found.emplace(object, QString::number(Node->role(), 16) + " " + path);
    if (object && object->inherits("QWebEngineView")) return;
    for (int i = 0; i < Node->childCount(); ++i)
        FindNameless(Node->child(i), path, Depth + 1, Found);
}

class Accessibility : public TPanelTest {
  protected:
    std::map<const QObject*, QString> Nameless;
    void Walk() {
        QCoreApplication::processEvents();
        FindNameless(QAccessible::queryAccessibleInterface(F.Window.get()), {}, 0, Nameless);
    }
    // Every page of every property group that the project's mode shows.
    void WalkEveryPage() {
        TPropertyPanel& panel = *F.Window->Properties();
        for (TPropertyGroup group : {pgTopMenu, pgSubmenu, pgGeneral}) {
            panel.ShowGroup(group, F.ME().UseCSS, true, true);
            for (int p = 0; p < PropertyPageCount; ++p)
                if (panel.IsPageShown(TPropertyPage(p))) {
                    panel.ActivatePage(TPropertyPage(p));
                    Walk();
                }
        }
    }
};

TEST_F(Accessibility, EveryInteractiveControlHasAName) {
    for (const char* sample : {"vertical-pictures.vrlp", "horizontal-styled.vrlp"}) {
        SCOPED_TRACE(sample);
        Open(sample);
        SelectButtons({0});
        F.Window->DoDeferredWork();
        WalkEveryPage();
    }
    // The backstage's pages.
    F.Window->ShowBackstage(true);
    F.Window->Backstage()->SetRecent({Sample("vertical-pictures.vrlp")});
    for (TBackstagePage page : {bpRecent, bpNew}) {
        F.Window->Backstage()->ShowPage(page);
        Walk();
    }
    F.Window->ShowBackstage(false);
    QStringList list;
    for (const auto& [object, path] : Nameless)
        list << path;
    list.sort();
    EXPECT_TRUE(Nameless.empty()) << Nameless.size() << " controls without a name:\n"
                                  << list.join("\n").toStdString();
}

} // namespace
} // namespace vrln::app::test
