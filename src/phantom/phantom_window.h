// PhanSnd: the "Phantom Program Banks" window: the phantom-bank tab (bank list and program grid of
// the current phantom bank) and the factory-bank tab (twelve read-only factory banks), with its
// menu bar PhanBar.
#pragma once
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <array>
#include <map>
#include <set>
#include <string>

#include "core/display_registry.h"
#include "core/phantom_banks.h"
#include "phantom/send_lists.h"

// PhanBar: File, Edit and Midi menus; items found by code name.
class PhanBar : public QMenuBar
{
    Q_OBJECT
public:
    explicit PhanBar(QWidget* parent);
    QAction* Item(const std::string& codeName, int index = -1) const;

private:
    QMenu* AddMenu(const char* codeName, const char* text);
    QAction* AddItem(QMenu* menu, const char* codeName, const QString& text, const char* shortcut, int index = -1);
    std::map<std::string, QAction*> items_;
};

class PhanSnd : public QMainWindow, public Phantom_Module::View
{
    Q_OBJECT
public:
    // The window, created (opened on the phantom-bank tab with bank 1 shown) on first use.
    static PhanSnd* get();
    static PhanSnd* existing();
    // The opener of the menu items "Phantom Program Banks": creates, shows and raises it.
    static void ShowWindow();
    ~PhanSnd() override;

    QPushButton* AddBT = nullptr;        // "Add Current Program"
    SendList* pathList = nullptr;        // "Bank", "File", "Path"
    QPushButton* PushButton1 = nullptr;  // "Edit"
    SendList* LPrGrid = nullptr;         // "No.", "Program", "Send"
    SendList* FacList = nullptr;         // " ", "Bank Name"
    SendList* FPrGrid = nullptr;         // "No.", "Program", "Category", "Send"
    QPushButton* Tab1 = nullptr;         // "Phantom Banks"
    QPushButton* Tab12 = nullptr;        // "Factory Banks"
    PhanBar* Bar = nullptr;

    int TabNo = 0;
    int lastRow = 0;
    std::array<Q_Declar::ProgramRef, 128> FactP{};
    int FactProg = 0;

    void SwitchPhan(int tab);
    void ResizeMe();

    // The bank list and the program grid.
    void pathList_Change();
    bool LPrGrid_CellClick(int row, int column, bool contextual);
    void LPrGrid_DoubleClick();
    void LPrGrid_CellTextChange(int row, int column);
    void LPrGrid_LostFocus();
    // Programs dragged from the genetics window's offspring and Top Offspring lists: the first
    // one goes into the current slot.
    static bool LPrGrid_Accepts(const QMimeData* item);
    void LPrGrid_DropObject(const QMimeData* item);
    // The context menu's items with their tags (1 copy, 2 paste, 3 rename, 4 initialise; 0 none).
    std::vector<std::pair<int, QString>> LPrGrid_MenuItems() const;
    void LPrGrid_ContextualMenuAction(int tag);
    void AddBT_Action();
    void PushButton1_Action();

    void mnuCopy();       // the selected rows
    void mnuCopyNamed();  // the slot the context menu names
    void mnuPaste();
    void mnuRename();
    void mnuInit();

    // The factory tab.
    void FacList_Change();
    // Fills FactP and the grid from a factory image without its leading byte, bank 0-3.
    void Load_Rovovez_Fact(const Bytes& image, int bank);
    bool FPrGrid_CellClick(int row, int column, bool contextual);
    QString FPrGrid_MenuItem() const;
    void mnufactcopy();

    // Menu commands.
    void _FileLoadRovovezBank_Action();
    void _FileSaveAs_Action();
    void _LoadFromProgramBank_Action(int index);
    void _LoadFromGeneticsTopOffSpring_Action();
    void _FileClose_Action();
    void _EditCopy_Action();
    void _EditPaste_Action();
    void _EditRename_Action();
    void _EditInstertInitialProgram_Action();
    void _EditClearBank_Action();
    void _MidiDumpBanktoBank_Action(int index);

    void ShowBankRow(int bank) override;
    void ShowProgramRow(int slot) override;
    void SelectBankRow(int bank) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

public:
    // Runs once as the accessor makes the window.
    void Event_Open();

private:
    PhanSnd();
    void AddMenuHandlers();
    bool selectingBack_ = false;
    int editingRow_ = -1;
    std::set<std::string> toldMissing_;  // factory files found missing or incomplete
    DisplayLink<Phantom_Module::View> display_;
};
