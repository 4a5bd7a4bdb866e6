// The operating system's side of the editor's locks: a lock file the system lets go when its
// process ends, however it ends, and a local socket through which a later start reaches the
// editor holding it. Both are the system's own calls (a lock on an open file; a Unix-domain
// socket, which Windows has too), so the start loads nothing beyond QtCore for them and forces
// nothing to disk.
#pragma once
#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class QSocketNotifier;

namespace InstancePlatform {

// A lock file held while this process holds it open and locked. The lock goes with the process:
// the file an editor that crashed or was killed left behind is taken by the next start as it is.
class LockFile
{
public:
    enum class Outcome { Held, Elsewhere, NoPermission, NoFolder, NotWritten };

    explicit LockFile(QString path);
    ~LockFile();
    LockFile(const LockFile&) = delete;
    LockFile& operator=(const LockFile&) = delete;

    // Takes the lock without waiting; once held, the file names this process.
    Outcome TryLock();
    // The process id the file names (its holder's, once it wrote it); 0 when unknown.
    qint64 HolderPid() const;
    const QString& Path() const { return path_; }

private:
    void Release();

    QString path_;
    qintptr handle_ = -1;
};

// One connection of a local socket, read and written without blocking, its events taken on the
// thread that made it.
class Connection : public QObject
{
public:
    ~Connection() override;
    // The lines that came whole, in their order; called as they come, and once more with the
    // peer gone (then with whatever it had sent still to be read).
    void OnLine(std::function<void(const QByteArray& line)> line) { line_ = std::move(line); }
    void OnClosed(std::function<void()> closed) { closed_ = std::move(closed); }
    // Writes the bytes without waiting (a short line always fits the socket's buffer). False when
    // they did not all go (the peer is gone).
    bool Write(const QByteArray& bytes);
    void Close();
    bool Open() const { return socket_ >= 0; }

    // A connection to the listener of that name; null when none listens there (yet).
    static std::unique_ptr<Connection> To(const QString& name);

private:
    friend class Listener;
    explicit Connection(qintptr socket, QObject* parent = nullptr);
    void Read();

    qintptr socket_ = -1;
    QSocketNotifier* notifier_ = nullptr;
    QByteArray pending_;
    std::function<void(const QByteArray&)> line_;
    std::function<void()> closed_;
    bool listened_ = false;  // the listener's, which lets it go once it is closed
};

// The listening end, reachable only by the user it runs for. Whoever listens owns the name: a
// socket an editor left behind when it ended without closing it is removed first.
class Listener : public QObject
{
public:
    explicit Listener(QObject* parent = nullptr);
    ~Listener() override;
    bool Listen(const QString& name);
    // Each connection as it comes; the listener deletes it once it is closed (by either end).
    void OnConnection(std::function<void(Connection*)> connection) { connection_ = std::move(connection); }

private:
    void Accept();

    qintptr socket_ = -1;
    QByteArray path_;
    QSocketNotifier* notifier_ = nullptr;
    std::function<void(Connection*)> connection_;
};

// Where the socket of that name lies.
QByteArray SocketPath(const QString& name);

}  // namespace InstancePlatform
