// ComboClipboard: copies into the combo clipboard.
#include "sysex/combo_clipboard.h"

#include <algorithm>
#include <memory>

#include "core/global_state.h"

namespace ComboClipboard {

static_assert(kCapacity == static_cast<int>(std::tuple_size_v<decltype(Q_Declar::COMBOCOPY)>));

void Clear()
{
    Q_Declar::COPY_COMB_COUNT = 0;
}

bool Append(const Rovovez_Combis* combo)
{
    int& count = Q_Declar::COPY_COMB_COUNT;
    if (count < 0 || count >= kCapacity) return false;
    // A copy of its own: later changes to the source do not reach the clipboard.
    auto copy = std::make_shared<Rovovez_Combis>();
    if (combo) {
        copy->Data = combo->Data;
        copy->Name = combo->Name;
    }
    copy->OK = true;
    Q_Declar::COMBOCOPY[static_cast<std::size_t>(count)] = std::move(copy);
    ++count;
    return true;
}

void CopyOnly(const Rovovez_Combis& combo)
{
    Clear();
    Append(&combo);
}

bool CopyBankCombo(int bank, int slot)
{
    if (bank < 0 || bank > 2 || slot < 0 || slot > 127) return false;
    return Append(Q_Declar::RVZ_COMB[bank][slot].get());
}

int Count()
{
    return std::clamp(Q_Declar::COPY_COMB_COUNT, 0, kCapacity);
}

const Rovovez_Combis* Entry(int i)
{
    if (i < 0 || i >= kCapacity) return nullptr;
    return Q_Declar::COMBOCOPY[static_cast<std::size_t>(i)].get();
}

}  // namespace ComboClipboard
