// Notes typed on the computer keyboard: Note On/Off for the twelve note keys and their release.
#pragma once

namespace Key_Piano_Module {

// Semitone above the octave for a note key (z s x d c v g b h n j m), -1 for any other character.
int NoteKeySemitone(int code);
// Starts the note of a note key at the current octave, on the current channel with the current
// velocity, lights it on the V-Piano and starts the release watch. Nothing happens for a key whose
// note still sounds or a note above 127. Returns the note started, -1 when none.
int StartNote(int code);
// Ends the note of that key: its Note Off goes out with the note number and channel the note
// started with, whatever the octave, channel or modifier keys are now.
void PlayNoteOff(int code);
// One tick of the release watch: sends the Note Off of every sounding note whose key is no
// longer held. Returns whether the watch must go on (a letter from b to z is held).
bool ReleaseTick();
// Ends every sounding note at once (the keyboard went to another application, a window closed).
void ReleaseAllNotes();
// Starts watching the keys (normally at start-up; the first note starts it otherwise).
void WatchKeys();

}  // namespace Key_Piano_Module
