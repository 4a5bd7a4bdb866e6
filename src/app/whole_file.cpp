// Whole-file helpers: atomic whole-file write, whole-file read, native paths.
#include "app/whole_file.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include "app/user_notice.h"

namespace Migration_Module {

bool Save_File(const std::string& path, const Bytes& data)
{
    QString error;
    if (path.empty()) {
        error = "no file name was given";
    } else {
        QSaveFile file(QString::fromStdString(path));
        // Unbuffered, so that a short write (disk full, size limit) shows in
        // write()'s result: a buffered one can be committed cut short.
        if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
            file.write(data.data(), static_cast<qint64>(data.size())) == static_cast<qint64>(data.size()) &&
            file.commit())
            return true;
        error = file.errorString();
    }
    UserNotice::Tell("The file \"" + path + "\" could not be written (" + error.toStdString() + ").");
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
