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

Bytes Open_File(const std::string& path)
{
    return Read_File(path).data;
}

FileRead Read_File(const std::string& path)
{
    FileRead read;
    const QString name = QString::fromStdString(path);
    if (path.empty() || !QFileInfo::exists(name)) return read;
    read.result = FileRead::Result::Failed;
    if (QFileInfo(name).isDir()) {
        read.error = "it is a folder";
        return read;
    }
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) {
        read.error = file.errorString().toStdString();
        return read;
    }
    const QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        read.error = file.errorString().toStdString();
        return read;
    }
    read.result = FileRead::Result::Read;
    read.data.assign(content.constData(), static_cast<std::size_t>(content.size()));
    return read;
}

}  // namespace ZZZZZ
