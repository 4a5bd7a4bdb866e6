// Typed keys: notes, their settings keys and the sequencer keys.
#include "sysex/key_entry.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <string_view>

#include "core/global_state.h"
#include "core/key_piano.h"
#include "core/key_state.h"
#include "midi/key_notes.h"
#include "midi/midi_state.h"
#include "sysex/sequencer_steps.h"
#include "sysex/status_line.h"

namespace KeyPianoShow {

Entries& Installed()
{
    static Entries entries;
    return entries;
}

void StatusPopUp(const std::string& text)
{
    if (Installed().StatusPopUp) Installed().StatusPopUp(text);
}

}  // namespace KeyPianoShow

namespace Key_Piano_Module {
namespace {

std::string Num(int n)
{
    return std::to_string(n);
}

void ShowOctave()
{
    KeyPianoShow::StatusPopUp("Octave " + Num(octave / 12 - 2));
}

void ShowVelocity()
{
    KeyPianoShow::StatusPopUp("Note Velocity: " + Num(MIDIVolume));
}

void Command(int k)
{
    switch (k) {
        case 't': {
            if (MIDI_CH > 0) --MIDI_CH;
            const std::string text = "Playing Midi Chn: " + Num(MIDI_CH + 1);
            KeyPianoShow::StatusPopUp(text);
            StatusLine::Set(text);
            break;
        }
        case 'y':
            if (MIDI_CH < 15) ++MIDI_CH;
            KeyPianoShow::StatusPopUp("Play Chn: " + Num(MIDI_CH + 1));
            break;
        case 'o':
            if (octave <= 0) break;
            octave -= 12;
            ShowOctave();
            break;
        case 'p':
            if (octave >= 115) break;
            octave += 12;
            ShowOctave();
            break;
        case 'u':
            if (MIDIVolume > 4) MIDIVolume -= 5;
            ShowVelocity();
            break;
        case 'i':
            if (MIDIVolume < 122) MIDIVolume += 5;
            ShowVelocity();
            break;
        case 'q':
            RUV_Midi_Module::SEQ_COM_Run(!RUV_Midi_Module::Seq_State);
            break;
        case 'w':
            RUV_Midi_Module::SEQ_COM_reset();
            break;
        default:
            break;
    }
}

}  // namespace

void PlayNoteON(const std::string& key)
{
    if (key.empty() || KeyState::OptionOrCommandHeld()) return;
    const int k = static_cast<unsigned char>(key[0]);
    if (k == ' ') {
        Midi_Module::Set_Silence();
        return;
    }
    if (NoteKeySemitone(k) >= 0) {
        if (notes[k] != 0) return;  // held, repeating
        const int channel = MIDI_CH;
        const int note = StartNote(k);
        if (note >= 0)
            StatusLine::Set("Play Chn: " + Num(channel + 1) + " Key: " + Q_Declar::KeyListCol[note] +
                            " Vel: " + Num(MIDIVolume));
        return;
    }
    Command(k);
}

}  // namespace Key_Piano_Module

namespace KeyPianoEntry {
namespace {

constexpr const char* kMark = "rvPlaysKeys";  // 1: plays, releases when hidden; 2: plays only

bool IsTableKey(int k)
{
    return k == ' ' || Key_Piano_Module::NoteKeySemitone(k) >= 0 ||
           std::string_view("tyopuiqw").find(static_cast<char>(k)) != std::string_view::npos;
}

// Widgets that take typed letters as text.
bool TakesText(const QObject* o)
{
    return o->inherits("QLineEdit") || o->inherits("QTextEdit") || o->inherits("QPlainTextEdit") ||
           o->inherits("QAbstractSpinBox") || (o->inherits("QComboBox") && o->property("editable").toBool());
}

bool InPlayingWindow(const QObject* o)
{
    for (; o; o = o->parent())
        if (o->property(kMark).toInt() > 0) return true;
    return false;
}

// One watch for every playing window: the key is played where it is first offered (the widget
// with the focus) and taken, so that no list searches for it and no button is pressed by it.
class KeyPlayer : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject* target, QEvent* event) override
    {
        switch (event->type()) {
            case QEvent::KeyPress: {
                if (!target->isWidgetType() || !InPlayingWindow(target) || TakesText(target)) return false;
                auto* key = static_cast<QKeyEvent*>(event);
                if (key->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier)) return false;
                const std::string text = key->text().toStdString();
                if (text.empty() || !IsTableKey(static_cast<unsigned char>(text[0]))) return false;
                KeyState::Seen(event);  // held from now on, before the note starts
                Key_Piano_Module::PlayNoteON(text);
                return true;
            }
            case QEvent::Hide:
            case QEvent::Close:
                if (target->property(kMark).toInt() == 1) Key_Piano_Module::ReleaseAllNotes();
                return false;
            default:
                return false;
        }
    }
};

}  // namespace

void PlayKeysOf(QObject* window, bool releaseWhenHidden)
{
    static QObject* player = nullptr;
    if (!window || !QCoreApplication::instance()) return;
    Key_Piano_Module::WatchKeys();
    if (!player) {
        player = new KeyPlayer(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(player);
    }
    window->setProperty(kMark, releaseWhenHidden ? 1 : 2);
}

}  // namespace KeyPianoEntry
