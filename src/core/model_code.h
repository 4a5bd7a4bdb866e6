// ModelCode: the model codes of the two editions (Q_Declar::ROVOVEZ_TYPE), and what each edition calls itself.
#pragma once

namespace ModelCode {
inline constexpr int Rovovez = 10;      // the mono Rovovez
inline constexpr int DadiRazazev = 11;  // the four-voice Dadi Razazev

// The one place where an edition's names are decided: the editor's own name (its main window's
// title, the title of its boxes and questions) and the synthesizer it is made for (its questions
// name it). Every code but the four-voice model's is the Rovovez edition.
inline const char* EditionName(int code)
{
    return code == DadiRazazev ? "Zivi-Rovovez Pelvarin" : "Rovovez Pelvarin";
}
inline const char* SynthName(int code)
{
    return code == DadiRazazev ? "Dadi Razazev" : "Rovovez";
}
}  // namespace ModelCode
