// PRGS: the "Program Edit" window of one voice, and the list of them (ModPop::PrgWin).
#pragma once
#include <QMainWindow>
#include <array>
#include <functional>
#include <string>

#include "core/display_registry.h"
#include "sysex/program_display.h"

class Paramflow;
class PRKBarCon;
class PrgBar;
class ButtonArr;
class ButtonClass;
class QLabel;

// One window per voice (one with model code 10, four with 11), created hidden at start-up
// and never destroyed before the program quits: closing hides it. It hosts the flow panel,
// the top bar and the menu bar; activating it makes its voice the current voice. Every command
// of its menu bar and top bar acts on the window's own voice, also when the synthesizer selected
// another one meanwhile: it names the voice to that voice's edit buffer (which, in combo mode,
// selects the voice on the synthesizer before what goes to the synthesizer's edit buffer), or,
// opening a window that shows the current voice, makes it current. An edit made on its panel,
// in the panel's menus or in the zoom window the panel fills makes the window's voice current
// first, selected on the synthesizer in combo mode. While the voice's edit buffer holds no
// program (none received or loaded), a notice in front of the panel says so. Its own
// code sends nothing but that selection before an edit: the panel, the top bar, the commands it
// calls and the voice's edit buffer do.
class PRGS : public QMainWindow, public ProgramDisplay::Voice
{
    Q_OBJECT
public:
    explicit PRGS(QWidget* parent = nullptr);

    // Content sizes (the menu bar, where it sits in the window, comes on top).
    static constexpr int kWidth = 1646;
    static constexpr int kHeight = 700;

    int cc_x = 0;   // the voice this window edits
    int FTW = 100;  // zoom of the flow panel in percent; 0 fits the panel to the window's width

    PRKBarCon* PRKBar = nullptr;
    ButtonArr* ButtonArr1 = nullptr;  // puts the panel's right or left end in view
    ButtonClass* BF = nullptr;        // opens the zoom window on a section chosen from a menu
    Paramflow* PRKC = nullptr;
    PrgBar* Bar = nullptr;
    QLabel* NotReceived = nullptr;  // in front of the panel while the voice holds no program

    // A non-empty slot text becomes the slot label, a non-empty name the voice's program
    // name; the name label shows name in every case (an empty name blanks it). While the voice's
    // edit buffer holds no program the header shows neither: they belong to no program shown.
    void SetName(const std::string& slot, const Bytes& name) override;
    // Copied program to the edit buffer of the window's voice, then the window redrawn.
    void PasteMe();
    // The top bar's Receive: asks the synthesizer for the edit buffer of the window's voice.
    void ReceiveProgram();
    // The top bar's Send: the window's voice's edit buffer to the synthesizer's.
    void SendProgram();
    // The top bar's name label: the rename dialog on the window's voice's program, which it
    // renames even when another voice becomes current while it is open.
    void RenameProgram();
    // Redraws everything from voice cc_x's edit buffers.
    void Disp_Sound() override;
    // Lays the panel and the window out for the zoom in FTW.
    void ResizePRKC();

    int ShownVoice() const override;
    void ShowStep(int step) override;
    void ShowParameter(int n, int value) override;
    void ShowVoiceProgram(int voice, const Bytes& name) override;
    void FollowProgram(int voice, const Bytes& name) override;
    void SoundShow(int voice, bool redraw, const std::string& slotLabel, const Bytes& name) override;
    void HideWindow() override;

    // The area under the menu bar the layout is given in.
    QWidget* Content() const { return content_; }

    // Runs the command of a menu item by its name; false for a name without a command.
    bool RunCommand(const QString& itemName);

    void ButtonArr1_ChangeValue(int value);
    void BF_Click();
    void PRKC_Status(const QString& text);

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Event_Open();
    void Event_Activate();
    void AddMenuHandlers();
    // The window's voice becomes the current voice, as activating the window makes it.
    void MakeVoiceCurrent();
    // Before an edit on the panel, in its menus or in the zoom window it filled: the window's
    // voice made current when it is not, and in combo mode selected on the synthesizer too, so
    // that the values of a drag after the first find it selected.
    void SelectVoiceForEdit();
    // The panel, or the notice in front of it while the voice's edit buffer holds no program;
    // the header with it.
    void ShowHeld();
    // The slot label and name of the header, blank while the voice's edit buffer holds no program.
    void ShowHeader();
    void SetContentSize(int width, int height);
    // Shows a window that another part of the editor owns, or says on the status label that
    // this build has none.
    void ShowOther(const std::function<void()>& show, const char* caption);

    void _FileLoadSingleProgram_Action();
    void _FileSaveSingleProgram_Action();
    void _EditInit_Action();
    void _ProgramAddSnapshot_Action();
    void _ProgramSequencer_Action();
    void _ProgramWaveShapes_Action();
    void _ViewFullScreen_Action();
    void _ResolutionFit_Action();
    void Resolution(int percent);

    QWidget* content_ = nullptr;
    std::string slot_ = "A:000";  // the header's slot label and name, shown while a program is held
    Bytes name_;
    DisplayLink<ProgramDisplay::Voice> display_;
};

namespace ModPop {
inline std::array<PRGS*, 4> PrgWin{};  // created at start-up, one per voice the model has
}
