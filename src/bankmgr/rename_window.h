// renwin: the "Rename " dialog that gives a bank program, combo, phantom-bank program, snapshot
// or library program a new name, and the in-place follow-ups of the windows that show them.
#pragma once
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <string>

#include "core/bytes.h"

class renwin : public QDialog
{
    Q_OBJECT
public:
    // The dialog, created on first use; a closed dialog is gone and the next use makes a new one.
    static renwin* get();
    static renwin* existing();

    QPushButton* PushButton1 = nullptr;  // "Cancel"
    QPushButton* PushButton2 = nullptr;  // "OK", the default button
    QLabel* SText = nullptr;             // the prompt
    QLineEdit* EText = nullptr;          // the name

    std::string Typex;  // "PB" bank program, "CB" combo, "PH" phantom-bank program, "SN" snapshot,
                        // "LL" library program (bank: its category, slot: its position)
    int BankX = 0;
    int ProgX = 0;

    // Fills the dialog for one entry and opens it (window-modal over owner; returns at once).
    void Set_Rename(const std::string& kind, int bank, int slot, const std::string& prompt, const Bytes& name,
                    QWidget* owner);
    // OK: stores the name fitted to 16 bytes where the kind says, does the kind's follow-up, closes.
    void PushButton2_Action();
    // Cancel: closes; nothing changes.
    void PushButton1_Action();

    // Opens the dialog for program slot (bank 0-3, slot 0-127) with the prompt "Bank B: 007".
    static void RenameProgramSlot(int bank, int slot, QWidget* owner);
    // Opens the dialog for combo slot (bank 0-2, slot 0-127), prompt as for programs.
    static void RenameComboSlot(int bank, int slot, QWidget* owner);

protected:
    void done(int result) override;
    void closeEvent(QCloseEvent* event) override;

private:
    renwin();
};

// What the windows of the phantom banks and the snapshots install to show a name the dialog
// stored (their lists); left empty, only the store changes.
namespace RenameFollowUps {
struct Entries {
    std::function<void(int bank, int slot)> PhantomRenamed;  // row slot of the shown phantom bank
    std::function<void(int position)> SnapshotRenamed;       // row of the snapshot list
};
Entries& Installed();
}  // namespace RenameFollowUps
