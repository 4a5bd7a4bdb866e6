// The user waves' "not sent" marks in the Wave Shape window: drawing stays with the wave it was
// made on when the canvas shows another, a Send takes the mark away only once its dump has left,
// and the marks come back with the working set at the next start.
#include <QFile>
#include <QScrollBar>
#include <algorithm>
#include <chrono>

#include "app/startup_data.h"
#include "files/unsaved_work.h"
#include "files/working_set.h"
#include "midi/backends/midi_osx_backend.h"
#include "midi/recording_back_end.h"
#include "support/edit_buffer_testing.h"
#include "support/ui/screenshot.h"
#include "sysex/dispatcher.h"
#include "sysex/receive_chain.h"
#include "sysex/wave_store.h"
#include "wave_window_fixture.h"

namespace {

using Captions = std::vector<std::string>;
using WaveTest::Shape;
using WaveTest::ShapeChange;
using WaveTest::XOf;

class WaveMarksTest : public WaveWindowTest
{
protected:
    void SetUp() override
    {
        WaveWindowTest::SetUp();
        w = Open();
    }
    // A stroke on the canvas that changes whatever wave it shows; returns the samples drawn.
    Bytes Draw(int row = 0)
    {
        Stroke({{XOf(0), row}, {XOf(127), 180 - row}});
        return RUV_Wave_Module::Get_Samples();
    }
    static QImage Thumbnail(const Bytes& wave) { return RUV_Wave_Module::Thumbnail(RUV_Wave_Module::Decode(wave)); }
    WavTab* w = nullptr;
};

// Clicking another wave keeps the drawing in the wave it was made on, marked, and the quit names
// every one of them; coming back shows it, still not sent.
TEST_F(WaveMarksTest, DrawingStaysWithItsWaveWhenTheCanvasShowsAnother)
{
    w->PFGrid_CellClick(120, 1);  // RAM-25
    const Bytes onRam25 = Draw();
    ASSERT_NE(onRam25, Shape(120));
    w->PFGrid_CellClick(121, 1);  // RAM-26
    EXPECT_EQ(RUV_Wave_Module::Get_Samples(), Shape(121));
    EXPECT_EQ(w->UserW->text(), "RAM-26");
    EXPECT_EQ(Q_Declar::RVZ_WAV[120], onRam25);
    EXPECT_EQ(w->PFGrid->RowPicture(120), Thumbnail(onRam25));
    EXPECT_EQ(UnsavedWork::Pending(), Captions{"unsent drawing of RAM-25"});

    const Bytes onRam26 = Draw(40);
    EXPECT_EQ(UnsavedWork::Pending(), (Captions{"unsent drawing of RAM-25", "unsent drawing of RAM-26"}));
    w->PFGrid_CellClick(120, 1);
    EXPECT_EQ(RUV_Wave_Module::Get_Samples(), onRam25);
    EXPECT_FALSE(w->HasUnsentDrawing());
    EXPECT_EQ(w->UserW->text(), "RAM-25 (not sent)");
    EXPECT_EQ(w->WaveNo->text(), "RAM-25");
    EXPECT_EQ(Q_Declar::RVZ_WAV[121], onRam26);
    EXPECT_EQ(UnsavedWork::Pending(), (Captions{"unsent drawing of RAM-25", "unsent drawing of RAM-26"}));
    Screenshot::Take(w, "wave_marks_back_on_ram25");
    // Nothing went to the synthesizer but the clicks' shape changes.
    EXPECT_EQ(SentHex(), (std::vector<std::string>{ShapeChange(10, 120), ShapeChange(10, 121), ShapeChange(10, 120)}));

    // The oscillator toggled: the drawing stays with RAM-25 too.
    const Bytes again = Draw(70);
    w->OscB_Action();
    EXPECT_EQ(RUV_Wave_Module::Get_Samples(), Shape(110));
    EXPECT_EQ(Q_Declar::RVZ_WAV[120], again);
    EXPECT_TRUE(WaveStore::NotSent(120));
}

// A port that holds what it is handed, and its fate, until the test tells it (as a JACK port does
// until its cycle).
class HoldingPort : public OutputPort
{
public:
    void Send(const Bytes&, Clock::time_point, Receipts::Ticket ticket) override { tickets.push_back(ticket); }
    void Write(const Bytes&) override {}
    void Close() override {}
    bool KeepsTime() const override { return true; }
    std::vector<Receipts::Ticket> tickets;
};

// A Send hands the dump over at once; its mark goes only once the dump's receipt says it left. One
// refused (the synthesizer's port closed) or one lost before it left (its port gone meanwhile)
// keeps the mark and says why.
TEST_F(WaveMarksTest, TheMarkGoesOnlyOnceTheDumpHasLeft)
{
    RecordingBackEnd backEnd;
    const UsingBackEnd inUse(backEnd);
    const auto port = std::make_shared<HoldingPort>();
    backEnd.timedOutput = port;
    const std::string gone = "The synthesizer's port :SimSynthIn:synth-in has gone away";
    const std::string notSent = gone +
                                ": RAM-05 did not reach the synthesizer and stays marked not sent.\n"
                                "Connect the synthesizer (MIDI Setup), then send it again.";
    const struct {
        const char* what;
        std::string closedAtSend;  // Midi_Module::SynthPortClosed() as Send is pressed
        std::string closedAfter;   // and from right after it
        bool leaves;
        std::string told;
    } cases[] = {
        {"the port closed", gone, gone, false, notSent},
        {"the port gone right after the dump was handed over", "", gone, false, notSent},
        {"the port open", "", "", true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        w->Update_Me();
        const Bytes drawn = Draw();
        backEnd.calls.clear();
        port->tickets.clear();
        backEnd.synthPortClosed = c.closedAtSend;
        w->Send_Update();
        backEnd.synthPortClosed = c.closedAfter;
        const std::string dump = "sysex " + Hex(WaveTest::Dump(100, drawn)) + " copy";
        EXPECT_EQ(std::count(backEnd.calls.begin(), backEnd.calls.end(), dump), c.closedAtSend.empty() ? 1 : 0);
        // Handed over is not left: the mark stands until the dump's receipt is in.
        EXPECT_EQ(w->UserW->text(), "RAM-05 (not sent)");
        EXPECT_EQ(UnsavedWork::Pending(), Captions{"unsent drawing of RAM-05"});
        if (c.closedAtSend.empty()) {
            // The dump, then the oscillator's shape parameter once more.
            ASSERT_EQ(port->tickets.size(), 2u);
            if (c.leaves)
                Receipts::Left(port->tickets[0], Receipts::Clock::now());
            else
                Receipts::Lost(port->tickets[0]);
        }
        if (&c == &cases[0]) WaveTest::ScreenWithNotice("wave_send_refused_port_closed");
        EXPECT_EQ(Refusal(), c.told);
        EXPECT_EQ(w->UserW->text(), c.leaves ? "RAM-05" : "RAM-05 (not sent)");
        EXPECT_EQ(UnsavedWork::Pending(), c.leaves ? Captions{} : Captions{"unsent drawing of RAM-05"});
        EXPECT_EQ(Q_Declar::RVZ_WAV[100], c.closedAtSend.empty() ? drawn : Shape(100));
        WaveStore::Clear();
        Q_Declar::RVZ_WAV[100] = Shape(100);
    }

    // Drawing stored again before the dump left is newer than the dump: its mark stays. (RAM-06's
    // dump leaves after RAM-05's.)
    backEnd.synthPortClosed = "";
    port->tickets.clear();
    w->Update_Me();
    Draw();
    w->Send_Update();
    const Bytes newer = Draw(60);
    w->PFGrid_CellClick(101, 1);
    Draw(20);
    w->Send_Update();
    for (const Receipts::Ticket ticket : port->tickets) Receipts::Left(ticket, Receipts::Clock::now());
    EXPECT_FALSE(WaveStore::NotSent(101));
    EXPECT_EQ(Q_Declar::RVZ_WAV[100], newer);
    EXPECT_TRUE(WaveStore::NotSent(100));
    EXPECT_EQ(Refusal(), "");
}

// Get asks for the wave the canvas shows, and its dump replaces the drawing without a question. A
// request that never left asked the synthesizer nothing, whether it was lost as it was handed over
// or in the port before it left: a dump of that wave arriving afterwards (sent from its panel) is
// unasked, and asks before it replaces the drawing. So is one that comes once no answer to the
// request could still come.
TEST_F(WaveMarksTest, ADumpAfterAGetThatNeverLeftIsUnaskedAndAsksBeforeReplacingTheDrawing)
{
    RecordingBackEnd backEnd;
    const UsingBackEnd inUse(backEnd);
    const auto port = std::make_shared<HoldingPort>();
    backEnd.timedOutput = port;
    Bytes flat;
    for (int k = 0; k < 128; ++k) flat += FromHex("00 00");
    enum class Fate { Left, LostAtHandover, LostInThePort };
    const struct {
        const char* what;
        Fate fate;
        bool late;  // the dump comes once no answer to the request could still come
        bool asked;
    } cases[] = {
        {"the request left", Fate::Left, false, true},
        {"the request was lost as it was handed over", Fate::LostAtHandover, false, false},
        {"the request was lost in the port", Fate::LostInThePort, false, false},
        {"the request left, the dump came once no answer could", Fate::Left, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WaveStore::Clear();
        Q_Declar::RVZ_WAV[100] = Shape(100);
        w->Update_Me();
        const Bytes drawn = Draw();
        port->tickets.clear();
        const int loss = MidiTap::AddListener([&](const Bytes&, bool) {
            if (c.fate == Fate::LostAtHandover) Receipts::Lost(Receipts::LastIssued());
        });
        w->ToolC_Action(5);  // Get
        MidiTap::RemoveListener(loss);
        ASSERT_EQ(port->tickets.size(), 1u);
        if (c.fate == Fate::Left) Receipts::Left(port->tickets[0], Receipts::Clock::now());
        if (c.fate == Fate::LostInThePort) Receipts::Lost(port->tickets[0]);
        if (c.late) ReceiveChain::PassTimeForTests(ReceiveChain::AnswerBound() + std::chrono::milliseconds(1));
        asked.clear();
        RUV_Midi_Module::MidiExclRec(WaveTest::Dump(100, flat));
        EXPECT_EQ(asked, c.asked ? Captions{}
                                 : Captions{"RAM-05 has arrived from the synthesizer. Show it instead of your unsent "
                                            "drawing?"});
        EXPECT_EQ(RUV_Wave_Module::Get_Samples(), c.asked ? flat : drawn);
        EXPECT_EQ(w->HasUnsentDrawing(), !c.asked);
        if (!c.asked) answer(2);  // NO: the drawing stays
        EXPECT_EQ(RUV_Wave_Module::Get_Samples(), c.asked ? flat : drawn);
    }
}

// "Save and Quit" keeps the drawing in its wave; the next start shows that wave's thumbnail, names it
// not sent and asks about it at the quit, until a Send that left. Marks of a working set that is
// not read (the factory data in its place) mark nothing.
TEST_F(WaveMarksTest, TheMarksComeBackWithTheWorkingSetAtTheNextStart)
{
    auto restart = [this] {
        delete w;
        for (int n = 0; n < 128; ++n) {
            Q_Declar::RVZ_WAV[n].clear();
            Q_Declar::WSPIC[n] = QImage();
        }
        WaveStore::Clear();
        // As the splash's second tick: the ROM waves, the working set (or the factory data), the
        // thumbnails.
        for (int n = 0; n < 96; ++n) Q_Declar::RVZ_WAV[n] = Shape(n);
        StartupData::LoadBanks(10);
        RUV_Wave_Module::LittleWavesAll();
        Q_Declar::PRG_PAR[0][10] = 100;
        EditBufferTesting::Hold(0);
        w = Open();
    };
    TestEnv::ClearFolders();
    w->PFGrid_CellClick(120, 1);
    const Bytes drawn = Draw();
    ASSERT_TRUE(UnsavedWork::SaveAll());
    ASSERT_TRUE(Save_Module::Save_Rovovez_Set());

    restart();
    EXPECT_EQ(Q_Declar::RVZ_WAV[120], drawn);
    EXPECT_EQ(w->PFGrid->RowPicture(120), Thumbnail(drawn));
    EXPECT_EQ(UnsavedWork::Pending(), Captions{"unsent drawing of RAM-25"});
    w->PFGrid_CellClick(120, 1);
    EXPECT_EQ(w->UserW->text(), "RAM-25 (not sent)");
    EXPECT_EQ(RUV_Wave_Module::Get_Samples(), drawn);
    w->PFGrid->verticalScrollBar()->setValue(108);
    Screenshot::Take(w, "wave_marks_after_restart");

    // The working set written again unchanged keeps its marks.
    ASSERT_TRUE(Save_Module::Save_Rovovez_Set());
    restart();
    EXPECT_EQ(UnsavedWork::Pending(), Captions{"unsent drawing of RAM-25"});

    // The working set taken away, the start loads the factory data: nothing is marked. Put back
    // after a quit on the factory data, it finds that quit's marks beside it, not its own.
    const Bytes kept = TestEnv::ReadFile(Save_Module::Rovovez_Set_Path());
    ASSERT_TRUE(QFile::remove(QString::fromStdString(Save_Module::Rovovez_Set_Path())));
    restart();
    EXPECT_NE(Q_Declar::RVZ_WAV[120], drawn);
    EXPECT_EQ(UnsavedWork::Pending(), Captions{});
    ASSERT_TRUE(Save_Module::Save_Rovovez_Set());
    TestEnv::WriteFile(Save_Module::Rovovez_Set_Path(), kept);
    restart();
    EXPECT_EQ(Q_Declar::RVZ_WAV[120], drawn);
    EXPECT_EQ(UnsavedWork::Pending(), Captions{});
    EXPECT_EQ(w->PFGrid->RowPicture(120), Thumbnail(drawn));

    // Sent (and left), the mark is gone for good.
    w->PFGrid_CellClick(120, 1);
    const Bytes more = Draw(50);
    w->Send_Update();
    ASSERT_TRUE(WaitUntil([] { return !WaveStore::NotSent(120); }));
    ASSERT_TRUE(Save_Module::Save_Rovovez_Set());
    restart();
    EXPECT_EQ(Q_Declar::RVZ_WAV[120], more);
    EXPECT_EQ(UnsavedWork::Pending(), Captions{});
}

}  // namespace
