// New_Declarations: the bank list refresh waits for the bank manager's lists.
#include "core/bank_manager_state.h"

namespace New_Declarations {

void Bank_DisplayAll() {}

}  // namespace New_Declarations
