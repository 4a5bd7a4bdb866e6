// Test helpers.
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <cstdio>
#include <sstream>

#include "core/test_reset.h"
#include "midi/midi_send.h"

namespace TestEnv {
namespace {
std::string settings, prefs;
}

void InitFolders(const std::string& root)
{
    settings = root + "/settings";
    prefs = root + "/prefs";
    QDir().mkpath(QString::fromStdString(settings));
    QDir().mkpath(QString::fromStdString(prefs));
    qputenv("RV_SETTINGS_DIR", settings.c_str());
    qputenv("RV_PREFS_DIR", prefs.c_str());
    qputenv("RV_RESOURCES_DIR", RV_TEST_RESOURCES_DIR);
}

void ClearFolders()
{
    for (const auto& d : {settings, prefs}) {
        QDir dir(QString::fromStdString(d));
        dir.removeRecursively();
        QDir().mkpath(QString::fromStdString(d));
    }
}

void ResetBeforeEachTest()
{
    class Reset : public ::testing::EmptyTestEventListener
    {
        void OnTestStart(const ::testing::TestInfo&) override { TestReset::ResetAll(); }
    };
    ::testing::UnitTest::GetInstance()->listeners().Append(new Reset);
}

std::string SettingsDir()
{
    return settings;
}
std::string PrefsDir()
{
    return prefs;
}
std::string ResourcesDir()
{
    return RV_TEST_RESOURCES_DIR;
}

std::string WriteFile(const std::string& path, const Bytes& content)
{
    QDir().mkpath(QFileInfo(QString::fromStdString(path)).absolutePath());
    QFile f(QString::fromStdString(path));
    if (f.open(QIODevice::WriteOnly)) f.write(content.data(), static_cast<qint64>(content.size()));
    return path;
}

Bytes ReadFile(const std::string& path)
{
    QFile f(QString::fromStdString(path));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll().toStdString();
}
}  // namespace TestEnv

SentLog::SentLog()
{
    id_ = MidiTap::AddListener([this](const Bytes& m, bool copy) {
        messages.push_back(m);
        copies.push_back(copy);
    });
}

SentLog::~SentLog()
{
    MidiTap::RemoveListener(id_);
}

bool WaitUntil(const std::function<bool()>& condition, int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > ms) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}

std::string Quoted(const std::string& text)
{
    std::string quoted(1, '"');
    quoted += text;
    quoted += '"';
    return quoted;
}

std::string Hex(const Bytes& b)
{
    std::string out;
    char buf[4];
    for (std::size_t i = 0; i < b.size(); ++i) {
        std::snprintf(buf, sizeof buf, "%02X", U8(b, i));
        if (i) out += ' ';
        out += buf;
    }
    return out;
}

Bytes FromHex(const std::string& text)
{
    Bytes out;
    std::istringstream in(text);
    std::string tok;
    while (in >> tok) out += ByteOf(std::stoi(tok, nullptr, 16));
    return out;
}
