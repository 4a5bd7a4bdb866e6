// MadeAside: the values being made aside, so that they can all be waited for at once.
#include "skin/made_aside.h"

#include <algorithm>
#include <vector>

namespace {
// Every value that can be made aside (globals, made before main and gone after it).
std::vector<Aside*>& All()
{
    static std::vector<Aside*> all;
    return all;
}
bool holding = false;
}  // namespace

Aside::Aside()
{
    All().push_back(this);
}

Aside::~Aside()
{
    All().erase(std::remove(All().begin(), All().end(), this), All().end());
}

void Aside::FinishAll()
{
    for (Aside* aside : All()) aside->Finish();
}

void Aside::HoldStarts()
{
    holding = true;
}

void Aside::StartHeld()
{
    holding = false;
    for (Aside* aside : All()) aside->Start();
}

bool Aside::Holding()
{
    return holding;
}
