// InstanceGuard: a lock file in the settings folder and a local server a later start talks to.
#include "app/instance_guard.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>

#include "core/user_notice.h"

namespace {
constexpr const char* kLockName = "rovovez.lock";
constexpr const char* kComeForward = "come forward";
constexpr int kConnectMs = 3000;

// One name per settings folder, short enough for any platform's local socket names.
QString ServerName(const QString& folder)
{
    QString path = QFileInfo(folder).canonicalFilePath();
    if (path.isEmpty()) path = QFileInfo(folder).absoluteFilePath();
    return "rovovez-pelvarin-" + QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha1).toHex().left(20);
}
}  // namespace

InstanceGuard::InstanceGuard(const std::string& settingsFolder)
    : folder_(QString::fromStdString(settingsFolder)), lock_(QDir(folder_).filePath(kLockName))
{
    // A lock is given up only when its editor no longer runs, never for its age.
    lock_.setStaleLockTime(0);
    if (lock_.tryLock(0)) {
        held_ = true;
        Listen();
        return;
    }
    elsewhere_ = lock_.error() == QLockFile::LockFailedError;
}

InstanceGuard::~InstanceGuard() = default;

qint64 InstanceGuard::HolderPid() const
{
    qint64 pid = 0;
    QString host, app;
    return lock_.getLockInfo(&pid, &host, &app) ? pid : 0;
}

void InstanceGuard::Listen()
{
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    const QString name = ServerName(folder_);
    // Whoever holds the lock owns the name: a socket left by an editor that ended without
    // closing it is removed.
    QLocalServer::removeServer(name);
    if (!server_->listen(name)) return;  // later starts are then told without the front request
    connect(server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server_->nextPendingConnection()) {
            auto take = [this, socket] {
                while (socket->canReadLine())
                    if (socket->readLine().trimmed() == kComeForward && comeForward_) comeForward_();
            };
            connect(socket, &QLocalSocket::readyRead, this, take);
            connect(socket, &QLocalSocket::disconnected, this, [socket, take] {
                take();
                socket->deleteLater();
            });
            take();
        }
    });
}

bool InstanceGuard::AskHolderToComeForward() const
{
    QLocalSocket socket;
    socket.connectToServer(ServerName(folder_));
    if (!socket.waitForConnected(kConnectMs)) return false;
    socket.write(QByteArray(kComeForward) + '\n');
    const bool sent = socket.waitForBytesWritten(kConnectMs) || socket.bytesToWrite() == 0;
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState) socket.waitForDisconnected(kConnectMs);
    return sent;
}

namespace SingleEditor {

bool Claim(const InstanceGuard& guard)
{
    if (!guard.Elsewhere()) return true;
    const std::string folder = QDir::toNativeSeparators(guard.Folder()).toStdString();
    if (guard.AskHolderToComeForward()) {
        UserNotice::Tell("Rovovez Pelvarin is already running with the settings in \"" + folder +
                         "\"; that editor was brought to the front, and this one ends so that the two do not "
                         "write over each other's work.");
    } else {
        const qint64 pid = guard.HolderPid();
        UserNotice::Tell("Rovovez Pelvarin is already running" +
                         (pid > 0 ? " (process " + std::to_string(pid) + ")" : std::string()) +
                         " with the settings in \"" + folder +
                         "\"; this one ends so that the two do not write over each other's work.");
    }
    return false;
}

}  // namespace SingleEditor
