// The MIDI back end of the system the editor runs on.
#include "midi/backends/this_system.h"

#include <QtGlobal>

#include "midi/backends/midi_osx_backend.h"
#include "midi/backends/midi_pc_backend.h"

namespace MidiBackEnds {

MidiBackEnd& ForThisSystem()
{
#ifdef Q_OS_WIN
    return Midi_PC_Module::BackEnd();
#else
    return Midi_OSX_Module::BackEnd();
#endif
}

}  // namespace MidiBackEnds
