// What the file loaders tell the windows that show the data they changed.
#pragma once
#include <string>

#include "core/bytes.h"

// The loaders change the editor's state first and then call these. Windows that show what a
// loader changed register a view with Displays<View> (core/display_registry.h) while they
// exist; the bank manager list has no window yet.
namespace LoaderDisplays {

// The Wave Shape window's template list, which shows Q_Declar::RVZ_WLIB.
class WaveTemplates
{
public:
    // Rebuilds the list from Q_Declar::RVZ_WLIB.
    virtual void Display_Template() = 0;
    // A window made later builds its list from what is loaded.
    static void Joined(WaveTemplates& view) { view.Display_Template(); }

protected:
    ~WaveTemplates() = default;
};

// The Sequencer window's template list, which shows Q_Declar::SEQ_COL.
class SeqTemplates
{
public:
    // Rebuilds the list from Q_Declar::SEQ_COL.
    virtual void ShowSeqTemplates() = 0;
    // A window made later builds its list from what is loaded.
    static void Joined(SeqTemplates& view) { view.ShowSeqTemplates(); }

protected:
    ~SeqTemplates() = default;
};

// The bank manager's program list, when it is open on bank b.
void RefreshBankManagerList(int bank);
// User wave shapes 96-127 changed: their thumbnails are redrawn (and shown wherever listed);
// the wave being edited is kept.
void UserWavesChanged();
// The wave template list Q_Declar::RVZ_WLIB was replaced or grew.
void WaveTemplatesChanged();
// The sequence template list Q_Declar::SEQ_COL was replaced.
void SeqTemplatesChanged();

}  // namespace LoaderDisplays
