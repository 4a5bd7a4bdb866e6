// rv_resgen: writes every registered resource into the Resources folder.
// Usage: rv_resgen <output folder> [--list]
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>
#include <map>

#include "resgen.h"

namespace ResGen {
namespace {
std::map<std::string, Resource>& Table()
{
    static std::map<std::string, Resource> table;
    return table;
}
}  // namespace

void Register(Resource resource)
{
    auto name = resource.fileName;
    if (!Table().emplace(name, std::move(resource)).second) {
        std::fprintf(stderr, "rv_resgen: %s registered twice\n", name.c_str());
        std::exit(2);
    }
}
}  // namespace ResGen

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);  // fonts and painting for the pictures
    if (argc < 2) {
        std::fprintf(stderr, "usage: rv_resgen <output folder> [--list]\n");
        return 2;
    }
    const bool listOnly = argc > 2 && std::string(argv[2]) == "--list";
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);
    for (auto& [name, res] : ResGen::Table()) {
        if (listOnly) {
            std::printf("%s\t%s\n", name.c_str(), res.recipe.c_str());
            continue;
        }
        const QByteArray content = res.make();
        const QString path = out + "/" + QString::fromStdString(name);
        QFile existing(path);
        if (existing.open(QIODevice::ReadOnly) && existing.readAll() == content) continue;
        existing.close();
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size()) {
            std::fprintf(stderr, "rv_resgen: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
