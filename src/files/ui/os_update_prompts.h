// The operating-system update's prompts: the update files chosen one after the other and handed to the Transmit window.
#pragma once

namespace RUV_FileL_Module {
// Asks for the MAIN file (then VOICE with model code 11) and the DSP file,
// each checked and handed to the Transmit window.
void OSUPDATER();
}  // namespace RUV_FileL_Module
