// CRXCon: the combo-banks panel of the main window (3 combo bank lists A-C of 128 combos), the
// current combo's slot and name, the slot context menu and the switch to the combo editor.
#pragma once
#include <QLabel>
#include <QWidget>
#include <array>
#include <functional>
#include <string>

#include "controls/caption_labels.h"
#include "controls/listbox.h"
#include "controls/push_buttons.h"
#include "core/display_registry.h"
#include "sysex/combo_display.h"

// What the panel reaches in windows above it, installed by them or by the shell. An entry left
// empty does the least: the view switch is not made, the context menu is the panel's own and
// its commands change nothing.
namespace ComboPanelLinks {
struct Entries {
    std::function<void(int view)> SwitchMode;  // the main window's views (2: the combo editor)
    // The command of a combo slot context-menu item (1 copy, 4 paste, 5 save, 6 load,
    // 7 initialise, 9 rename) on (bank, slot).
    std::function<void(int code, int bank, int slot)> SlotCommand;
};
Entries& Installed();
}  // namespace ComboPanelLinks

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
    // The context menu's items for a slot: "Copy <name>", "Paste <name>" / "Paste Combo",
    // "Rename <name>", "-", "Save <name>", "Load Combo", "-", "Initialize".
    static std::vector<std::string> SlotMenuItems(int bank, int slot);
    // Runs a context-menu item by its first letter on (menuBn, menuPr).
    void Pop_action(const std::string& choice);
    void CurCmbT_Click();
    void PRBEDITPC_Click();
    void ResizeMe();

    // Menu commands of the combo-mode menu bar that act on the combo banks (each reports the item
    // as handled). Banks are 0-2 (A-C).
    bool _InitilizeComboBank_Action(int bank);      // every slot the initial combo, nothing sent
    bool _TransmitBankComboBank_Action(int bank);   // the bank queued, the Transmit window
    bool _TransmitBankAllComboBanks_Action();       // A, B, C in one queue
    bool _mueTransmitALL_Action();                  // the four program banks in one queue
    bool _ReceiveBank_Action(int transferCode);     // 8 all data, 9-11 one combo bank, 12 all
    bool _LoadComboBankTo_Action(int bank);         // a combo bank file into bank
    bool _SaveComboBank_Action(int bank);           // bank as a combo bank file
    bool _LoadFactory_Action(const std::string& fileName);  // a factory image, nothing asked or sent
    bool _EditCopyCombo_Action();                   // the current combo alone in the clipboard
    bool _EditPasteCombo_Action();                  // the clipboard's combo into the current slot
    bool _EditInitialCombo_Action();                // the current slot initialised
    bool _ComboLoadSingleCombo_Action();
    bool _ComboSaveSingleCombo_Action();

    void SetBankListName(int bank, int number, const Bytes& name16) override;
    void ShowSelection(int bank, int combo) override;
    void ShowEditedCombo(const std::string& slot, const Bytes& name) override;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool installedTarget_ = false;  // the incoming selection comes here (nobody had taken it)
    DisplayLink<ComboDisplay::Banks> display_;
};
