// FlowLinks: the installed entries and their fallbacks.
#include "flowpanel/flow_links.h"

namespace FlowLinks {

Entries& Installed()
{
    static Entries entries;
    return entries;
}

void ShowSequencer()
{
    if (Installed().ShowSequencer) Installed().ShowSequencer();
}

}  // namespace FlowLinks
