// WriteDialog: what the Write Program and Write Combo dialogs share: the destination menu, the
// slot list mirroring a bank, the name field, OK and Cancel.
#pragma once
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <string>

#include "controls/painted_list_box.h"
#include "core/bytes.h"

class WriteDialog : public QDialog
{
    Q_OBJECT
public:
    QPushButton* oks = nullptr;          // "OK", pressed by Return
    QPushButton* scl = nullptr;          // "Cancel"; Escape presses it
    QComboBox* Combo2 = nullptr;         // destination bank
    QLineEdit* sper = nullptr;           // new name
    QLabel* Label3 = nullptr;            // "New Name:"
    QLabel* Label1 = nullptr;            // "Destination:"
    List_BoxClass* BankCombo = nullptr;  // the 128 slots of the destination bank

    // The write: the name fitted to 16 bytes, stored into the chosen slot and sent; that slot
    // becomes the current one and the dialog closes. With no slot selected nothing is stored or
    // sent and the dialog stays.
    virtual void oks_Action() = 0;
    // Closes the dialog; nothing is stored or sent.
    void scl_Action();
    // Refills the slot list with the chosen bank and selects the current slot number.
    void Combo2_Change();
    // Selects the slot's row of the list and scrolls it into view (-1: no row selected).
    void SelectSlot(int slot);
    // Presets the name and the destination each time the dialog comes to the front.
    virtual void Event_Activate() = 0;

    struct Place {
        int x, y, w, h;
    };
    struct Layout {
        QSize size;
        Place oks, scl, menu, name, newName, destination, list;
        QFont buttonFont, nameFont, labelFont, listFont;
        int rowHeight;  // 0: the list's own
    };

protected:
    // bankCount banks "BANK A" ... in the destination menu.
    WriteDialog(const char* title, int bankCount, const Layout& layout);
    // The row of a slot of the bank as the main window's list shows it: slot label, two blanks,
    // name.
    virtual std::string ListedRow(int bank, int slot) const = 0;
    // The current slot number, selected after every refill.
    virtual int CurrentSlot() const = 0;
    // The name typed, as bytes.
    Bytes TypedName() const;

    // The closed dialog is gone for its openers at once: the next one makes a new dialog.
    virtual void ForgetInstance() = 0;

    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
};
