// CopyW: the wave clipboard record of the Wave Shape window.
#pragma once
#include "core/bytes.h"

class CopyW
{
public:
    bool ON = false;
    Bytes Data;  // one 256-byte wave shape
    Bytes Name;  // stays empty

    void Information() {}
};
