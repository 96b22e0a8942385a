// Small helpers several window tests share: counting a menu's items, reading and writing files whole.
#pragma once

#include "engine/MenuEditor.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstddef>

namespace vrln::app::test {

inline size_t ItemCount(const TSubmenuItems& Items) {
    size_t n = Items.size();
    for (const auto& item : Items)
        n += ItemCount(item->Submenu);
    return n;
}

// Every submenu item of every button, at every depth.
inline size_t TotalItems(const TMenuEditor& ME) {
    size_t n = 0;
    for (const auto& b : ME.Buttons)
        n += ItemCount(b.Submenu);
    return n;
}

inline QByteArray ReadAll(const QString& Name) {
    QFile f(Name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void WriteAll(const QString& Name, const QByteArray& Bytes) {
    QFile f(Name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(Bytes);
}

} // namespace vrln::app::test
