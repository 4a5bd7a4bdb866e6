// Whole-file helpers: atomic whole-file write, whole-file read, native paths.
#include "core/whole_file.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include "core/user_notice.h"

namespace Migration_Module {

bool Write_File(const std::string& path, const Bytes& data, std::string* error)
{
    auto fail = [&](const QString& why) {
        if (error) *error = why.toStdString();
        return false;
    };
    if (path.empty()) return fail(QStringLiteral("no file name was given"));
    QSaveFile file(QString::fromStdString(path));
    // Unbuffered, so that a short write (disk full, size limit) shows in
    // write()'s result: a buffered one can be committed cut short.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return fail(file.errorString());
    if (file.write(data.data(), static_cast<qint64>(data.size())) != static_cast<qint64>(data.size())) {
        const QString why = file.errorString();
        file.cancelWriting();
        return fail(why);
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
    if (path.empty()) return {};
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray content = file.readAll();
    return Bytes(content.constData(), static_cast<std::size_t>(content.size()));
}

}  // namespace ZZZZZ
