// Flash: the borderless zoom window that shows one section of the flow diagram at full size.
#pragma once
#include <QWidget>

#include "core/display_registry.h"
#include "flowpanel/flow_panel.h"
#include "skin/section_menu.h"
#include "sysex/program_display.h"

class QLabel;

// It holds a complete flow panel of its own, always at scale 1, shifted so that only the
// section's rectangle lies inside the window. It shows and edits the voice of the panel that
// filled it last (Paramflow::FlashMe hands it that panel's voice); once the window has been
// activated (Flow_Graf_Module::Win_Flash), every single parameter of that voice shown on its
// program edit window is shown here too, also while the window is hidden. While the voice's edit
// buffer holds no program, a notice in front of the panel says so.
class Flash : public QWidget, public ProgramDisplay::Flow
{
    Q_OBJECT
public:
    // The single instance, created hidden on first use; the program never closes it.
    static Flash* get();
    static Flash* existing();

    Paramflow* PF = nullptr;
    QLabel* NotReceived = nullptr;  // in front of the panel while the voice holds no program

    // Shows section 1-15: title, panel shifted, window sized to the section, shown and activated.
    void ShowMe(int section);
    // The voice shown (the one its panel's envelope graphs draw).
    int Voice() const;

    void ShowParameter(int voice, int n, int value) override;
    void ShowHeld(int voice) override;

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    Flash();
    DisplayLink<ProgramDisplay::Flow> display_;
};
