// Whole-file helpers: atomic whole-file write, whole-file read, native paths.
#include "core/whole_file.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <algorithm>
#include <csignal>

#include "core/user_notice.h"

namespace Migration_Module {

namespace {
// A write beyond the process's file-size limit must fail like any other (write() then reports
// EFBIG) instead of raising the signal that ends the process.
void FailWritesPastTheSizeLimit()
{
#ifdef SIGXFSZ
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}
}  // namespace

bool Write_File(const std::string& path, const Bytes& data, std::string* error)
{
    auto fail = [&](const QString& why) {
        if (error) *error = why.toStdString();
        return false;
    };
    if (path.empty()) return fail(QStringLiteral("no file name was given"));
    FailWritesPastTheSizeLimit();
    QSaveFile file(QString::fromStdString(path));
    // Unbuffered, so that a short write (disk full, size limit) shows in
    // write()'s result: a buffered one can be committed cut short.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return fail(file.errorString());
    // A write cut short by a full disk or the size limit reports no reason of its own: the
    // next write of the rest is refused with the system's reason.
    const char* at = data.data();
    for (qint64 left = static_cast<qint64>(data.size()); left > 0;) {
        const qint64 written = file.write(at, left);
        if (written <= 0) {
            const QString why = file.errorString();
            file.cancelWriting();
            return fail(why);
        }
        at += written;
        left -= written;
    }
    if (!file.commit()) return fail(file.errorString());
    return true;
}

bool Save_File(const std::string& path, const Bytes& data)
{
    std::string error;
    if (Write_File(path, data, &error)) return true;
    UserNotice::Tell("The file \"" + path + "\" could not be written (" + error + ").");
    return false;
}

std::string GetFolderPath(const QFileInfo& item)
{
    return QDir::toNativeSeparators(item.absoluteFilePath()).toStdString();
}

}  // namespace Migration_Module

namespace ZZZZZ {

bool Save_Settings(const std::string& path, const Bytes& data)
{
    return Migration_Module::Save_File(path, data);
}

Bytes Open_File(const std::string& path, std::uint64_t largest)
{
    return Read_File(path, largest).data;
}

FileRead Read_File(const std::string& path, std::uint64_t largest)
{
    FileRead read;
    auto tooLarge = [&read, largest](std::uint64_t size) {
        read.data.clear();
        read.result = FileRead::Result::TooLarge;
        read.error = "it is " + std::to_string(size) + " bytes long; no such file is longer than " +
                     std::to_string(largest) + " bytes";
        return read;
    };
    const QString name = QString::fromStdString(path);
    if (path.empty()) return read;
    const QFileInfo info(name);
    if (!info.exists()) return read;
    read.result = FileRead::Result::Failed;
    // Decided before the file is opened: opening a pipe waits for a writer.
    if (info.isDir()) {
        read.error = "it is a folder";
        return read;
    }
    if (!info.isFile()) {
        read.error = "it is not a regular file";
        return read;
    }
    read.size = static_cast<std::uint64_t>(info.size());
    if (read.size > largest) return tooLarge(read.size);
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) {
        read.error = file.errorString().toStdString();
        return read;
    }
    // In pieces, never more than one byte past the limit: the file may have grown since.
    constexpr qint64 kPiece = 1 << 20;
    read.data.reserve(static_cast<std::size_t>(read.size));
    while (true) {
        const std::uint64_t room = largest - std::min<std::uint64_t>(largest, read.data.size());
        const QByteArray piece = file.read(room >= kPiece ? kPiece : static_cast<qint64>(room) + 1);
        if (file.error() != QFileDevice::NoError) {
            read.data.clear();
            read.error = file.errorString().toStdString();
            return read;
        }
        if (piece.isEmpty()) break;
        read.data.append(piece.constData(), static_cast<std::size_t>(piece.size()));
        if (read.data.size() > largest) return tooLarge(read.data.size());
    }
    read.result = FileRead::Result::Read;
    read.size = read.data.size();
    return read;
}

std::string NotReadNotice(const std::string& path, const FileRead& read)
{
    using Result = FileRead::Result;
    if (read.result == Result::Read || read.result == Result::Missing) return {};
    return "The file \"" + path + "\" could not be read (" + (read.error.empty() ? "unknown error" : read.error) + ").";
}

FileRead Read_Told_File(const std::string& path, std::uint64_t largest)
{
    FileRead read = Read_File(path, largest);
    if (const std::string notice = NotReadNotice(path, read); !notice.empty()) UserNotice::Tell(notice);
    return read;
}

}  // namespace ZZZZZ
