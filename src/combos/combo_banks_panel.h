// CRXCon: the combo-banks panel of the main window (3 combo bank lists A-C of 128 combos), the
// current combo's slot and name, the slot context menu and the switch to the combo editor.
#pragma once
#include <QLabel>
#include <QWidget>
#include <array>
#include <string>

#include "controls/caption_labels.h"
#include "controls/listbox.h"
#include "controls/push_buttons.h"
#include "core/display_registry.h"
#include "progedit/slot_commands.h"
#include "sysex/combo_display.h"

class CRXCon : public QWidget, public ComboDisplay::Banks
{
    Q_OBJECT
public:
    explicit CRXCon(QWidget* parent = nullptr);
    ~CRXCon() override;

    std::array<Listbox*, 3> CmbGrd{};  // column 0 the slot label, column 1 the combo name
    QLabel* Prglab = nullptr;          // "Combo Banks:"
    QLabel* CurCmbN = nullptr;         // slot of the current combo
    QLabel* CurCmbT = nullptr;         // its name; a click renames the edit buffer's combo
    QWidget* PRBEDITPC = nullptr;      // "EDIT COMBO "

    int menuBn = 0;  // bank and row of the slot clicked last (plainly or contextually)
    int menuPr = 0;

    // Selects (bank 0-2, combo 0-127); unless the echo guard is set also tells the
    // synthesizer and requests the combo. combo -1, or a slot that does not exist, does nothing.
    void SelectCmb(int bank, int combo);
    // A press on row of list bank: contextual opens the slot's menu, plain selects the combo.
    void CmbGrd_CellClick(int bank, int row, bool contextual);
    // Runs a context-menu action on the slot clicked last (menuBn, menuPr).
    void Pop_action(ModPop::SlotAction action);
    void CurCmbT_Click();
    void PRBEDITPC_Click();
    void ResizeMe();

    void SetBankListName(int bank, int number, const Bytes& name16) override;
    void ShowSelection(int bank, int combo) override;
    void ShowEditedCombo(const std::string& slot, const Bytes& name) override;
    bool ListedRow(int bank, int number, std::string& label, std::string& name) const override;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool installedTarget_ = false;  // the incoming selection comes here (nobody had taken it)
    DisplayLink<ComboDisplay::Banks> display_;
};
