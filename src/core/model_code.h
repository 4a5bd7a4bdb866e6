// ModelCode: the model codes of the two editions (Q_Declar::ROVOVEZ_TYPE).
#pragma once

namespace ModelCode {
inline constexpr int Rovovez = 10;      // the mono Rovovez
inline constexpr int DadiRazazev = 11;  // the four-voice Dadi Razazev
}  // namespace ModelCode
