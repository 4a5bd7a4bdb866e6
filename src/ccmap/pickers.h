// ControlSel and ParSelect: the pickers of the mapping window's controller and target cells.
#pragma once
#include <QWidget>

#include "controls/listbox.h"

// A list window that hands the index of a clicked row to the mapping window and hides on a
// double click or when another window becomes active. It keeps its rows while hidden.
class MapPicker : public QWidget
{
    Q_OBJECT
public:
    // Shows the picker in front, its selected row in view.
    void ShowPicker();

protected:
    MapPicker(const char* title, int width, int height);
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // The list, sized to the window less 2 pixels each way.
    Listbox* list_ = nullptr;
};

// "Controller Select": rows 0-127, one per controller number.
class ControlSel : public MapPicker
{
    Q_OBJECT
public:
    static ControlSel* get();
    static ControlSel* existing();
    Listbox* CntNo = nullptr;

private:
    ControlSel();
};

// "Parameter Select": rows 0-192, one per target code (0 no target, 1-192 parameter + 1).
class ParSelect : public MapPicker
{
    Q_OBJECT
public:
    static ParSelect* get();
    static ParSelect* existing();
    Listbox* CntPar = nullptr;

private:
    ParSelect();
};
