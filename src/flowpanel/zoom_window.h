// Flash: the zoom window that shows one section of the flow panel enlarged.
#pragma once
#include <QWidget>

#include "flowpanel/flow_panel.h"

namespace Flow_Graf_Module {
inline int Win_Flash = 0;  // 1 once the zoom window has been activated; never reset
}

class Flash : public QWidget
{
    Q_OBJECT
public:
    static Flash* get();
    static Flash* existing();

    Paramflow* PF = nullptr;

private:
    Flash();
};
