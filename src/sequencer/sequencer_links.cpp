// SequencerLinks: the installed entries and what happens while one is missing.
#include "sequencer/sequencer_links.h"

#include "sysex/status_line.h"

namespace SequencerLinks {

Entries& Installed()
{
    static Entries entries;
    return entries;
}

void StepValuePicker(int step, int x, int y)
{
    if (Installed().StepValuePicker) return Installed().StepValuePicker(step, x, y);
    StatusLine::Set(" Step value picker: not available");
}

void DestinationMenu(int parameter)
{
    if (Installed().DestinationMenu) return Installed().DestinationMenu(parameter);
    StatusLine::Set(" Destination menu: not available");
}

void ValueMenu(int parameter, int x, int y)
{
    if (Installed().ValueMenu) return Installed().ValueMenu(parameter, x, y);
    StatusLine::Set(" Value menu: not available");
}

QWidget* Owner()
{
    return Installed().Owner ? Installed().Owner() : nullptr;
}

}  // namespace SequencerLinks
