// Skin test helpers.
#include "skin_fixture.h"

#include <QDir>
#include <QFile>

#include "skin/skin_pictures.h"
#include "support/test_env.h"

FixtureResources::FixtureResources()
{
    qputenv("RV_RESOURCES_DIR", dir_.path().toLocal8Bit());
    SkinPictures::ClearCache();
}

FixtureResources::~FixtureResources()
{
    qputenv("RV_RESOURCES_DIR", TestEnv::ResourcesDir().c_str());
    SkinPictures::ClearCache();
}

void FixtureResources::Put(const std::string& name, const QImage& img)
{
    img.save(dir_.path() + "/" + QString::fromStdString(name));
}

void FixtureResources::CopyGeneratedExcept(const std::set<std::string>& except)
{
    const QDir from(QString::fromStdString(TestEnv::ResourcesDir()));
    for (const QString& name : from.entryList(QDir::Files)) {
        if (except.count(name.toStdString()) == 0) QFile::copy(from.filePath(name), dir_.path() + "/" + name);
    }
}

QImage Solid(int w, int h, const QColor& c)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(c);
    return img;
}

std::string Hex(const QColor& c)
{
    return c.name(QColor::HexRgb).toUpper().toStdString();
}

std::string ColourAt(const QImage& img, int x, int y)
{
    return Hex(img.pixelColor(x, y));
}
