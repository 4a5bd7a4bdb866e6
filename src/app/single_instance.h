// InstanceSlot: where each single-instance window keeps its one instance
// (null until its accessor creates it, and again once the window is destroyed).
#pragma once
#include <QPointer>

template <class T>
QPointer<T>& InstanceSlot()
{
    static QPointer<T> slot;
    return slot;
}
