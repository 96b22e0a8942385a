// Labels as the names of the controls beside them.
#include "app/core/AccessibleNames.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QRegularExpression>

#include <climits>

namespace vrln::app {

namespace {

// The first widget that is not a label in a layout item (a widget or a nested layout).
QWidget* FirstControl(QLayoutItem* Item, int Depth = 0) {
    if (!Item || Depth > 8) return nullptr;
    if (QWidget* w = Item->widget()) return qobject_cast<QLabel*>(w) ? nullptr : w;
    if (QLayout* l = Item->layout())
        for (int i = 0; i < l->count(); ++i)
            if (QWidget* w = FirstControl(l->itemAt(i), Depth + 1)) return w;
    return nullptr;
}

void BuddyLabel(QLayoutItem* LabelItem, QWidget* Control) {
    auto* label = LabelItem ? qobject_cast<QLabel*>(LabelItem->widget()) : nullptr;
    if (label && Control && !label->buddy()) label->setBuddy(Control);
}

void BuddyRowsOf(QLayout* Layout, int Depth) {
    if (!Layout || Depth > 8) return;
    if (auto* form = qobject_cast<QFormLayout*>(Layout)) {
        for (int r = 0; r < form->rowCount(); ++r)
            BuddyLabel(form->itemAt(r, QFormLayout::LabelRole),
                       FirstControl(form->itemAt(r, QFormLayout::FieldRole)));
    } else if (auto* grid = qobject_cast<QGridLayout*>(Layout)) {
        for (int i = 0; i < grid->count(); ++i) {
            int row = 0, column = 0, rows = 0, columns = 0;
            grid->getItemPosition(i, &row, &column, &rows, &columns);
            // Only a label beginning its row names a control (others are headers or units).
            if (column != 0 || !qobject_cast<QLabel*>(grid->itemAt(i)->widget())) continue;
            // The nearest control to the label's right in its row.
            QWidget* control = nullptr;
            int nearest = INT_MAX;
            for (int j = 0; j < grid->count(); ++j) {
                int r = 0, c = 0, rs = 0, cs = 0;
                grid->getItemPosition(j, &r, &c, &rs, &cs);
                if (r != row || c < column + columns || c >= nearest) continue;
                if (QWidget* w = FirstControl(grid->itemAt(j))) {
                    control = w;
                    nearest = c;
                }
            }
            BuddyLabel(grid->itemAt(i), control);
        }
    }
    for (int i = 0; i < Layout->count(); ++i)
        BuddyRowsOf(Layout->itemAt(i)->layout(), Depth + 1);
}

} // namespace

void BuddyRowLabels(QWidget* Root) {
    BuddyRowsOf(Root->layout(), 0);
    for (QWidget* w : Root->findChildren<QWidget*>())
        BuddyRowsOf(w->layout(), 0);
}

QString NameOfLabel(const QString& LabelText) {
    QString name = LabelText;
    name.remove(QRegularExpression("&(?=[^&])"));
    name = name.trimmed();
    if (name.endsWith(':')) name.chop(1);
    return name;
}

} // namespace vrln::app
