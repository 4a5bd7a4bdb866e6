// Display refreshes after file loads: the bank manager's list, wave thumbnails, the wave and sequence template lists.
#include "files/loader_displays.h"

#include "core/bank_manager_state.h"
#include "core/display_registry.h"
#include "sysex/wave_thumbnails.h"

namespace LoaderDisplays {

void RefreshBankManagerList(int bank)
{
    New_Declarations::Bank_RefreshNames(bank);
}

void UserWavesChanged()
{
    RUV_Wave_Module::LittleWavesRam();
}

void WaveTemplatesChanged()
{
    Displays<WaveTemplates>::Each([](WaveTemplates& view) { view.Display_Template(); });
}

void SeqTemplatesChanged()
{
    Displays<SeqTemplates>::Each([](SeqTemplates& view) { view.ShowSeqTemplates(); });
}

}  // namespace LoaderDisplays
