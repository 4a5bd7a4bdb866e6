// ProgramWindowLinks: the installed entries.
#include "progedit/program_window_links.h"

namespace ProgramWindowLinks {

Entries& Installed()
{
    static Entries entries;
    return entries;
}

}  // namespace ProgramWindowLinks
