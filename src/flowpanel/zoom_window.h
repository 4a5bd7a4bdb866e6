// Flash: the zoom window that shows one section of the flow panel enlarged.
#pragma once
#include <QWidget>

#include "core/display_registry.h"
#include "core/test_reset.h"
#include "flowpanel/flow_panel.h"
#include "sysex/program_display.h"

namespace Flow_Graf_Module {
inline int Win_Flash = 0;  // 1 once the zoom window has been activated; never reset while the editor runs
// Back to the start of the run for the tests' reset (core/test_reset.h).
inline const bool resetJoinedZoom = TestReset::Join(TestReset::Phase::State, [] { Win_Flash = 0; });
}  // namespace Flow_Graf_Module

class Flash : public QWidget, public ProgramDisplay::Flow
{
    Q_OBJECT
public:
    static Flash* get();
    static Flash* existing();

    Paramflow* PF = nullptr;

    // Follows the edited parameters once the window has been activated.
    void ShowParameter(int n, int value) override;

private:
    Flash();
    DisplayLink<ProgramDisplay::Flow> display_;
};
