// TAutoSave: keeps a copy of a modified project in the per-user recovery folder, so that a crash or
// a power cut loses at most the last few seconds of work. Each window writes its own pair of files,
// named after the process and a number counted up per window in the process:
//   <pid>-<n>.vrlp  the project as it is now (written to a temporary file and renamed over)
//   <pid>-<n>.info  who wrote it: the process (id and start time) and the project's own file name
// The user's file is never touched, and neither the undo history nor the modified flag changes. A
// clean save or close removes the pair; pairs left by a process that is gone are offered on start.
#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <vector>

namespace vrln {
class TMenuEditor;
}

namespace vrln::app {

// The process that owns a recovery file: its id and its start time (clock ticks after boot, 0 when
// unknown), so that a process id taken over by another program is not mistaken for the owner.
struct TRecoveryOwner {
    qint64 Pid = 0;
    qint64 StartTime = 0;
    // The running process.
    static TRecoveryOwner Current();
    bool IsAlive() const;
};

// A recovery file found in the folder.
struct TRecoveryFile {
    QString ProjectPath, InfoPath;
    TRecoveryOwner Owner;
    QString OriginalFileName; // empty for a project that was never saved
    QDateTime Saved;
};

class TAutoSave : public QObject {
    Q_OBJECT
  public:
    // Writes ME's project into Folder for the window of Owner (the running process unless a test
    // stands in for another one).
    TAutoSave(TMenuEditor& ME, QString Folder, TRecoveryOwner Owner = TRecoveryOwner::Current(),
              QObject* Parent = nullptr);
    ~TAutoSave() override;

    // AppLocalDataLocation + "/recovery".
    static QString DefaultFolder();

    // Seconds between two writes while the project is modified; 0 stops writing.
    void SetInterval(int Seconds);
    int Interval() const { return FSeconds; }
    bool IsRunning() const { return FTimer.isActive(); }

    // The project's own file name, recorded beside the copy.
    std::function<QString()> OriginalFileName;

    // The timer's work: the project written when modified, the files removed when not.
    void Tick();
    // Writes the copy now; false with LastError() when that failed (the previous copy stays).
    bool WriteNow();
    // Removes this window's files (the project was saved or closed).
    void Remove();
    const QString& Folder() const { return FFolder; }
    QString ProjectPath() const { return FBase + ".vrlp"; }
    QString InfoPath() const { return FBase + ".info"; }
    const QString& LastError() const { return FLastError; }

    // The recovery files in Folder whose process is gone, oldest first. Files with an unreadable
    // or hostile description are left alone.
    static std::vector<TRecoveryFile> FindLeftovers(const QString& Folder);
    // Deletes a leftover (the user discarded it, or it was restored and copied again).
    static void Discard(const TRecoveryFile& File);

  private:
    TMenuEditor& FME;
    QString FFolder, FBase, FLastError;
    TRecoveryOwner FOwner;
    int FSeconds = 0;
    QTimer FTimer;
};

} // namespace vrln::app
