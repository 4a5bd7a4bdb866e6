// InstancePlatform: lock files and local sockets through the operating system's own calls.
#include "app/instance_platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <cerrno>
#include <cstring>

#if defined(Q_OS_WIN)
// clang-format off
#include <winsock2.h>
#include <windows.h>
#include <afunix.h>
// clang-format on
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace InstancePlatform {
namespace {

constexpr qintptr kNone = -1;

QByteArray Content()
{
    return QByteArray::number(QCoreApplication::applicationPid()) + '\n' +
           QCoreApplication::applicationName().toUtf8() + '\n';
}

#if defined(Q_OS_WIN)
using NativeSocket = SOCKET;
NativeSocket Native(qintptr s)
{
    return static_cast<NativeSocket>(s);
}
bool StartSockets()
{
    static const bool started = [] {
        WSADATA data;
        return WSAStartup(MAKEWORD(2, 2), &data) == 0;
    }();
    return started;
}
void CloseSocket(qintptr s)
{
    ::closesocket(Native(s));
}
bool SetNonBlocking(qintptr s)
{
    u_long on = 1;
    return ::ioctlsocket(Native(s), FIONBIO, &on) == 0;
}
bool WouldBlock()
{
    return WSAGetLastError() == WSAEWOULDBLOCK;
}
qintptr NewSocket()
{
    if (!StartSockets()) return kNone;
    const SOCKET s = ::socket(AF_UNIX, SOCK_STREAM, 0);
    return s == INVALID_SOCKET ? kNone : static_cast<qintptr>(s);
}
void RemoveSocketFile(const QByteArray& path)
{
    ::DeleteFileA(path.constData());
}
int SendFlags()
{
    return 0;
}
#else
int Native(qintptr s)
{
    return static_cast<int>(s);
}
void CloseSocket(qintptr s)
{
    ::close(Native(s));
}
bool SetNonBlocking(qintptr s)
{
    const int fd = Native(s);
    return ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK) == 0 &&
           ::fcntl(fd, F_SETFD, ::fcntl(fd, F_GETFD) | FD_CLOEXEC) == 0;
}
bool WouldBlock()
{
    return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
}
qintptr NewSocket()
{
    const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (s < 0) return kNone;
    ::fcntl(s, F_SETFD, FD_CLOEXEC);
#if defined(SO_NOSIGPIPE)
    const int on = 1;
    ::setsockopt(s, SOL_SOCKET, SO_NOSIGPIPE, &on, sizeof on);
#endif
    return s;
}
void RemoveSocketFile(const QByteArray& path)
{
    ::unlink(path.constData());
}
int SendFlags()
{
#if defined(MSG_NOSIGNAL)
    return MSG_NOSIGNAL;
#else
    return 0;
#endif
}
#endif

// The socket's address; false when the path does not fit in one.
bool Address(const QByteArray& path, sockaddr_un& address)
{
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    if (path.isEmpty() || static_cast<std::size_t>(path.size()) >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    return true;
}

}  // namespace

QByteArray SocketPath(const QString& name)
{
    const QString path = QDir::tempPath() + '/' + name;
#if defined(Q_OS_WIN)
    return QDir::toNativeSeparators(path).toLocal8Bit();
#else
    return QFile::encodeName(path);
#endif
}

// ---- The lock file ----

LockFile::LockFile(QString path) : path_(std::move(path)) {}

LockFile::~LockFile()
{
    Release();
}

#if defined(Q_OS_WIN)

LockFile::Outcome LockFile::TryLock()
{
    if (handle_ != kNone) return Outcome::Held;
    HANDLE file = ::CreateFileW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(path_).utf16()),
                                GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        switch (::GetLastError()) {
            case ERROR_ACCESS_DENIED:
            case ERROR_WRITE_PROTECT:
                return Outcome::NoPermission;
            case ERROR_PATH_NOT_FOUND:
            case ERROR_FILE_NOT_FOUND:
            case ERROR_DIRECTORY:
                return Outcome::NoFolder;
            default:
                return Outcome::NotWritten;
        }
    }
    // One byte far beyond the content is locked, so that others can still read who holds it.
    OVERLAPPED beyond = {};
    beyond.OffsetHigh = 0x7FFFFFFF;
    if (!::LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &beyond)) {
        const DWORD error = ::GetLastError();
        ::CloseHandle(file);
        return error == ERROR_LOCK_VIOLATION ? Outcome::Elsewhere : Outcome::NotWritten;
    }
    handle_ = reinterpret_cast<qintptr>(file);
    const QByteArray content = Content();
    DWORD written = 0;
    if (::SetFilePointer(file, 0, nullptr, FILE_BEGIN) == INVALID_SET_FILE_POINTER || !::SetEndOfFile(file) ||
        !::WriteFile(file, content.constData(), static_cast<DWORD>(content.size()), &written, nullptr) ||
        written != static_cast<DWORD>(content.size())) {
        Release();
        return Outcome::NotWritten;
    }
    return Outcome::Held;
}

void LockFile::Release()
{
    if (handle_ == kNone) return;
    // The file stays: another start may have it open already, and it keeps nobody out.
    ::CloseHandle(reinterpret_cast<HANDLE>(handle_));
    handle_ = kNone;
}

#else

