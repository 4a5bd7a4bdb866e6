// StandInResources: a temporary Resources folder of made-up pictures for the life of the object.
#pragma once
#include <QByteArray>
#include <QImage>
#include <QTemporaryDir>
#include <set>
#include <string>

// Points the Resources folder at a fresh temporary folder, so that tests can feed the
// picture users pictures whose content shows where each piece ends up; the folder
// before it is restored at the end. The picture cache is emptied on every change.
class StandInResources
{
public:
    StandInResources();
    ~StandInResources();
    StandInResources(const StandInResources&) = delete;
    StandInResources& operator=(const StandInResources&) = delete;

    // Writes a picture (format by the name's extension), replacing any of that name.
    void Put(const std::string& name, const QImage& img);
    // Removes a picture (to see how its user copes without it).
    void Remove(const std::string& name);
    // Copies every file of the generated Resources folder but the ones named.
    void CopyGeneratedExcept(const std::set<std::string>& except);

private:
    QTemporaryDir dir_;
    QByteArray saved_;
};
