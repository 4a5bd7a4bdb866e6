// Skin test helpers: a stand-in Resources folder of small made-up pictures, and pixel checks.
#pragma once
#include <QColor>
#include <QImage>
#include <QTemporaryDir>
#include <set>
#include <string>

// Points the Resources folder at a fresh temporary folder while it lives, so that tests can
// feed the picture builders pictures whose content shows where each piece ends up.
class FixtureResources
{
public:
    FixtureResources();
    ~FixtureResources();
    FixtureResources(const FixtureResources&) = delete;
    FixtureResources& operator=(const FixtureResources&) = delete;

    // Writes a picture file (format by extension) into the stand-in folder.
    void Put(const std::string& name, const QImage& img);
    // Copies every file of the generated Resources folder but the ones named.
    void CopyGeneratedExcept(const std::set<std::string>& except);

private:
    QTemporaryDir dir_;
};

// A picture of one colour.
QImage Solid(int w, int h, const QColor& c);
// Opaque colour of a pixel, for readable comparisons.
std::string ColourAt(const QImage& img, int x, int y);
std::string Hex(const QColor& c);
