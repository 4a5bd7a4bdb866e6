// Checked readers of the parameter tables.
#include "params/param_lookup.h"

#include "core/global_state.h"
#include "params/global_value_texts.h"
#include "params/short_names.h"

namespace {

const std::string kEmpty;

template <class A>
const std::string& At(const A& a, int i)
{
    return i >= 0 && static_cast<std::size_t>(i) < a.size() ? a[i] : kEmpty;
}

template <class G>
const std::string& At(const G& g, int row, int col)
{
    return row >= 0 && static_cast<std::size_t>(row) < g.size() ? At(g[row], col) : kEmpty;
}

}  // namespace

namespace ParamLookup {

const std::string& ParamName(int n)
{
    return At(Q_Declar::SndLab, n);
}
const std::string& ParamText(int p, int v)
{
    return At(Q_Declar::SndParDes, p, v);
}
const std::string& ShortName(int n)
{
    return At(RUV_Labels_Module::SndNLab, n);
}
const std::string& NoteName(int n)
{
    return At(Q_Declar::KeyListCol, n);
}
const std::string& ComboName(int p)
{
    return At(Q_Declar::CmbLabL, p);
}
const std::string& ComboText(int p, int v)
{
    return At(Q_Declar::CmbParDes, p, v);
}
const std::string& ComboTextShort(int p, int v)
{
    return At(Q_Declar::CmbParDesS, p, v);
}
const std::string& MainDesc(int n, int v)
{
    return At(RUV_Main::MAIN_DESC, n, v);
}

}  // namespace ParamLookup
