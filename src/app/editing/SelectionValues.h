// What the selected buttons or items share, and how a page shows it: a value all of them hold, or a
// mixed state (nothing) when they differ.
#pragma once

#include "engine/MenuEditor.h"

#include <QCheckBox>
#include <QLineEdit>

#include <optional>

namespace vrln::app {

// The value Get reads from every selected button, or nothing when they differ (or none is selected).
template <typename T, typename Get>
std::optional<T> CommonOfSelectedButtons(const TMenuEditor& ME, Get Value) {
    std::optional<T> common;
    for (int32_t i : ME.SelectedBtns) {
        if (!ME.IsButtonIndexValid(i)) continue;
        const T v = Value(ME.Buttons[size_t(i)]);
        if (!common)
            common = v;
        else if (!(*common == v))
            return std::nullopt;
    }
    return common;
}

// The value Get reads from every selected submenu item, or nothing when they differ (or none is
// selected).
template <typename T, typename Get> std::optional<T> CommonOfSelectedItems(const TMenuEditor& ME, Get Value) {
    std::optional<T> common;
    for (const TMenuEditorSubmenuItem* item : ME.SelectedItems) {
        if (!item) continue;
        const T v = Value(*item);
        if (!common)
            common = v;
        else if (!(*common == v))
            return std::nullopt;
    }
    return common;
}

// A line edit showing a shared text, or empty for a mixed one; left alone when it already shows it.
inline void ShowText(QLineEdit* Edit, const std::optional<std::string>& Value) {
    const QString text = Value ? QString::fromStdString(*Value) : QString();
    if (Edit->text() != text) Edit->setText(text);
}

// A check box showing a shared value, or greyed (partly checked) for a mixed one. A click on a
// greyed box sets a plain value; the handler turns the tristate off again.
inline void ShowCheck(QCheckBox* Box, const std::optional<bool>& Value) {
    Box->setTristate(!Value);
    Box->setCheckState(!Value ? Qt::PartiallyChecked : *Value ? Qt::Checked : Qt::Unchecked);
}

} // namespace vrln::app
