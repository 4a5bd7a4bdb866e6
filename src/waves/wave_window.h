// WavTab: the "Wave Shape" window, where the 32 user wave shapes are chosen, drawn, kept as templates and sent.
#pragma once
#include <QCheckBox>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <array>

#include "controls/listbox.h"
#include "controls/painted_list_box.h"
#include "core/display_registry.h"
#include "files/loader_displays.h"
#include "sysex/program_display.h"
#include "sysex/wave_display.h"
#include "waves/wave_canvas.h"

class QActionGroup;
class QMenu;

// The window edits one wave, the current wave w: the shape parameter Q_Declar::Cur_OSC (10 for
// oscillator 3, 14 for oscillator 4) of the current voice's edit buffer. Edits change only the
// samples shown (Q_Declar::Sample); they are stored in Q_Declar::RVZ_WAV(w) when the wave is sent,
// or, marked not sent, when the canvas shows another wave; only user waves (96-127) are stored or
// sent. Which wave the canvas holds, its drawing not yet stored and the waves stored but not sent
// are the wave store's (WaveStore), which the quit asks. The window is made once and hides
// instead of closing, keeping its lists and clipboard.
class WavTab : public QMainWindow,
               public ProgramDisplay::Waves,
               public WaveDisplay::Thumbnails,
               public WaveDisplay::Canvas,
               public LoaderDisplays::WaveTemplates
{
    Q_OBJECT
public:
    // The window, made (and opened) on first use; the caller shows it.
    static WavTab* get();
    static WavTab* existing();
    // Opener of the flow panel, the program edit window and menus: edits the wave of
    // oscillator 3 (osc 10) or 4 (osc 14; any other value counts as oscillator 3).
    static void Show(int osc);
    ~WavTab() override;

    static constexpr int kWidth = 740;
    static constexpr int kHeight = 380;

    // Controls, by their names in the layout.
    QPushButton* STUC = nullptr;      // "Send To ->"
    List_BoxClass* LBGrid = nullptr;  // templates: picture, number 001...
    List_BoxClass* PFGrid = nullptr;  // waves: row n is wave n (picture, ROM-01..RAM-32, tag n)
    Listbox* WaveMenu = nullptr;      // "RESET", "INVERT", "REVERSE"
    QLabel* WaveNo = nullptr;         // beside "Wave:": the wave the canvas shows (ROM-05, RAM-05)
    QLabel* SampleNo = nullptr;
    QLabel* SampVal = nullptr;
    std::array<QLabel*, 1> Label1{};
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    std::array<QPushButton*, 7> ToolC{};  // New, Open, Save, Copy, Paste, Get, Send
    QPushButton* OscB = nullptr;
    QCheckBox* SWvCheck = nullptr;  // send every edit at once
    // The user wave chosen, "---" for a ROM wave; while the canvas holds unsent drawing, the wave
    // that drawing belongs to ("RAM-05 (not sent)"), the one Send writes; a user wave stored but
    // not yet sent is marked so too.
    QLabel* UserW = nullptr;
    QPushButton* ModeG = nullptr;  // its menu: "Pen", "Line"
    QLabel* Canvas1 = nullptr;     // hides the window
    WaveClass* WaveC = nullptr;
    QMenu* ModeMenu = nullptr;

    // The current wave w (0-127), -1 when the shape parameter holds no wave number or the current
    // voice's edit buffer holds no program (the wave its oscillator plays is not known then, and a
    // notice in front of the canvas says so).
    static int CurrentWave();
    QLabel* NotReceived = nullptr;
    // The shown samples are drawing not yet stored or sent.
    bool HasUnsentDrawing() const;

    // Window events.
    void Event_Open();
    void Event_Activate();

    // Wave list, oscillator, mode and transforms.
    bool PFGrid_CellClick(int row, int column);
    void PFGrid_Click(int row);
    bool PFGrid_HeaderPressed(int column);
    bool UserW_MouseDown();
    void OscB_Action();
    void Update_Me();
    void ModeG_Action(int row);
    void WaveMenu_Change();
    void ToolC_Action(int index);
    void STUC_Action();

    // Sending, clipboard, initial wave, request, user-wave bank.
    void Send_Update();
    void WaveDp_Upd();
    void mnuINIT_click();
    void mnuCopy_Click();
    void mnupaste_click();
    void mnuGet_click();
    void mnuLoad_click();
    void mnuSave_click();
    bool _FileLoadPresetWaveShapeBank_Action();
    bool _MidiReceiveUserWaveShapeBank_Action();
    bool _MidiTransmitUserWaveShapeBank_Action();
    bool _MidiMidiSetup_Action();
    bool _FileClose_Action();
    bool Canvas1_MouseDown();

    // Templates.
    bool LBGrid_HeaderPressed(int column);
    void LBGrid_DoubleClick();
    bool _TemplateLoadWaveShapeTemplateFile_Action();
    bool _TemplateSaveWaveShapeTemplateFile_Action();
    bool _TemplateClearTemplates_Action();

    // Displays.
    void ShowWaveName(int waveNumber) override;
    void ShowThumbnail(int wave) override;
    // A received wave shows on the canvas when it is the wave shown and the canvas holds no
    // drawing (the wave store asks before the synthesizer's wave replaces drawing).
    void ShowReceivedWave(int wave) override;
    void Display_Template() override;

    // The canvas's drawing was stored in its wave, or let go (-1), by the quit.
    void ShowCanvasKept(int wave) override;
    // The label follows the marks; a Send that did not reach the synthesizer is told.
    void ShowMarks() override;
    void ShowNotSent(int wave, const std::string& why) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    WavTab();
    void BuildControls(QWidget* panel);
    void BuildMenuBar();
    // The oscillator button's caption and the title for Q_Declar::Cur_OSC (made a ShapeParameter).
    void ShowOscillator();
    // Loads the stored current wave into the shown samples; drawing on a user wave is stored in
    // its wave first, marked not sent (WaveStore::StoreCanvasDrawing).
    void LoadCurrentWave();
    // The shown samples hold drawing not yet sent.
    void MarkUnsent();
    // The shown samples are of wave w, drawing not yet sent or not; the user-wave label follows.
    void Holds(int w, bool unsent);
    // The user-wave label: the wave of unsent drawing while there is some, else the wave named last.
    void ShowUserWave();
    // Wave w was just stored from the shown samples: its thumbnail is renewed, nothing is unsent,
    // and the canvas shows the wave the oscillator plays when that is another.
    void Stored(int w);
    // The wave list's name of wave w (ROM-01 ... RAM-32).
    std::string WaveName(int w) const;
    // The shown samples changed by an edit; sends them when auto-send is on.
    void Edited(bool autoSend);
    // The wave Send stores and sends: the one unsent drawing was made on, else the current wave.
    int WaveToSend();
    // "the wave its oscillator 3 plays is not known", for the notice and a Send refused.
    static std::string WaveNotKnown();
    // Tells why Send did nothing (or did not reach the synthesizer), without waiting.
    // The notice is titled with the command refused.
    static void Refuse(const std::string& text, const std::string& command = "Send");

    // The wave's stored samples (the one received last) become the samples shown.
    void ShowStoredWave(int wave);

    int namedWave_ = -1;  // the wave the oscillator's shape parameter was last set to, as shown
    DisplayLink<ProgramDisplay::Waves> nameLink_;
    DisplayLink<WaveDisplay::Thumbnails> thumbnailLink_;
    DisplayLink<WaveDisplay::Canvas> canvasLink_;
    DisplayLink<LoaderDisplays::WaveTemplates> templateLink_;
};
