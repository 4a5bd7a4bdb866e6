// PRXCon: the main window's program-banks panel: banks A-D as four lists of 128 slots, the slot
// and name of the program in the edit buffer, and "EDIT PROGRAM".
#pragma once
#include <QLabel>
#include <QWidget>
#include <array>

#include "controls/caption_labels.h"
#include "controls/painted_list_box.h"
#include "controls/push_buttons.h"
#include "core/display_registry.h"
#include "sysex/program_display.h"

class MenuRouter;

// One bank's list: row r is slot r, column 0 the slot label ("A001"), column 1 the name.
// The list never moves its highlight by itself: a click, a contextual click and a move of the
// highlight with the keyboard are handed to the panel, which selects through SelectPrg.
class PrgGrdList : public List_BoxClass
{
    Q_OBJECT
public:
    PrgGrdList(QWidget* parent, int index);

signals:
    // A press on a row: contextual for the secondary button (or Control-click on macOS).
    void CellClick(int list, int row, int column, bool contextual);
    // The keyboard moved the highlight to row.
    void KeySelect(int list, int row);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // Up, Down, Page Up, Page Down, Home and End select; every other key goes on to the window.
    void keyPressEvent(QKeyEvent* event) override;
};

class PRXCon : public QWidget, public ProgramDisplay::Banks
{
    Q_OBJECT
public:
    explicit PRXCon(QWidget* parent = nullptr);
    ~PRXCon() override;

    static constexpr int kWidth = 936;      // as the main window embeds it
    static constexpr int kListsTop = 35;    // top edge of the four lists
    static constexpr int kListWidth = 200;  // each list; column 0 is 36 wide

    QLabel* Prglab = nullptr;             // "Program Banks:"
    QLabel* CurSndN = nullptr;            // slot of the program in the edit buffer ("A001")
    std::array<PrgGrdList*, 4> PrgGrd{};  // banks A-D
    LabelNClass* CurSndT = nullptr;       // name of the program in the edit buffer; a click renames it
    ButtonClass* PRBEDITPC = nullptr;     // "EDIT PROGRAM"

    // Makes (bank 0-3, program 0-127) the current slot and highlights it. Unless the echo guard
    // is set it then tells the synthesizer (global parameters 1 and 0 in program mode, combo
    // parameters 2 and 1 of the current voice in combo mode), loads the stored copy into the
    // edit state and requests the program (with model code 11 after a pause of 50 ms in the
    // transport's queue). A bank or program outside those ranges does nothing.
    void SelectPrg(int bank, int program);
    // The lists reach from their top edge to the panel's bottom edge.
    void ResizeMe();
    // Registers the panel's twins of the main window's menu handlers with the router; they
    // run the main window's commands, except Edit Program, which edits the selected slot.
    void AddMenuHandlers(MenuRouter& router);

    // Remembers the slot in the main window, then pops up the slot's context menu or selects it.
    void PrgGrd_CellClick(int list, int row, int column, bool contextual);
    void CurSndT_Click();
    void PRBEDITPC_Click();
    // Edit Program of the panel: the selected slot's stored copy to the edit buffer and the
    // program edit window.
    void _ProgramEditProgram_Action();

    void ShowCurrentName(const Bytes& name) override;
    void ShowCurrentSlot(const std::string& text) override;
    void SetBankListName(int bank, int number, const Bytes& name16) override;
    void ShowSelection(int bank, int program) override;
    bool ListedRow(int bank, int number, std::string& label, std::string& name) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Event_Open();
    DisplayLink<ProgramDisplay::Banks> display_;
};