LockFile::Outcome LockFile::TryLock()
{
    if (handle_ != kNone) return Outcome::Held;
    const QByteArray path = QFile::encodeName(path_);
    // The holder before removes the file as it lets go: a start that opened it just then locks a
    // file no longer there, and opens the one there now instead.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0) {
            switch (errno) {
                case EACCES:
                case EPERM:
                case EROFS:
                    return Outcome::NoPermission;
                case ENOENT:
                case ENOTDIR:
                    return Outcome::NoFolder;
                default:
                    return Outcome::NotWritten;
            }
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(fd);
            if (error == EINTR) continue;
            return error == EWOULDBLOCK ? Outcome::Elsewhere : Outcome::NotWritten;
        }
        struct stat opened = {}, named = {};
        if (::fstat(fd, &opened) != 0 || ::stat(path.constData(), &named) != 0 || opened.st_dev != named.st_dev ||
            opened.st_ino != named.st_ino) {
            ::close(fd);
            continue;
        }
        handle_ = fd;
        // Nothing is forced to disk: a lock lives no longer than its process, which a crash of the
        // system ends too.
        const QByteArray content = Content();
        bool written = ::ftruncate(fd, 0) == 0;
        for (qsizetype done = 0; written && done < content.size();) {
            const ssize_t n = ::write(fd, content.constData() + done, static_cast<std::size_t>(content.size() - done));
            if (n < 0 && errno == EINTR) continue;
            written = n > 0;
            done += n > 0 ? n : 0;
        }
        if (!written) {
            Release();
            return Outcome::NotWritten;
        }
        return Outcome::Held;
    }
    return Outcome::NotWritten;
}

void LockFile::Release()
{
    if (handle_ == kNone) return;
    // Removed while still locked, so that no start takes the file on its way out.
    ::unlink(QFile::encodeName(path_).constData());
    ::close(Native(handle_));
    handle_ = kNone;
}

#endif

qint64 LockFile::HolderPid() const
{
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly)) return 0;
    bool ok = false;
    const qint64 pid = file.readLine(32).trimmed().toLongLong(&ok);
    return ok && pid > 0 ? pid : 0;
}

// ---- A connection ----

Connection::Connection(qintptr socket, QObject* parent) : QObject(parent), socket_(socket)
{
    notifier_ = new QSocketNotifier(socket_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] { Read(); });
}

Connection::~Connection()
{
    if (socket_ != kNone) CloseSocket(socket_);
}

std::unique_ptr<Connection> Connection::To(const QString& name)
{
    sockaddr_un address;
    if (!Address(SocketPath(name), address)) return nullptr;
    const qintptr s = NewSocket();
    if (s == kNone) return nullptr;
    // A local socket's connection is made or refused at once.
    if (::connect(Native(s), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 || !SetNonBlocking(s)) {
        CloseSocket(s);
        return nullptr;
    }
    return std::unique_ptr<Connection>(new Connection(s));
}

bool Connection::Write(const QByteArray& bytes)
{
    if (socket_ == kNone) return false;
    qsizetype done = 0;
    while (done < bytes.size()) {
        const auto n =
            ::send(Native(socket_), bytes.constData() + done, static_cast<int>(bytes.size() - done), SendFlags());
        if (n > 0)
            done += n;
        else if (n < 0 && errno == EINTR)
            continue;
        else
            return false;
    }
    return true;
}

void Connection::Close()
{
    if (socket_ == kNone) return;
    notifier_->setEnabled(false);
    CloseSocket(socket_);
    socket_ = kNone;
    if (auto closed = closed_) closed();
    if (listened_) deleteLater();
}

void Connection::Read()
{
    bool ended = false;
    char buffer[256];
    for (;;) {
        const auto n = ::recv(Native(socket_), buffer, static_cast<int>(sizeof buffer), 0);
        if (n > 0) {
            pending_.append(buffer, n);
            continue;
        }
        ended = n == 0 || !WouldBlock();
        break;
    }
    // A callback may close the connection; what came before that is still taken.
    for (qsizetype end; socket_ != kNone && (end = pending_.indexOf('\n')) >= 0;) {
        const QByteArray line = pending_.left(end);
        pending_.remove(0, end + 1);
        if (line_) line_(line);
    }
    if (ended) Close();
}

// ---- The listener ----

Listener::Listener(QObject* parent) : QObject(parent) {}

Listener::~Listener()
{
    if (socket_ == kNone) return;
    CloseSocket(socket_);
    RemoveSocketFile(path_);
}

bool Listener::Listen(const QString& name)
{
    sockaddr_un address;
    path_ = SocketPath(name);
    if (socket_ != kNone || !Address(path_, address)) return false;
    const qintptr s = NewSocket();
    if (s == kNone) return false;
    RemoveSocketFile(path_);
    bool listening = ::bind(Native(s), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
#if !defined(Q_OS_WIN)
    // Only the user's own starts may connect; made so before anyone can.
    listening = listening && ::chmod(path_.constData(), 0600) == 0;
#endif
    listening = listening && ::listen(Native(s), 8) == 0 && SetNonBlocking(s);
    if (!listening) {
        CloseSocket(s);
        return false;
    }
    socket_ = s;
    notifier_ = new QSocketNotifier(socket_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] { Accept(); });
    return true;
}

void Listener::Accept()
{
    for (;;) {
        const auto accepted = ::accept(Native(socket_), nullptr, nullptr);
#if defined(Q_OS_WIN)
        if (accepted == INVALID_SOCKET) return;
#else
        if (accepted < 0) return;
#endif
        const qintptr s = static_cast<qintptr>(accepted);
        if (!SetNonBlocking(s)) {
            CloseSocket(s);
            continue;
        }
        auto* connection = new Connection(s, this);
        connection->listened_ = true;
        if (connection_) connection_(connection);
        // What it sent already, and its end if it has gone.
        if (connection->Open()) connection->Read();
    }
}

}  // namespace InstancePlatform
