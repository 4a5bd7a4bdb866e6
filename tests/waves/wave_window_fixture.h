// Shared set-up of the Wave Shape window tests: a fresh editor with known waves, a new window,
// recorded messages and scripted file dialogs, and mouse strokes on the drawing canvas.
#pragma once
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QWindow>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "controls/control_test_support.h"
#include "controls/refusal_box.h"
#include "core/global_state.h"
#include "core/message_box.h"
#include "files/file_dispatcher.h"
#include "files/plain_message.h"
#include "files/unsaved_work.h"
#include "midi/midi_send.h"
#include "midi/recording_back_end.h"
#include "support/edit_buffer_testing.h"
#include "support/test_env.h"
#include "support/ui/screenshot.h"
#include "sysex/edit_buffer.h"
#include "sysex/packing.h"
#include "sysex/wave_samples.h"
#include "sysex/wave_thumbnails.h"
#include "waves/wave_window.h"

namespace WaveTest {

inline const std::string kRomWave = "Rom Wave Selected.\nSelect User Wave First!";

// A 256-byte wave shape whose bytes depend on seed (every byte value occurs across seeds).
inline Bytes Shape(int seed)
{
    Bytes w;
    for (int i = 0; i < 256; ++i) w += ByteOf((i * 37 + seed * 11 + 5) & 0xFF);
    return w;
}

// The wave dump message the synthesizer gets for a shape.
inline Bytes Dump(int number, const Bytes& shape)
{
    return FromHex("F0 01 20 01 0A") + ByteOf(number) + RUV_Zip::PackData(shape) + ByteOf(0xF7);
}

// The shape parameter change of oscillator 3 (10) or 4 (14).
inline std::string ShapeChange(int osc, int wave)
{
    return Hex(MakeBytes({0xF0, 0x01, 0x20, 0x01, 0x01, osc, wave & 15, wave >> 4, 0xF7}));
}

// The x of a point inside sample column c of the canvas.
inline int XOf(int column)
{
    return (column * 3046875 + 999999) / 1000000;
}

// The text of the notice a refused command left open, which goes with it; "" when none is.
inline std::string Refusal()
{
    auto* box = qobject_cast<QMessageBox*>(RefusalBox::Shown());
    if (!box) return {};
    const std::string text = box->text().toStdString();
    delete box;
    return text;
}

// Send on the window with its synthesizer's port closed for why: refused with the reason, nothing
// handed to the port, and the drawing of RAM-05 still marked not sent (and named at quit).
inline void ExpectRam05SendRefused(WavTab* w, const std::string& why)
{
    const std::uint64_t lost = Midi_Module::LostSends();
    w->ToolC_Action(6);
    EXPECT_EQ(Refusal(), why +
                             ": RAM-05 did not reach the synthesizer and stays marked not sent.\n"
                             "Connect the synthesizer (MIDI Setup), then send it again.");
    EXPECT_EQ(Midi_Module::LostSends(), lost);  // nothing was handed over
    EXPECT_EQ(w->UserW->text(), "RAM-05 (not sent)");
    EXPECT_EQ(UnsavedWork::Pending(), std::vector<std::string>{"unsent drawing of RAM-05"});
}
// The whole screen with that notice on it, kept for a person to look at (RV_SHOTS_DIR, under a
// display: RV_TEST_SCREEN=display).
inline void ScreenWithNotice(const std::string& name)
{
    QWidget* box = RefusalBox::Shown();
    if (!box || qEnvironmentVariableIsEmpty("RV_SHOTS_DIR")) return;
    WaitUntil([box] { return box->windowHandle() && box->windowHandle()->isExposed(); }, 5000);
    QApplication::processEvents();
    Screenshot::Screen(name);
}

// Pixel row r (0 at the top) as the pen sets it.
inline float ValueOfRow(int row)
{
    return row == 0 ? 65535.0f : static_cast<float>(364 * (180 - row));
}

}  // namespace WaveTest

class WaveWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (auto* w = WavTab::existing()) delete w;
        delete RefusalBox::Shown();
        Q_Declar::ResetAll();
        Q_Declar::QHEAD = MakeBytes({0xF0, 0x01, 0x20, 0x01});
        Q_Declar::ROVOVEZ_TYPE = 10;
        for (int n : {10, 14}) {
            Q_Declar::SP_Min[n] = 0;
            Q_Declar::SP_Max[n] = 127;
        }
        for (int w = 0; w < 128; ++w) Q_Declar::RVZ_WAV[w] = WaveTest::Shape(w);
        RUV_Wave_Module::LittleWavesAll();
        Q_Declar::PRG_PAR[0][10] = 100;  // oscillator 3 plays RAM-05
        Q_Declar::PRG_PAR[0][14] = 110;  // oscillator 4 plays RAM-15
        EditBufferTesting::Hold(0);      // the voice's program
        PlainBox::SetRecorder([this](const std::string& text) { told.push_back(text); });
        previousBox_ = ZZZZZ::InstallOpenBox([this](QObject*, const std::string& text, ZZZZZ::Answered answered) {
            asked.push_back(text);
            answer = answered;
        });
        Files_Module::SetDialogHook([this](int mode, const std::string&, const FileType&, const std::string&) {
            dialogModes.push_back(mode);
            std::optional<std::string> answer;
            if (!answers.empty()) {
                answer = answers.front();
                answers.pop_front();
            }
            return answer;
        });
    }
    void TearDown() override
    {
        delete RefusalBox::Shown();
        if (auto* w = WavTab::existing()) delete w;
        PlainBox::SetRecorder(nullptr);
        Files_Module::SetDialogHook(nullptr);
        ZZZZZ::InstallOpenBox(previousBox_);
    }
    // What is sent reaches the synthesizer (a test may choose another back end).
    DeliveringBackEnd synthesizer;

    // Opens the window on oscillator 3 (10) or 4 (14) as the flow panel does.
    WavTab* Open(int osc = 10)
    {
        WavTab::Show(osc);
        return WavTab::existing();
    }
    WaveClass* Canvas() { return WavTab::existing()->WaveC; }

    // A pen or line stroke through the given canvas points: press at the first, a drag event
    // at each of the others, release at the last.
    void Stroke(const std::vector<QPoint>& points)
    {
        ControlTest::Press(Canvas(), points.front().x(), points.front().y());
        for (std::size_t i = 1; i < points.size(); ++i) ControlTest::Drag(Canvas(), points[i].x(), points[i].y());
        ControlTest::Release(Canvas(), points.back().x(), points.back().y());
    }

    static std::string Refusal() { return WaveTest::Refusal(); }

    std::vector<std::string> SentHex() const
    {
        std::vector<std::string> out;
        for (const auto& m : sent.messages) out.push_back(Hex(m));
        return out;
    }

    SentLog sent;
    std::vector<std::string> told;
    std::vector<std::string> asked;  // questions of the editor's box, which stay open until answer runs
    ZZZZZ::Answered answer;
    std::deque<std::optional<std::string>> answers;
    std::vector<int> dialogModes;

private:
    ZZZZZ::OpenBoxHandler previousBox_;
};
