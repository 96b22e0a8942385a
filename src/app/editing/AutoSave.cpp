// The recovery copies of modified projects and the search for the ones a crashed run left.
#include "app/editing/AutoSave.h"

#include "base/FileIO.h"
#include "engine/MenuEditor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <optional>
#include <unistd.h>

namespace vrln::app {

namespace {

// A description is a few hundred bytes; anything much larger is not one of ours.
constexpr uint64_t MaxInfoSize = 64 * 1024;
// A folder holding more than this many descriptions is not looked through further.
constexpr int MaxLeftovers = 200;
constexpr int InfoVersion = 1;

// Counts the windows of this process, so that two of them never write the same files.
std::atomic<int> WindowCounter{0};

// The start time of a process (field 22 of /proc/<pid>/stat, clock ticks after boot); 0 when it
// cannot be read. The command name in field 2 may hold spaces and parentheses: the fields after
// it start behind the last ')'.
qint64 ProcessStartTime(qint64 Pid) {
    std::string stat;
    try {
        stat = ReadFileBytes("/proc/" + std::to_string(Pid) + "/stat", 4096);
    } catch (const EFileError&) {
        return 0;
    }
    const size_t close = stat.rfind(')');
    if (close == std::string::npos) return 0;
    const QStringList fields = QString::fromLatin1(stat.substr(close + 1)).split(' ', Qt::SkipEmptyParts);
    // After the name: state (field 3) … start time (field 22).
    constexpr int startField = 22 - 3;
    if (fields.size() <= startField) return 0;
    bool ok = false;
    const qint64 start = fields[startField].toLongLong(&ok);
    return ok ? start : 0;
}

// The description of a recovery file, or nothing when it is unreadable or not one of ours.
std::optional<TRecoveryFile> ReadInfo(const QString& InfoPath) {
    std::string bytes;
    try {
        bytes = ReadFileBytes(InfoPath.toStdString(), MaxInfoSize);
    } catch (const EFileError&) {
        return std::nullopt;
    }
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(bytes), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) return std::nullopt;
    const QJsonObject o = doc.object();
    if (o.value("version").toInt() != InfoVersion) return std::nullopt;
    const QJsonValue pid = o.value("pid"), start = o.value("start"), file = o.value("file");
    if (!pid.isDouble() || !start.isDouble() || !file.isString()) return std::nullopt;
    // Checked as numbers before they become integers: 1e30 fits no process id.
    if (!(pid.toDouble() >= 1 && pid.toDouble() <= 0x7FFFFFFF)) return std::nullopt;
    if (!(start.toDouble() >= 0 && start.toDouble() <= 9007199254740992.0)) return std::nullopt;
    TRecoveryFile r;
    r.Owner.Pid = static_cast<qint64>(pid.toDouble());
    r.Owner.StartTime = static_cast<qint64>(start.toDouble());
    r.OriginalFileName = file.toString();
    r.Saved = QDateTime::fromString(o.value("saved").toString(), Qt::ISODate);
    r.InfoPath = InfoPath;
    r.ProjectPath = InfoPath.chopped(int(qstrlen(".info"))) + ".vrlp";
    return r;
}

} // namespace

TRecoveryOwner TRecoveryOwner::Current() {
    const qint64 pid = ::getpid();
    return {pid, ProcessStartTime(pid)};
}

bool TRecoveryOwner::IsAlive() const {
    if (Pid <= 0 || Pid > 0x7FFFFFFF) return false;
    if (::kill(static_cast<pid_t>(Pid), 0) != 0 && errno != EPERM) return false;
    // The id is in use: by the owner unless the process under it started at another time.
    const qint64 start = ProcessStartTime(Pid);
    return StartTime == 0 || start == 0 || start == StartTime;
}

TAutoSave::TAutoSave(TMenuEditor& ME, QString Folder, TRecoveryOwner Owner, QObject* Parent)
    : QObject(Parent), FME(ME), FFolder(std::move(Folder)), FOwner(Owner) {
    // A name nobody holds, not even a crashed run whose process id this one happens to reuse.
    do {
        FBase = FFolder + "/" + QString::number(FOwner.Pid) + "-" + QString::number(++WindowCounter);
    } while (QFileInfo::exists(ProjectPath()) || QFileInfo::exists(InfoPath()));
    connect(&FTimer, &QTimer::timeout, this, &TAutoSave::Tick);
}

TAutoSave::~TAutoSave() = default;

QString TAutoSave::DefaultFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + "/recovery";
}

void TAutoSave::SetInterval(int Seconds) {
    FSeconds = std::max(0, Seconds);
    if (FSeconds == 0) {
        FTimer.stop();
        return;
    }
    FTimer.start(FSeconds * 1000);
}

void TAutoSave::Tick() {
    if (FME.Modified)
        WriteNow();
    else
        Remove();
}

bool TAutoSave::WriteNow() {
    FLastError.clear();
    if (!QDir().mkpath(FFolder)) {
        FLastError = tr("The folder \"%1\" cannot be created.").arg(FFolder);
        return false;
    }
    // The copy first: a description never points at a project that was not written.
    if (!FME.SaveToFile(ProjectPath().toStdString())) {
        FLastError = QString::fromStdString(FME.LastFileError);
        return false;
    }
    QJsonObject o;
    o["version"] = InfoVersion;
    o["pid"] = double(FOwner.Pid);
    o["start"] = double(FOwner.StartTime);
    o["file"] = OriginalFileName ? OriginalFileName() : QString();
    o["saved"] = QDateTime::currentDateTime().toString(Qt::ISODate);
    try {
        WriteFileReplacing(InfoPath().toStdString(), QJsonDocument(o).toJson().toStdString());
    } catch (const EFileError& e) {
        FLastError = QString::fromStdString(e.what());
        return false;
    }
    return true;
}

void TAutoSave::Remove() {
    // The description goes first: a copy without one is never offered.
    if (QFileInfo::exists(InfoPath())) QFile::remove(InfoPath());
    if (QFileInfo::exists(ProjectPath())) QFile::remove(ProjectPath());
}

std::vector<TRecoveryFile> TAutoSave::FindLeftovers(const QString& Folder) {
    std::vector<TRecoveryFile> found;
    const QFileInfoList infos =
        QDir(Folder).entryInfoList({"*.info"}, QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& info : infos.mid(0, MaxLeftovers)) {
        std::optional<TRecoveryFile> r = ReadInfo(info.absoluteFilePath());
        if (!r || !QFileInfo(r->ProjectPath).isFile() || r->Owner.IsAlive()) continue;
        if (!r->Saved.isValid()) r->Saved = info.lastModified();
        found.push_back(std::move(*r));
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const TRecoveryFile& a, const TRecoveryFile& b) { return a.Saved < b.Saved; });
    return found;
}

void TAutoSave::Discard(const TRecoveryFile& File) {
    QFile::remove(File.InfoPath);
    QFile::remove(File.ProjectPath);
}

} // namespace vrln::app
