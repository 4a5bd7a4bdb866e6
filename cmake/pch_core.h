// Precompiled header of the core libraries: the standard and framework (QtCore, QtGui) headers nearly every file uses.
// Kept narrow on purpose: a large header set costs more to load than it saves.
#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QColor>
#include <QImage>
#include <QObject>
#include <QPainter>
#include <QString>
#include <QTimer>
