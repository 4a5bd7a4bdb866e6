// Precompiled header of the libraries above the core: the core's headers and the widgets.
#pragma once
#include "pch_core.h"

#include <QWidget>
