// SndMut: the "Program Genetics" window: two parents, 128 offspring bred from them, exclusions, and the Top Offspring.
#pragma once
#include <QCheckBox>
#include <QMainWindow>
#include <QPushButton>
#include <array>
#include <functional>
#include <map>

#include "bankmgr/bank_manager_controls.h"
#include "controls/arrow_button.h"
#include "controls/led_check_boxes.h"
#include "controls/listbox.h"
#include "core/display_registry.h"
#include "core/program_genetics.h"
#include "sysex/mode_display.h"

class QMenu;
class QMimeData;

// Made once on first use and shown; closing hides it, so offspring, exclusions, selections and
// the Top Offspring stay until the application quits.
class SndMut : public QMainWindow, public ModeDisplay::View
{
    Q_OBJECT
public:
    static SndMut* get();
    static SndMut* existing();
    // The opener of the menus: makes the window when needed, shows it and brings it to the front.
    static void Show();
    ~SndMut() override;

    static constexpr int kWidth = 924;
    static constexpr int kHeight = 538;
    // The most Top Offspring the store holds.
    static constexpr int kTopCapacity = 20001;

    // Controls, by their names in the layout.
    Listbox* PPGrid = nullptr;           // one row per parameter 0-191: "No.", "E" (check box), "Parameter"
    std::array<QPushButton*, 4> GenR{};  // "Mix", "Morph", "Mutate", "Random"
    std::array<QPushButton*, 1> ResetC{};
    QCheckBox* AutoA = nullptr;
    std::array<MBankList*, 2> PrList{};  // 0 Mommy, 1 Daddy
    QPushButton* MBSelect = nullptr;
    QPushButton* DBSelect = nullptr;
    MBankList* TopList = nullptr;
    MBankList* Kids = nullptr;
    QPushButton* PushButton1 = nullptr;  // "Edit"
    QPushButton* PushButton2 = nullptr;  // "Write"
    ArrowButton* ArrowToTop = nullptr;
    std::map<int, LedCheckClass*> EXCLF;  // members 1-7, 9-13, 15-26
    QMenu* MBMenu = nullptr;
    QMenu* DBMenu = nullptr;

    // Window properties.
    ProgramGenetics::Mask ExcFPar{};
    int GemBankM = 0;
    int GemBankD = 0;
    int kdrow = 0;
    int torow = 0;

    // Window events.
    void Event_Open();
    void Event_Paint(QPainter& g);
    void ResizeMe();

    // Breeding and exclusions.
    void GenR_Action(int index);
    void ResetC_Action();
    void PPGrid_CellAction(int row, int column);
    bool PPGrid_CellClick(int row, int column);
    void EXCLF_Clicked(int index);

    // Parents, offspring and Top Offspring.
    void BnkM_Click(int bank);
    void BnkD_Click(int bank);
    void MBSelect_Action(int row);
    void DBSelect_Action(int row);
    bool PrList_CellClick(int index, int row);
    // A row selected in the offspring or Top Offspring list becomes the current one; a selection
    // the user completed there (MBankList::Chosen, never the press of a drag) is auditioned while
    // "Auto Audition" is ticked.
    void Kids_Change();
    void TopList_Change();
    void Kids_Chosen();
    void TopList_Chosen();
    QMimeData* Kids_DragRow(int row);
    QMimeData* TopList_DragRow(int row);
    void TopList_DropObject(const QMimeData* item);
    // Appends a copy of a complete program to the Top Offspring; false when it was not added
    // (incomplete, or the store is full: then the user is told).
    bool AddToTopOf(const Rovovez_Program& program);
    void ArrowToTop_Action();
    void PushButton1_Action();
    void PushButton2_Action();

    // Menu items.
    bool _FileQuit_Action();
    bool _FileRovovezBankManagerLibrarian_Action();
    bool _FilePhantomProgramBanks_Action();
    bool _EditClearTopOffspring_Action();

    void ShowMode(int mode) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    SndMut();
    void BuildMenuBar();
    void CreateControls(QWidget* panel);
    void FillParentList(int index, int bank);
    void SetExcluded(int row, bool excluded);
    void Audition(const Rovovez_Program& program);
    static void TellTopFull();

    QWidget* panel_ = nullptr;
    DisplayLink<ModeDisplay::View> modeLink_;
};

// What the genetics window opens in windows it cannot include: those windows (or the shell)
// install the entries. An entry left empty leaves its menu item disabled.
namespace GeneticsReach {
struct Entries {
    std::function<void()> ShowPhantomBanks;  // the "Phantom Program Banks" window
};
Entries& Installed();
}  // namespace GeneticsReach
