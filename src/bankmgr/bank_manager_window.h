// MBANK: the "Rovovez Bank Manager" window: one synthesizer program bank beside the program
// library's 32 categories, with the commands, menus and drags that move programs between them.
#pragma once
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTimer>
#include <array>
#include <functional>
#include <map>
#include <string>

#include "bankmgr/bank_manager_controls.h"
#include "controls/arrow_button.h"
#include "controls/led_check_boxes.h"
#include "core/bank_manager_state.h"
#include "core/display_registry.h"
#include "core/program_library.h"
#include "sysex/program_display.h"

class MenuBank;

class MBANK : public QMainWindow,
              public Dude_Lib_Module::View,
              public New_Declarations::BankView,
              public ProgramDisplay::Banks
{
    Q_OBJECT
public:
    // The window: created (controls built, opened and shown) on first use; it hides instead of
    // closing until the application quits.
    static MBANK* get();
    // The window when it exists (never creates it).
    static MBANK* existing();
    ~MBANK() override;

    // Controls (names and places of the layout).
    QTimer* TimerReq = nullptr;
    std::array<MBankCatN*, 32> CatN{};
    std::array<MBankCatNu*, 32> CatNu{};
    QLabel* Stat = nullptr;
    MBankList* LbGrid = nullptr;  // the library list: programs of the current category
    MBankList* PrGrid = nullptr;  // the bank list: the 128 programs of the shown bank
    QLineEdit* EditCat = nullptr;
    QPushButton* PushB1 = nullptr;  // "Edit" of the bank
    QPushButton* BankBut = nullptr;
    QPushButton* PushB2 = nullptr;        // "Edit" of the library
    QPushButton* PushB0 = nullptr;        // PushB(0), "Add Current Program"
    QPushButton* SSCommand1_2 = nullptr;  // SSCommand1(2), the move arrow beside the counts
    std::array<QPushButton*, 8> ButB{};   // members 1-7
    ArrowButton* ArrowToLib = nullptr;    // upper arrow: bank programs into the library
    ArrowButton* ArrowToBank = nullptr;   // lower arrow: library programs into the bank
    MBankMarker* CatArr = nullptr;        // marks the current category
    LedCheckClassLb* AutoLAA = nullptr;   // "Auto Audition"
    LedCheckClassLb* AutoBLD = nullptr;   // "Use Loaded Data"
    MBankCanvas* Canvas = nullptr;        // the content area
    QMenu* BankMenu = nullptr;            // the bank selector's rows

    // Window properties.
    // The program of the highlighted bank row (the one last selected here or shown as selected
    // elsewhere): the first slot the window writes into. -1 while no row is highlighted (another
    // bank shown, the selection cleared): then nothing is written or edited, except a drop,
    // which takes the row under the pointer.
    int Cur_InBank = -1;
    int Cur_MoveTo = 0;  // category beside which the move arrow stands
    bool NoGo = false;   // the category name editor has the focus
    int RenTxTNo = 0;    // category whose name is being edited

    // Window events.
    void Event_Open();
    void Event_Activate();
    bool Event_MouseDown(int x, int y);
    void Event_Paint(QPainter& g);
    bool Event_KeyDown(QKeyEvent* event);

    void ResizeMe();
    // The bank (0-3) the bank list shows: the bank every command of the window acts on.
    int FindOutBank() const { return shownBank_; }
    // A row selected in a list: the window records it (the bank row as the slot its commands
    // act on, the library row as the entry); nothing is sent or loaded.
    void Change_BankSelection(int row);
    void Change_LibSelection(int row);
    // A selection the user completed (MBankList::Chosen): with "Auto Audition" on, the first
    // selected row is auditioned (a bank row selected on the synthesizer
    // and shown in the editor, or with "Use Loaded Data" its stored program put into the edit
    // buffer; a library row put into the edit buffer). With it off nothing is sent or loaded.
    void AuditionBankSelection();
    void AuditionLibSelection();
    void BankBut_Action(int row);
    void PrGrid_Change();
    void LbGrid_Change();

    // Category rows.
    bool CatN_MouseDown(int index);
    void CatN_ContextualMenu(int index);
    void CatN_MouseEnter(int index);
    void CatN_MouseExit(int index);
    bool CatNu_MouseDown(int index);
    void CatN_DblClick(int index);
    void EditCat_GotFocus();
    void EditCat_KeyDown(const QString& text);
    void EditCat_Done();
    void EditCat_LostFocus();

    // Drags and drops.
    QMimeData* PrGrid_DragRow(int row);
    QMimeData* LbGrid_DragRow(int row);
    void CatN_DropObject(int index, const QMimeData* item);
    void LbGrid_DropObject(const QMimeData* item);
    // row: the bank row under the pointer (-1 none), the slot when no row is highlighted.
    void PrGrid_DropObject(const QMimeData* item, int row);

    // Arrows and buttons.
    void ArrowToLib_Action();
    void ArrowToBank_Action();
    void SSCommand1_Action();
    void ButB_Action(int index);  // also PushB(0) with index 0
    void PushB1_Action();
    void PushB2_Action();

    // Renaming.
    void RenameB();
    void RenameL();

    // Menu commands by code name (registered handlers; True when handled).
    bool RunMenuCommand(const std::string& codeName);
    bool HasMenuHandler(const std::string& codeName) const;
    // Enables exactly the menu items that have a handler that can run now.
    void UpdateMenuEnabling();
    MenuBank* Menu() const;
    void mnuLCopyAction();
    void mnuLDelAction();

    // Shows of the library, the bank list and the bank lists' names.
    void ShowCategory(int cat) override;
    void ShowCount(int cat) override;
    void ShowEntryName(int position) override;
    void ShowBank(int bank) override;
    void RefreshNames(int bank) override;
    void ShowCurrentName(const Bytes&) override {}
    void ShowCurrentSlot(const std::string&) override {}
    void SetBankListName(int bank, int number, const Bytes& name16) override;
    // A program selected elsewhere (the main window, the synthesizer): the list shows its bank
    // and highlights it, and the window's commands act on it from then on.
    void ShowSelection(int bank, int program) override;

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    MBANK();
    void Layout();
    void CreateControls();
    void AddMenuHandlers();
    void AddHandler(const std::string& codeName, std::function<bool()> handler,
                    std::function<bool()> available = nullptr);
    // Highlights the row of program (keeping a selection of several rows that starts there)
    // without auditioning it, and makes it the window's slot.
    void HighlightSlot(int program);
    // The names of the shown bank, row by row, as the bank holds them now.
    void RefreshShownNames();

    // Bank and library commands shared by menus, arrows and drops.
    void AppendToCategory(const std::vector<const Rovovez_Program*>& programs, int cat);
    void MoveSelectedLibraryPrograms(int target);
    std::vector<int> SelectedLibraryPositions() const;
    const Rovovez_Program* LibraryProgram(int position) const;
    void WriteLibrarySelectionToBank(int bank, int first, bool withStatus);
    void ReceiveShownBank();
    void TransmitShownBank();
    bool PasteIntoBank();
    bool NewBank();
    void LibraryFromUserBank();

    struct Handler {
        std::function<bool()> run;
        std::function<bool()> available;  // empty: always
    };
    std::map<std::string, Handler> handlers_;
    int shownBank_ = 0;  // the bank the list shows
    DisplayLink<Dude_Lib_Module::View> libraryDisplay_;
    DisplayLink<New_Declarations::BankView> bankDisplay_;
    DisplayLink<ProgramDisplay::Banks> namesDisplay_;
};

// What the bank manager opens that lives in windows above it: the shell and those windows
// install these. An entry left empty leaves its menu item disabled.
namespace BankManagerReach {
struct Entries {
    std::function<void()> ShowGenetics;  // the "Program Genetics" window
    std::function<void()> ShowVPiano;    // the "V-Piano" window
    std::function<void()> ShowAbout;     // the About window, modal
};
Entries& Installed();
}  // namespace BankManagerReach
