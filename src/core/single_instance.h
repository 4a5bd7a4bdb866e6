// InstanceSlot: where each single-instance window keeps its one instance
// (null until its accessor creates it, and again once the window is destroyed).
#pragma once
#include <QObject>
#include <QPointer>

#include "core/test_reset.h"

// The window joins the tests' reset when it is first reached: the reset destroys it.
template <class T>
QPointer<T>& InstanceSlot()
{
    static QPointer<T> slot;
    static const bool joined = TestReset::Join(TestReset::Phase::Windows, [] {
        if (QObject* window = slot.data()) {
            slot = nullptr;
            delete window;
        }
    });
    (void)joined;
    return slot;
}

// The accessor of a window that is opened as it is made: the instance in T's
// slot, made by make() and opened with its Event_Open on first use. make is
// written inside T's own accessor, which may call the private constructor.
template <class T, class Make>
T* OpenedInstance(Make make)
{
    QPointer<T>& slot = InstanceSlot<T>();
    if (!slot) {
        slot = make();
        slot->Event_Open();
    }
    return slot;
}

// For a window destroyed when it closes: empties its slot at once, so that the
// accessor makes a new window even before this one is deleted.
template <class T>
void ReleaseInstance(T* window)
{
    if (InstanceSlot<T>() == window) InstanceSlot<T>() = nullptr;
    window->deleteLater();
}
