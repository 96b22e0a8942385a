// The settings file and the values the program keeps in it.
#include "app/core/AppSettings.h"

#include <QStandardPaths>

namespace vrln::app {

namespace {

// Every value sits under this group: Key("UndoLevels") gives "CurrentVersion/UndoLevels".
const QString ProgramKey = "CurrentVersion";

QString Key(const QString& Name) {
    return ProgramKey + "/" + Name;
}

} // namespace

TAppSettings::TAppSettings() : FStore(FilePath(), QSettings::IniFormat) {}

QString TAppSettings::FilePath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           "/Halvmark/Voralune.conf";
}

bool TAppSettings::ProgramKeyExists() const {
    return FStore.childGroups().contains(ProgramKey);
}

bool TAppSettings::HasValue(const QString& Name) const {
    return FStore.contains(Key(Name));
}

QString TAppSettings::ReadString(const QString& Name, const QString& Default) const {
    return FStore.value(Key(Name), Default).toString();
}

// Missing, non-numeric and out-of-range values all give Default. With Min 0 and Max 10, a stored
// 12 returns Default rather than 10.
int TAppSettings::ReadInteger(const QString& Name, int Default, int Min, int Max) const {
    bool ok = false;
    const int n = FStore.value(Key(Name)).toInt(&ok);
    return ok && n >= Min && n <= Max ? n : Default;
}

bool TAppSettings::ReadBool(const QString& Name, bool Default) const {
    const QVariant v = FStore.value(Key(Name));
    // Any integer other than 0 counts as true. A value that is not a number, such as "yes", gives
    // Default.
    if (!v.isValid()) return Default;
    bool ok = false;
    const int n = v.toInt(&ok);
    return ok ? n != 0 : Default;
}

void TAppSettings::WriteString(const QString& Name, const QString& Value) {
    FStore.setValue(Key(Name), Value);
}

void TAppSettings::WriteBool(const QString& Name, bool Value) {
    FStore.setValue(Key(Name), Value ? 1 : 0);
}

QStringList TAppSettings::ReadRecentProjects() const {
    QStringList items;
    // Reading stops at the first missing index, not at an empty one. Empty values are skipped and
    // the loop goes on, and only the first MaxRecentProjects non-empty paths are kept.
    for (int i = 0; FStore.contains(Key("MRUItem" + QString::number(i))); ++i) {
        const QString path = FStore.value(Key("MRUItem" + QString::number(i))).toString();
        if (!path.isEmpty() && items.size() < MaxRecentProjects) items.append(path);
    }
    return items;
}

void TAppSettings::WriteRecentProjects(const QStringList& Items) {
    // Entries of an earlier, longer list must not survive past the closing empty value.
    for (int i = Items.size() + 1; FStore.contains(Key("MRUItem" + QString::number(i))); ++i)
        FStore.remove(Key("MRUItem" + QString::number(i)));
    for (int i = 0; i < Items.size(); ++i)
        FStore.setValue(Key("MRUItem" + QString::number(i)), Items[i]);
    // With three items, MRUItem0 to MRUItem2 hold paths and MRUItem3 is empty, while MRUItem4
    // onwards were removed above.
    FStore.setValue(Key("MRUItem" + QString::number(Items.size())), QString());
}

QByteArray TAppSettings::ReadWindowPlacement() const {
    return FStore.value(Key("Window/Placement")).toByteArray();
}

void TAppSettings::WriteWindowPlacement(const QByteArray& Geometry) {
    FStore.setValue(Key("Window/Placement"), Geometry);
}

int TAppSettings::ReadRibbonTab() const {
    return FStore.value(Key("Ribbon/4.0/ActiveTab"), 0).toInt();
}

void TAppSettings::WriteRibbonTab(int Index) {
    FStore.setValue(Key("Ribbon/4.0/ActiveTab"), Index);
}

// sync writes pending changes and rereads the file. status then reports an access or format error
// from that.
bool TAppSettings::Flush() {
    FStore.sync();
    return FStore.status() == QSettings::NoError;
}

} // namespace vrln::app
