// Precompiled header: the framework and standard headers most files use.
#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QtCore>
#include <QtGui>
#include <QtWidgets>
