// EditBuffer: the edit buffer of one voice, reached by its voice: whether it holds a program,
// its program, what goes into it and out of it, one parameter set in it.
#pragma once
#include <functional>
#include <optional>
#include <string>

#include "core/bytes.h"
#include "core/program_record.h"
#include "midi/receipts.h"

// The values stand in Q_Declar::PRG_PAR, SEQ_PAR and SoundName (the voice's row), where the
// panels read them; what they are worth is the buffer's to say. None holds a program at
// start-up: its zeros are nobody's program, and nothing takes them for one. Only a whole program
// makes a buffer hold one: received from the synthesizer, loaded from a file or a bank slot,
// initialised or pasted, each of which comes in through LoadValues. An edit never does: an edit
// of a buffer that holds none still goes to the synthesizer (it edits what the synthesizer
// plays) and leaves the rest unknown. A combo chosen takes the program back from the voices it
// gives other programs. The windows that show a voice say so while its buffer holds none.
//
// A command that goes to the synthesizer's edit buffer reaches the voice the synthesizer has
// selected: in combo mode it selects the buffer's voice there first (and that voice becomes the
// current one, as the synthesizer's selection always is). Every other command acts on the voice
// it names, whichever voice is current.
class EditBuffer
{
public:
    // The buffer of voice 0-3. Any other number gets a buffer of no voice, which holds nothing,
    // takes nothing and sends nothing.
    static EditBuffer& Of(int voice);
    // The buffer of the current voice (Q_Declar::CUR_CHANNEL).
    static EditBuffer& Current();

    int Voice() const { return voice_; }
    bool Held() const { return held_; }
    // No longer holds what the synthesizer plays (a combo gave the voice another program). Shows
    // at once in every window that shows the voice (ProgramDisplay::ShowHeld).
    void Release();

    // Its program: the values as a program record named with the voice's name fitted to 16
    // bytes (sequencer steps above their maximum are lowered, in the buffer too); none while
    // it holds no program.
    std::optional<Rovovez_Program> Program() const;
    // The same, for a command that takes the program: a buffer that holds none is refused, and
    // the user is told why (Refusal) under the command's caption, without waiting.
    std::optional<Rovovez_Program> Take(const std::string& caption, const std::string& done) const;

    // The program goes to the synthesizer's edit buffer as it stands (the top bar's and the
    // toolbar's Send); refused as Take. Sending never makes a buffer hold a program. True when sent.
    bool Send();
    // A program becomes this voice's, in the editor and in the synthesizer's edit buffer: loaded
    // and named as Load does, and sent as an edit-buffer dump. No name is asked for: the program
    // has its own, and the synthesizer's slots are not what it sent. Anything but 192 bytes is
    // refused on the status line. The dump's ticket (0 when refused): it is sent once its
    // receipt says it left.
    Receipts::Ticket Put(const Bytes& data, const Bytes& name);
    // Asks the synthesizer for its edit buffer, which comes back into the current voice: in
    // program mode the voice becomes the current one, in combo mode it is selected.
    void Receive();
    // 192 bytes become the program, each value within its parameter's range, and the name
    // (fitted to 16 bytes) the voice's; shown on the main window and, while open, in the
    // voice's program edit window; nothing is sent. The buffer holds a program from then on, and
    // a name the synthesizer still sends for what it held before names it no more.
    void Load(const Bytes& data, const Bytes& name);
    // The values alone, as Load takes them, for a program that comes without its name. The one
    // way by which a buffer comes to hold a program.
    void LoadValues(const Bytes& data);
    // Program parameter n (0-127) set to value: stored, shown wherever the voice is shown and,
    // unless the echo guard is set, sent (in combo mode to the voice and the voices synced to
    // it). A number or value outside the parameter's range is refused on the status line. An
    // edit leaves the buffer holding what it held: one that holds no program still holds none.
    void SetParameter(int n, int value);

    // What the windows that show the voice say while the buffer holds no program: "No program
    // received yet" (program mode) or "No program received for Instrument 2" (combo mode).
    std::string NotReceived() const;
    // Why a command that takes the program (done: "written", "sent", ...) did nothing:
    // "Nothing was written: the edit buffer of Instrument 4 holds no program yet - ...".
    std::string Refusal(const std::string& done) const;
    // Tells the user of a refused command: the installed box under caption, or the status line.
    static void ShowRefusal(const std::string& caption, const std::string& text);

    // How a refusal reaches the user: a box of the caption and text, opened without waiting
    // (the application shell installs it; tests may install a recorder). Without one, the text
    // goes to the status line. Returns the one replaced.
    using RefusalBox = std::function<void(const std::string& caption, const std::string& text)>;
    static RefusalBox InstallRefusalBox(RefusalBox box);

    EditBuffer(const EditBuffer&) = delete;
    EditBuffer& operator=(const EditBuffer&) = delete;

private:
    explicit EditBuffer(int voice) : voice_(voice) {}
    bool Exists() const { return voice_ >= 0 && voice_ <= 3; }
    // Holds a program from now on: LoadValues alone calls it, as a whole program came in.
    void Hold();
    // "Instrument 2" in combo mode, empty in program mode.
    std::string Whose() const;
    // In combo mode the synthesizer selects this voice before a command on its edit buffer.
    void SelectOnSynth() const;
    friend struct EditBufferStore;
    // The tests' fixtures, which put a program in place value by value (tests/support).
    friend struct EditBufferTesting;

    int voice_;
    bool held_ = false;
};
