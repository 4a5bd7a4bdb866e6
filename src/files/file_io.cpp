// Silent atomic writes (QSaveFile: temporary file, then rename over the old one).
#include "files/file_io.h"

#include <QSaveFile>

namespace FileIO {

bool WriteWhole(const std::string& path, const Bytes& data, std::string* error)
{
    auto fail = [&](const QString& why) {
        if (error) *error = why.toStdString();
        return false;
    };
    if (path.empty()) return fail(QStringLiteral("No file name was given."));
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

}  // namespace FileIO
