// What the file loaders tell the windows that show the data they changed.
#pragma once
#include <string>

#include "core/bytes.h"

// The loaders change the editor's state first and then call these. The lists
// of the main window are refreshed here; the windows of later parts of the
// editor (combo panel, bank manager list, wave shape and sequencer windows)
// connect their displays here when they exist.
namespace LoaderDisplays {

// The bank manager's program list, when it is open on bank b.
void RefreshBankManagerList(int bank);
// User wave shapes 96-127 changed: thumbnails and the Wave Shape window's list.
void UserWavesChanged();
// The wave template list Q_Declar::RVZ_WLIB was replaced.
void WaveTemplatesChanged();
// The sequence template list Q_Declar::SEQ_COL was replaced.
void SeqTemplatesChanged();

}  // namespace LoaderDisplays
