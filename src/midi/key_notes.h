// Notes typed on the computer keyboard: Note On/Off for the twelve note keys and their release.
#pragma once

namespace Key_Piano_Module {

// Semitone above the octave for a note key (z s x d c v g b h n j m), -1 for any other character.
int NoteKeySemitone(int code);
// Starts the note of that key (once while it sounds) and the release watch.
void PlayNoteON(int code);
// Ends the note of that key.
void PlayNoteOff(int code);
// One tick of the release watch: sends the Note Off of every sounding note whose key is no
// longer held. Returns whether the watch must go on: a watched key is held or a note still sounds.
bool ReleaseTick();
// Ends every sounding note at once (the window that typed them closed or lost focus).
void ReleaseAllNotes();

}  // namespace Key_Piano_Module
