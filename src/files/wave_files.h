// Wave shape files and the template list: the ROM shapes resource, user wave banks and wave templates.
#pragma once
#include <string>

#include "core/bytes.h"

namespace RUV_FileL_Module {
// Shapes 0-95 from the resource "WAVEROM.DAT" (96 x 256 bytes).
void PreLoadRomWaves();
}  // namespace RUV_FileL_Module

namespace Save_Module {
// The 9,600-byte SysEx wave bank of user shapes 96-127, or "" after
// "Wave Bank not complete!".
Bytes Save_Wave_Bank();
// The template list as 272-byte records (16-byte name, 256-byte shape).
Bytes Save_Wave_Templates();
}  // namespace Save_Module

namespace Load_Module {
// Takes 8,192 (raw) and 9,600 (SysEx) bytes, each also with one leading byte.
void Filter_Wave_Bank(const Bytes& data);
// The user waves of the bank replace 96-127 through the wave store, which asks before one
// replaces drawing the synthesizer has not got.
void Load_Wave_Bank_File(const Bytes& data);
// The file just chosen to load, as a question about what it holds names it: "The file
// \"bank.rwb\"".
std::string ChosenFile();
// Any length: whole template records, or a wave bank read as 32 templates. The loaded list
// replaces the template list; a file without one whole record leaves the list as it was and
// tells the user.
void Filter_Wave_Templates(const Bytes& data);
void Load_Wave_Template_File(const Bytes& data);
}  // namespace Load_Module

namespace QShots {
// Appends a template (name fitted to 16 bytes, the wave as given) to the template list, making
// the list when there is none; the number is not used.
void AddWaveShot(const Bytes& wave, const Bytes& name, int number);
}  // namespace QShots
