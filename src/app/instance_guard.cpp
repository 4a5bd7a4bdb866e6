// InstanceGuard: a lock file in the guarded folder and a local socket a later start talks to.
#include "app/instance_guard.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <string>

#include "app/session_end.h"
#include "core/app_folders.h"
#include "core/global_state.h"
#include "core/user_notice.h"

namespace {
constexpr const char* kComeForward = "come forward";
constexpr const char* kInFront = "in front";  // the holder's answer once it came forward
constexpr int kReachMs = 10000;               // how long a start tries to reach the editor holding its folder
constexpr int kRetryMs = 20;

// The two guards have lock files of their own names, so that they stay apart in one folder.
const char* LockName(InstanceGuard::Guarded what)
{
    return what == InstanceGuard::Guarded::Settings ? "rovovez.lock" : "rovovez.dat.lock";
}

// One name per lock file, short enough for any platform's local socket names.
QString ServerName(const QString& lockPath)
{
    const QFileInfo folder(QFileInfo(lockPath).path());
    QString path = folder.canonicalFilePath();
    if (path.isEmpty()) path = folder.absoluteFilePath();
    path += "/" + QFileInfo(lockPath).fileName();
    return "rovovez-pelvarin-" + QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha1).toHex().left(20);
}

std::string Native(const QString& path)
{
    return QDir::toNativeSeparators(path).toStdString();
}
}  // namespace

InstanceGuard::InstanceGuard(const std::string& folder, Guarded what, bool take)
    : folder_(QString::fromStdString(folder)), what_(what), lock_(QDir(folder_).filePath(LockName(what)))
{
    // A lock is given up only when its editor no longer runs, never for its age.
    if (!take) return;
    switch (lock_.TryLock()) {
        case InstancePlatform::LockFile::Outcome::Held:
            held_ = true;
            Listen();
            break;
        case InstancePlatform::LockFile::Outcome::Elsewhere:
            elsewhere_ = true;
            break;
        case InstancePlatform::LockFile::Outcome::NoPermission:
            failure_ = "no permission to write in that folder";
            break;
        case InstancePlatform::LockFile::Outcome::NoFolder:
            failure_ = "the folder is not there";
            break;
        case InstancePlatform::LockFile::Outcome::NotWritten:
            failure_ = QFileInfo(folder_).isDir() ? "the disk may be full" : "the folder is not there";
            break;
    }
}

InstanceGuard::~InstanceGuard() = default;

const char* InstanceGuard::What() const
{
    return what_ == Guarded::Settings ? "the settings" : "the working set";
}

QString InstanceGuard::LockPath() const
{
    return QDir(folder_).filePath(LockName(what_));
}

qint64 InstanceGuard::HolderPid() const
{
    return lock_.HolderPid();
}

void InstanceGuard::Listen()
{
    auto listener = std::make_unique<InstancePlatform::Listener>();
    // Whoever holds the lock owns the name: a socket left by an editor that ended without closing
    // it is removed. Without it later starts are told without the front request.
    if (!listener->Listen(ServerName(LockPath()))) return;
    listener->OnConnection([this](InstancePlatform::Connection* connection) {
        connection->OnLine([this, connection](const QByteArray& line) {
            if (line.trimmed() != kComeForward) return;
            if (!comeForward_) {
                connection->Close();  // not ready to come forward yet
                return;
            }
            comeForward_();
            connection->Write(QByteArray(kInFront) + '\n');
        });
    });
    listener_ = std::move(listener);
}

bool InstanceGuard::AskHolderToComeForward() const
{
    const QString name = ServerName(LockPath());
    const QDeadlineTimer deadline(kReachMs);
    // The holder listens just after it took its lock (and writes its process id into the lock file
    // only then): a start at the same instant may ask before. Asked again until it answers.
    std::unique_ptr<InstancePlatform::Connection> connection;
    while (!(connection = InstancePlatform::Connection::To(name))) {
        if (deadline.hasExpired() || SessionEnd::EndedUnclaimed()) return false;
        QEventLoop pause;  // a pause without sleeping: nothing else runs this early in the start
        QTimer::singleShot(kRetryMs, &pause, &QEventLoop::quit);
        pause.exec();
    }
    if (!connection->Write(QByteArray(kComeForward) + '\n')) return false;
    // Its answer says that it came forward; it closes the connection instead while it cannot yet.
    // Awaited with events handled, so that the end of the session ends this start meanwhile.
    bool inFront = false;
    QEventLoop answer;
    connection->OnLine([&inFront, &answer](const QByteArray& line) {
        inFront = line.trimmed() == kInFront;
        answer.quit();
    });
    connection->OnClosed([&answer] { answer.quit(); });
    QTimer::singleShot(static_cast<int>(std::max<qint64>(deadline.remainingTime(), 0)), &answer, &QEventLoop::quit);
    answer.exec();
    connection->OnLine({});
    connection->OnClosed({});
    return inFront;
}

namespace SingleEditor {
namespace {

// A folder another editor holds: that one is asked to come forward. Once it has, this start ends
// without a box: the user sees the editor they have, and a box of this process could open behind
// it (window managers keep a new window of another program from taking the front), leaving this
// process waiting on a button nobody sees. The sentence goes to the standard error output. When
// the holder did not come forward, the box says that it runs, and which process it is.
void TellHeldElsewhere(const InstanceGuard& guard)
{
    const std::string held = std::string(" with ") + guard.What() + " in \"" + Native(guard.Folder()) + "\"";
    if (guard.AskHolderToComeForward()) {
        const char* edition = ModelCode::EditionName(Q_Declar::ROVOVEZ_TYPE);
        std::fprintf(stderr,
                     "%s: %s is already running%s; that editor was brought to the front, "
                     "and this one ends so that the two do not write over each other's work.\n",
                     edition, edition, held.c_str());
        return;
    }
    if (SessionEnd::EndedUnclaimed()) return;
    const qint64 pid = guard.HolderPid();
    UserNotice::Tell(std::string(ModelCode::EditionName(Q_Declar::ROVOVEZ_TYPE)) + " is already running" +
                     (pid > 0 ? " (process " + std::to_string(pid) + ")" : std::string()) + held +
                     "; this one ends so that the two do not write over each other's work.");
}

bool ClaimAll(std::initializer_list<const InstanceGuard*> guards)
{
    for (const InstanceGuard* guard : guards) {
        if (!guard->Elsewhere()) continue;
        TellHeldElsewhere(*guard);
        return false;
    }
    for (const InstanceGuard* guard : guards) {
        if (guard->Held()) continue;
        UserNotice::Tell(std::string(ModelCode::EditionName(Q_Declar::ROVOVEZ_TYPE)) +
                         " cannot start: its lock file \"" + Native(guard->LockPath()) +
                         "\", which keeps a second editor from using " + guard->What() + " in \"" +
                         Native(guard->Folder()) + "\" at the same time, could not be written (" + guard->Failure() +
                         "). Free some space on the disk or make the folder writable, then start the editor again.");
        return false;
    }
    return true;
}

}  // namespace

Guards::Guards()
    : settings(AppFolders::SettingsFolder()),
      workingSet(AppFolders::ProgramPreferencesFolder(), InstanceGuard::Guarded::WorkingSet, settings.Held())
{
}

bool Claim(const Guards& guards)
{
    return ClaimAll({&guards.settings, &guards.workingSet});
}

bool Claim(const InstanceGuard& guard)
{
    return ClaimAll({&guard});
}

}  // namespace SingleEditor
