// The generated skin pictures: every picture the editor loads exists and has the size its users rely on.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "support/test_env.h"

namespace {

// What the drawing code relies on, picture by picture: inclusive bounds of width and height.
struct Need {
    std::string file;
    int minW, maxW, minH, maxH;
};

Need Exactly(const std::string& f, int w, int h)
{
    return {f, w, w, h, h};
}
Need AtLeast(const std::string& f, int w, int h)
{
    return {f, w, 100000, h, 100000};
}
Need AtMost(const std::string& f, int w, int h)
{
    return {f, 1, w, 1, h};
}

std::vector<Need> Needs()
{
    std::vector<Need> n = {
        AtLeast("sknbMask.bmp", 51, 51),
        AtLeast("sKnobAMask.bmp", 52, 57),  // columns 0-51, rows 6-56 are drawn
        // The envelope plate lies under a 200 x 58 graph from (10, 10) and inside the envelope-3
        // plate (767 + w <= 1000).
        {"EnvBk.bmp", 210, 233, 68, 137},
        // Slider pieces: tracks 18 thick, end pieces 69 long, left/top pieces longer than any slider.
        {"slidHL.bmp", 157, 100000, 18, 18},
        Exactly("slidHR.bmp", 69, 18),
        {"slidHX.bmp", 1, 40, 18, 18},
        {"slidVT.bmp", 18, 18, 145, 100000},
        Exactly("slidVB.bmp", 18, 69),
        {"slidVX.bmp", 17, 18, 1, 40},
        AtMost("SmallArr.png", 13, 12),
        AtMost("LedOvR0.png", 25, 14),
        AtMost("LedOvR1.png", 25, 14),
        AtMost("VLedsm2.png", 200, 200),
        Exactly("LCD.bmp", 184, 25),
        AtLeast("MoLCD.bmp", 240, 22),
        {"SlidHKL.png", 20, 20, 1, 18},
        {"SlidHKR.png", 20, 20, 1, 18},
        {"SlidHKC.bmp", 20, 20, 1, 18},
        {"SlidHKX.bmp", 44, 44, 1, 17},
        {"SliderVBlue.bmp", 18, 19, 90, 90},
        {"ThumbBlue.bmp", 1, 14, 11, 60},  // grip 10 below its top
        Exactly("barrright.bmp", 28, 14),
        Exactly("barrrightdn.bmp", 28, 14),
        Exactly("barrLeft.bmp", 28, 14),
        Exactly("barrleftdn.bmp", 28, 14),
        Exactly("Arrowleft.png", 28, 31),
        Exactly("Arrowright.png", 28, 31),
        {"LED_Ch0.bmp", 1, 23, 12, 12},
        {"LED_Ch1.bmp", 1, 23, 12, 12},
        {"OctaveSM127.bmp", 1, 100000, 1, 40},
        Exactly("IledR01.bmp", 20, 11),
        Exactly("IledR11.bmp", 20, 11),
        Exactly("IledR21.bmp", 20, 11),
        Exactly("Seq_Res_But.png", 17, 14),
        Exactly("Seq_ResDn_But.png", 17, 14),
        Exactly("rovovezsmallpic.bmp", 100, 36),
        Exactly("CLOSEIM.png", 17, 17),
        AtMost("ArrowRedLeft.png", 28, 12),
        AtMost("libarr.png", 12, 12),
        AtMost("SendPh_up.png", 51, 18),
        AtMost("BlueArr.png", 8, 10),
        // Piano keys: white keys on an 18-pixel pitch, black keys 11 wide in a 63-row band, none
        // taller than the 94-pixel keyboard.
        {"key_Su.bmp", 11, 11, 63, 63},
        {"key_Sd.bmp", 11, 11, 63, 63},
    };
    // Plate pieces sit on a fixed grid.
    for (const char* piece : {"SkinALT.bmp", "SkinART.bmp", "SkinALB.bmp", "SkinARB.bmp", "SkinALM.bmp", "SkinARM.bmp",
                              "SkinAmLT.bmp", "SkinAmRT.bmp", "SkinAmLB.bmp", "SkinAmRB.bmp"}) {
        n.push_back(Exactly(piece, 20, 20));
    }
    for (const char* strip : {"SkinAmMT.bmp", "SkinAmMB.bmp", "SkinAm.bmp"}) n.push_back(Exactly(strip, 60, 90));
    // Joints sit on line ends and plate edges.
    for (const char* joint : {"OvalE.bmp", "OvalDn.bmp", "OvalUp.bmp", "ArrDn.bmp", "ArrUp.bmp", "ArrRight.bmp",
                              "OvalArrRight.bmp", "OvalArrRightE.bmp"}) {
        n.push_back(AtMost(joint, 20, 20));
    }
    for (int k = 0; k <= 56; ++k) n.push_back(AtLeast("sknb" + std::to_string(k) + ".bmp", 51, 51));
    for (const char* note : {"C", "D", "E", "F", "G", "A", "B"}) {
        for (const char* state : {"u", "d"}) n.push_back({std::string("key_") + note + state + ".png", 18, 18, 64, 94});
    }
    // Icons of the tool bar (50 x 35 buttons with a caption) and of the wave window (80 x 20 buttons).
    for (const char* icon :
         {"Prog.png", "Mix.png", "writeYe.png", "writeBlue.png", "GLOB.png", "MIDI.png", "PIANO.png", "Open.png",
          "Save.png", "RECEIVE.png", "SEND.png", "NEW.png", "Copy.png", "Paste.png", "ToComp.png", "DUMP.png"}) {
        n.push_back(AtMost(icon, 20, 20));
    }
    return n;
}

QString InResources(const std::string& name)
{
    return QString::fromStdString(TestEnv::ResourcesDir() + "/" + name);
}
}  // namespace

