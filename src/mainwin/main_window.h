// QMQ: the main (hub) window with its status line, the program-banks panel and the combo-banks panel.
#pragma once
#include <QLabel>
#include <QMainWindow>
#include <array>

#include "controls/listbox.h"
#include "core/display_registry.h"
#include "sysex/program_display.h"
#include "sysex/status_line.h"

class CRXCon;

// PRXCon: the program-banks panel (4 bank lists A-D of 128 programs).
class PRXCon : public QWidget, public ProgramDisplay::Banks
{
    Q_OBJECT
public:
    explicit PRXCon(QWidget* parent = nullptr);
    QLabel* CurSndN = nullptr;  // bank letter and number of the current program
    QLabel* CurSndT = nullptr;  // name of the current edit-buffer program
    std::array<Listbox*, 4> PrgGrd{};

    // Selects (bank 0-3, program 0-127). Unless the echo guard is set it also tells the
    // synthesizer, shows the stored copy and requests the program. program -1, or a slot
    // that does not exist, does nothing.
    void SelectPrg(int bank, int program);

    void ShowCurrentName(const Bytes& name) override;
    void ShowCurrentSlot(const std::string& text) override;
    void SetBankListName(int bank, int number, const Bytes& name16) override;
    void ShowSelection(int bank, int program) override;

private:
    DisplayLink<ProgramDisplay::Banks> display_;
};

class QMQ : public QMainWindow, public StatusLine::View
{
    Q_OBJECT
public:
    // The single instance, created on first use.
    static QMQ* get();
    // The instance when it exists, else nullptr (never creates it).
    static QMQ* existing();

    QLabel* StatA = nullptr;  // status line
    PRXCon* PRGX = nullptr;
    CRXCon* CRGX = nullptr;

    void ShowStatus(const std::string& text) override;

private:
    QMQ();
    DisplayLink<StatusLine::View> status_;
};
