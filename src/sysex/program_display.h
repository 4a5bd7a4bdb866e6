// What the program codec shows in the windows: current program labels, bank lists and
// selection, program edit windows, the zoom panel, the Sequencer and Wave Shape windows.
#pragma once
#include <string>

#include "core/bytes.h"

// The codec calls the functions; each window that shows a part registers the matching view
// with Displays<View> (core/display_registry.h) while it exists. A window's open flag in
// Q_Declar still decides, as before, whether an existing window is drawn.
namespace ProgramDisplay {

// The program-banks panel: current program labels, the four bank lists, the selection.
class Banks
{
public:
    virtual void ShowCurrentName(const Bytes& name) = 0;
    virtual void ShowCurrentSlot(const std::string& text) = 0;
    virtual void SetBankListName(int bank, int number, const Bytes& name16) = 0;
    virtual void ShowSelection(int bank, int program) = 0;
    // The slot label and the name a row of its list of all four banks shows; false for a view
    // that shows no such list.
    virtual bool ListedRow(int /*bank*/, int /*number*/, std::string& /*label*/, std::string& /*name*/) const
    {
        return false;
    }
    // Shows the last name, slot text and selection shown before the panel existed (the lists
    // themselves are built from the program records).
    static void Joined(Banks& view);

protected:
    ~Banks() = default;
};

// A program edit window.
class Voice
{
public:
    // The voice whose window this is, -1 while it is none.
    virtual int ShownVoice() const = 0;
    virtual void SetName(const std::string& label, const Bytes& name) = 0;
    virtual void Disp_Sound() = 0;
    virtual void ShowStep(int step) = 0;               // step picture and its sequence row
    virtual void ShowParameter(int n, int value) = 0;  // one program parameter on the flow panel
    // Becomes the window of that voice and shows its edit buffers under name (not brought
    // into view).
    virtual void ShowVoiceProgram(int voice, const Bytes& name) = 0;
    // Becomes the window of that voice, redraws everything from its edit buffers when redraw
    // is set, shows slotLabel and name as SetName does, and is brought into view.
    virtual void SoundShow(int voice, bool redraw, const std::string& slotLabel, const Bytes& name) = 0;
    // Becomes the window of that voice and redraws everything under name; a hidden window is
    // shown again, but neither raised over the window the user works in nor given the focus.
    virtual void FollowProgram(int voice, const Bytes& name) = 0;
    // Hides the window (it stays open: it goes on following its voice).
    virtual void HideWindow() = 0;
    // The program edit windows are made at start-up and draw themselves when shown.
    static void Joined(Voice&) {}

protected:
    ~Voice() = default;
};

// A flow panel outside the program edit windows (the zoom window), showing one voice.
class Flow
{
public:
    // One program parameter of a voice; a panel of another voice leaves it.
    virtual void ShowParameter(int voice, int n, int value) = 0;
    // The voice's edit buffer came to hold a program, or no longer holds one.
    virtual void ShowHeld(int voice) = 0;
    static void Joined(Flow&) {}

protected:
    ~Flow() = default;
};

// The Sequencer window.
class Sequencer
{
public:
    virtual void ShowControl(int n, int value) = 0;  // destination, tempo and clock-divide controls
    virtual void ShowStep(int step) = 0;             // step slider from the current voice's edit buffer
    virtual void ShowAll() = 0;                      // rows and controls
    virtual void HideSequencer() = 0;                // hides the window (it stays, following the voice)
    // A Sequencer window made late shows the current voice's steps and controls at once.
    static void Joined(Sequencer& view);

protected:
    ~Sequencer() = default;
};

// The Wave Shape window's user-wave label.
class Waves
{
public:
    virtual void ShowWaveName(int waveNumber) = 0;
    static void Joined(Waves&) {}

protected:
    ~Waves() = default;
};

void ShowCurrentName(const Bytes& name);                          // current-program name label
void SetBankListName(int bank, int number, const Bytes& name16);  // bank lists
// The current-program name label names the current voice's program: the one its edit buffer
// holds; while it holds none, in combo mode the one the combo edit buffer gives it (that slot's
// name), and none while that is unknown too. Called wherever the current voice, or a voice's
// program or name, changes: for a voice that is not the current one it does nothing.
void ShowVoiceName(int voice);
// Voice 0-3's program is called name16 from now on: the voice's name, the main window's label
// (when it is the current voice) and its program edit window's header (with the slot label, when
// label is not empty) follow, in this one place. Named so by the editor: a name the synthesizer
// is still to send for what the voice held no longer names it.
void NameVoice(int voice, const std::string& label, const Bytes& name16);
// The same, named by the name that answered for the program the synthesizer sent the voice.
void NameVoiceAsAnswered(int voice, const std::string& label, const Bytes& name16);
// What a slot was given: a whole program (its data and name), or a new name for the program it holds.
enum class SlotChange { Program, Name };
// Slot (bank 0-3, number 0-127) holds another program, or another name, from now on (data: its
// 192 bytes): the labels that name the slot (the main window's current-program labels, a program
// edit window's) agree with the bank list. A voice's name is its edit buffer's program's, and a
// program written into a slot gives no edit buffer anything: only a new name for the program a
// voice holds renames the voice, with its labels. Where a voice's labels would pair the slot with
// a name not the slot's, a program edit window's label no longer names the slot, unless the slot
// is the current one (the slot labels of the main window and of the current voice's window always
// name the current slot).
void SlotChanged(int bank, int number, const Bytes& data, const Bytes& name16, SlotChange change);
// The row of slot (bank 0-3, number 0-127) as the program-banks panel's list shows it: the slot
// label, two blanks and the name. Without the panel: the label and the stored program's name.
std::string ListedRow(int bank, int number);
// Marks (bank 0-3, program 0-127) as the current program: Q_Declar::Cur_SBn and Cur_SPr, the
// lists' selection and the slot labels (the main window's, the current voice's program edit
// window's) follow; nothing is sent. A slot that does not exist changes nothing. The one place
// the current slot changes: every door (a selection, the synthesizer's program change or global
// parameters, a program dump, a write) goes through it.
void ShowSelection(int bank, int program);
void ShowWaveName(int waveNumber);  // while the Wave Shape window is open
void ShowSequencerControl(int n, int value);
void ProgramWindowSetName(int voice, const std::string& label, const Bytes& name);
// Voice 0-3's edit buffer came to hold a program or no longer holds one: its program edit window
// and zoom panel say so at once, and while it is the current voice the Sequencer windows and the
// Wave Shape window too (their controls filled without sending anything).
void ShowHeld(int voice);
void ProgramWindowDispSound(int voice);
void ProgramWindowShowStep(int voice, int step);
// The window of voice becomes open and shows that voice's program under name; false when
// the voice has no window.
bool ProgramWindowShowProgram(int voice, const Bytes& name);
// The open window of voice follows a program selected elsewhere (Voice::FollowProgram).
void ProgramWindowFollow(int voice, const Bytes& name);
void SequencerShowStep(int step);  // when the Sequencer window exists
void SequencerShowAll();           // while the Sequencer window is open
void SequencerHide();              // the editor changes between program and combo mode
}  // namespace ProgramDisplay

// The program edit windows as the rest of the editor reaches them.
namespace ModPop {
// Shows the program edit window of voice 0-3 (see Voice::SoundShow) and marks it open;
// false when the voice has no window.
bool SoundShow(int voice, bool redraw, const std::string& slotLabel, const Bytes& name);
// Hides every open program edit window (when the editor changes between program and combo mode).
void CleanSound();
}  // namespace ModPop