TEST(SkinResources, EveryPictureExistsWithTheSizeItsUsersRelyOn)
{
    for (const Need& need : Needs()) {
        SCOPED_TRACE(need.file);
        const QImage img(InResources(need.file));
        ASSERT_FALSE(img.isNull()) << "missing or unreadable";
        EXPECT_GE(img.width(), need.minW);
        EXPECT_LE(img.width(), need.maxW);
        EXPECT_GE(img.height(), need.minH);
        EXPECT_LE(img.height(), need.maxH);
    }
}

TEST(SkinResources, BmpPicturesAreOpaqueAndMasksAreGrey)
{
    for (const Need& need : Needs()) {
        if (!need.file.ends_with(".bmp")) continue;
        SCOPED_TRACE(need.file);
        const QImage img(InResources(need.file));
        EXPECT_FALSE(img.hasAlphaChannel());
        static const std::vector<std::string> masks = {"sknbMask.bmp", "SkinAmLT.bmp", "SkinAmRT.bmp", "SkinAmLB.bmp",
                                                       "SkinAmRB.bmp"};
        if (std::find(masks.begin(), masks.end(), need.file) != masks.end()) {
            for (int y = 0; y < img.height(); ++y) {
                for (int x = 0; x < img.width(); ++x) {
                    const QRgb p = img.pixel(x, y);
                    ASSERT_TRUE(qRed(p) == qGreen(p) && qGreen(p) == qBlue(p)) << x << "," << y;
                }
            }
        }
    }
}

TEST(SkinResources, EveryFileTheGeneratorListsIsInTheResourcesFolder)
{
    QProcess gen;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("ASAN_OPTIONS", "detect_leaks=0");
    gen.setProcessEnvironment(env);
    gen.start(RV_TEST_TOOLS_DIR "/rv_resgen", {QString::fromStdString(TestEnv::ResourcesDir()), "--list"});
    ASSERT_TRUE(gen.waitForFinished(60000));
    ASSERT_EQ(gen.exitCode(), 0);
    const QStringList lines = QString::fromUtf8(gen.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    ASSERT_FALSE(lines.isEmpty());
    std::set<std::string> listed;
    for (const QString& line : lines) {
        const std::string name = line.section('\t', 0, 0).toStdString();
        EXPECT_TRUE(QFile::exists(InResources(name))) << name;
        listed.insert(name);
    }
    for (const Need& need : Needs()) EXPECT_EQ(listed.count(need.file), 1u) << need.file << " is not generated";
}

// The large knob strip: a 4,096-byte header, then picture data of at most 513,292 bytes that the
// platform decoder reads, holding 57 knob positions of 200 x 200 from x 180 on.
TEST(SkinResources, LargeKnobStripFitsItsFileLayout)
{
    QFile f(InResources("phknpack"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray all = f.readAll();
    ASSERT_GT(all.size(), 4096);
    const QByteArray data = all.mid(4096, 513292);
    EXPECT_EQ(data.size(), all.size() - 4096) << "picture data beyond the 513,292 bytes read";
    QImage strip;
    ASSERT_TRUE(strip.loadFromData(data));
    EXPECT_GE(strip.width(), 11580);
    EXPECT_GE(strip.height(), 200);

    // Every position holds an opaque knob where the flow panel centres a 51-pixel slot
    // (slot centre 25.5 is 26.5 / 62 of the 200-pixel cell), with see-through corners.
    const int cx = static_cast<int>(26.5 * 200 / 62), cy = static_cast<int>(20.5 * 200 / 62);
    for (int k = 0; k <= 56; ++k) {
        SCOPED_TRACE(k);
        const int left = 180 + 200 * k;
        EXPECT_EQ(qAlpha(strip.pixel(left + cx, cy)), 255);
        EXPECT_EQ(qAlpha(strip.pixel(left + 2, 197)), 0);
        EXPECT_EQ(qAlpha(strip.pixel(left + 197, 2)), 0);
    }
    for (int x = 0; x < 180; x += 7) EXPECT_EQ(qAlpha(strip.pixel(x, 100)), 0);
    // Neighbouring positions differ: the pointer turns.
    EXPECT_NE(strip.copy(180, 0, 200, 200), strip.copy(380, 0, 200, 200));
}
