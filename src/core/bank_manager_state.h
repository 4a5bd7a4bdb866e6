// New_Declarations: bank manager state shared with other windows (window transparencies) and its bank list refresh.
#pragma once
#include <array>

namespace New_Declarations {

// Window transparency in percent by window index; 7 Sequencer, 8 Global
// Settings, 9 on-screen keyboard. 1-99 are applied, 0 and 100 or more are not.
inline std::array<int, 51> TransPar{};

// Rebuilds the bank manager's list of bank Q_Declar::Cur_SBn and its bank captions.
void Bank_DisplayAll();

}  // namespace New_Declarations
