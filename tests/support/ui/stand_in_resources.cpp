// StandInResources: a temporary Resources folder for picture tests.
#include "support/ui/stand_in_resources.h"

#include <QDir>
#include <QFile>

#include "skin/skin_pictures.h"
#include "support/test_env.h"

StandInResources::StandInResources() : saved_(qgetenv("RV_RESOURCES_DIR"))
{
    qputenv("RV_RESOURCES_DIR", dir_.path().toLocal8Bit());
    SkinPictures::ClearCache();
}

StandInResources::~StandInResources()
{
    qputenv("RV_RESOURCES_DIR", saved_);
    SkinPictures::ClearCache();
}

void StandInResources::Put(const std::string& name, const QImage& img)
{
    img.save(dir_.path() + "/" + QString::fromStdString(name));
    SkinPictures::ClearCache();
}

void StandInResources::Remove(const std::string& name)
{
    QDir(dir_.path()).remove(QString::fromStdString(name));
    SkinPictures::ClearCache();
}

void StandInResources::CopyGeneratedExcept(const std::set<std::string>& except)
{
    const QDir from(QString::fromStdString(TestEnv::ResourcesDir()));
    for (const QString& name : from.entryList(QDir::Files)) {
        if (except.count(name.toStdString()) == 0) QFile::copy(from.filePath(name), dir_.path() + "/" + name);
    }
    SkinPictures::ClearCache();
}
