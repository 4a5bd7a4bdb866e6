// CRXCon: the combo-banks panel of the main window (3 combo bank lists A-C of 128 combos).
#pragma once
#include <QLabel>
#include <QWidget>
#include <array>

#include "controls/listbox.h"
#include "core/display_registry.h"
#include "sysex/combo_display.h"

class CRXCon : public QWidget, public ComboDisplay::Banks
{
    Q_OBJECT
public:
    explicit CRXCon(QWidget* parent = nullptr);

    std::array<Listbox*, 3> CmbGrd{};  // column 0 the slot label, column 1 the combo name
    QLabel* CurCmbN = nullptr;
    QLabel* CurCmbT = nullptr;

    // Selects (bank 0-2, combo 0-127); unless the echo guard is set also tells the
    // synthesizer and requests the combo. combo -1, or a slot that does not exist, does nothing.
    void SelectCmb(int bank, int combo);

    void SetBankListName(int bank, int number, const Bytes& name16) override;
    void ShowSelection(int bank, int combo) override;

private:
    DisplayLink<ComboDisplay::Banks> display_;
};
