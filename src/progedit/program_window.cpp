// PRGS: the program edit window.
#include "progedit/program_window.h"

#include "app/global_state.h"

PRGS::PRGS(QWidget* parent) : QMainWindow(parent) { setWindowTitle("Program Edit"); }

void PRGS::Disp_Sound() {}

void PRGS::SetName(const std::string&, const std::string& name)
{
    if (!name.empty() && cc_x >= 0 && cc_x < 4) Q_Declar::SoundName[cc_x] = name;
}
