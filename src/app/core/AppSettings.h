// The settings the program keeps between runs, in an INI file in the user's configuration folder
// (Halvmark/Voralune.conf). Values live in the group "CurrentVersion" under their usual names;
// Booleans are stored as 0 or 1.
#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>

namespace vrln::app {

// At most this many recent projects are kept.
constexpr int MaxRecentProjects = 20;
// The undo steps the window keeps unless the setting "UndoLevels" says otherwise, and the most it takes.
constexpr int DefaultUndoLevels = 100, MaxUndoLevels = 10000;
// Seconds between two recovery copies of a modified project unless "AutoSaveSeconds" says otherwise
// (0 turns them off), and the longest wait it takes (a day).
constexpr int DefaultAutoSaveSeconds = 60, MaxAutoSaveSeconds = 24 * 60 * 60;

class TAppSettings {
  public:
    TAppSettings();

    // The file the settings live in.
    static QString FilePath();
    // Whether the program's group exists (nothing is created by asking).
    bool ProgramKeyExists() const;
    bool HasValue(const QString& Name) const;
    QString ReadString(const QString& Name, const QString& Default) const;
    bool ReadBool(const QString& Name, bool Default) const;
    // A whole number within [Min, Max]; Default when the value is missing, not a number or outside.
    int ReadInteger(const QString& Name, int Default, int Min, int Max) const;
    void WriteString(const QString& Name, const QString& Value);
    void WriteBool(const QString& Name, bool Value);

    // "MRUItem0", "MRUItem1", …: read from 0 upwards until a value is missing, empty ones skipped;
    // written in order with one empty value after the last.
    QStringList ReadRecentProjects() const;
    void WriteRecentProjects(const QStringList& Items);

    // The main window's placement (sub-group "Window") and the ribbon's layout ("Ribbon/4.0").
    QByteArray ReadWindowPlacement() const;
    void WriteWindowPlacement(const QByteArray& Geometry);
    int ReadRibbonTab() const;
    void WriteRibbonTab(int Index);

    // Writes everything to the file now; false when that failed.
    bool Flush();

  private:
    mutable QSettings FStore;
};

} // namespace vrln::app
