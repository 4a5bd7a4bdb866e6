// AppFolders: resolution of the settings, preferences and resources folders.
#include "core/app_folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace AppFolders {
namespace {

std::string FromEnv(const char* name)
{
    const QByteArray v = qgetenv(name);
    return v.isEmpty() ? std::string() : QDir::cleanPath(QString::fromLocal8Bit(v)).toStdString();
}

QString ExecutableDir()
{
    if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
    return QDir::currentPath();
}

bool IsWritableDir(const QString& dir)
{
    // A real write test: permission bits lie on some file systems.
    QTemporaryFile probe(dir + "/.rv_write_probe_XXXXXX");
    return probe.open();
}

std::string Ensure(const QString& dir)
{
    QDir().mkpath(dir);
    return QDir::toNativeSeparators(dir).toStdString();
}

}  // namespace

std::string SettingsFolder()
{
    if (auto env = FromEnv("RV_SETTINGS_DIR"); !env.empty()) return Ensure(QString::fromStdString(env));
    static const std::string resolved = [] {
        const QString exe = ExecutableDir();
        if (IsWritableDir(exe)) return QDir::toNativeSeparators(exe).toStdString();
        const QString user =
            QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/Rovovez Pelvarin/Settings";
        return Ensure(user);
    }();
    return resolved;
}

std::string PreferencesFolder()
{
    if (auto env = FromEnv("RV_PREFS_DIR"); !env.empty()) return Ensure(QString::fromStdString(env));
    return Ensure(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}

std::string ProgramPreferencesFolder()
{
    return Ensure(QString::fromStdString(PreferencesFolder()) + "/Rovovez Pelvarin");
}

std::string ResourcesFolder()
{
    if (auto env = FromEnv("RV_RESOURCES_DIR"); !env.empty()) return env;
    const QString exe = ExecutableDir();
    for (const QString& candidate : {exe + "/../Resources", exe + "/../share/rovovez-pelvarin/Resources"}) {
        if (QFileInfo(candidate).isDir()) return QDir::toNativeSeparators(QDir::cleanPath(candidate)).toStdString();
    }
    return QDir::toNativeSeparators(QDir::cleanPath(exe + "/../Resources")).toStdString();
}

std::string Join(const std::string& folder, const std::string& name)
{
    if (folder.empty()) return name;
    const char last = folder.back();
    if (last == '/' || last == '\\') return folder + name;
    return folder + QDir::separator().toLatin1() + name;
}

}  // namespace AppFolders
