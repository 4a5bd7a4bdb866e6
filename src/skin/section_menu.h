// Flow_Graf_Module: the menu of the flow panel's sections and the zoom-window flag.
#pragma once
#include <span>

#include "core/test_reset.h"

namespace Flow_Graf_Module {
// 1 once the zoom window has been activated; it stays 1 until the program quits.
inline int Win_Flash = 0;
// Back to the start of the run for the tests' reset (core/test_reset.h).
inline const bool resetJoinedZoom = TestReset::Join(TestReset::Phase::State, [] { Win_Flash = 0; });

// Menu texts by section number: 0 is the header line, 1 to 15 the sections.
std::span<const char* const> SectionNames();

// Pops the section menu up at a screen position; the chosen section 1 to 15, or 0 when
// the menu was dismissed or its header line was chosen.
int SelectFlash(int x, int y);
}  // namespace Flow_Graf_Module
