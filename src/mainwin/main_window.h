// QMQ: the main (hub) window: tool bar, snapshot and sequencer buttons, status line, the
// program-banks panel, the combo-banks panel and the combo editor, and the two main menu bars.
#pragma once
#include <QLabel>
#include <QMainWindow>
#include <QScrollBar>
#include <QToolButton>
#include <array>

#include "controls/menu_router.h"
#include "controls/screen_pace.h"
#include "controls/status_text.h"
#include "core/display_registry.h"
#include "mainwin/program_banks_panel.h"
#include "sysex/mode_display.h"
#include "sysex/status_line.h"

class CEditCon;
class CRXCon;
class MainMenuBar;
class MenuMainC;
class MenuMainP;
class SeqOnOFFClass;
class SeqResButton;

class QMQ : public QMainWindow, public StatusLine::View, public ModeDisplay::View
{
    Q_OBJECT
public:
    // The single instance, created (and opened) on first use.
    static QMQ* get();
    // The instance when it exists, else nullptr (never creates it).
    static QMQ* existing();
    // Makes the window ahead of its first get(), where the start has time to spare: until get()
    // takes it up it stays hidden and out of reach (existing() does not return it), and only
    // follows what the editor tells its displays.
    static void Prepare();
    ~QMQ() override;

    // Size of the area below the menu bar when the window is made, and its least height.
    static constexpr int kWidth = 1005;
    static constexpr int kHeight = 600;
    static constexpr int kMinWidth = 200;
    static constexpr QRgb kBackground = 0x0B131A;

    QToolButton* PButt = nullptr;           // "Snap" (member 1 of its array)
    std::array<QToolButton*, 11> ToolBr{};  // the tool bar, by index
    StatusLabel* StatA = nullptr;           // status line
    QLabel* RVSmPic = nullptr;              // model picture where "Combo" and "Program" would stand
    PRXCon* PRGX = nullptr;                 // program banks
    CRXCon* CRGX = nullptr;                 // combo banks
    CEditCon* CBEdit = nullptr;             // combo editor
    QScrollBar* ScrollP = nullptr;          // view 3 or 2 of the combo side
    SeqResButton* SeqRes = nullptr;         // sequencer reset (sent on the press)
    SeqOnOFFClass* SeqOnOFF = nullptr;      // sequencer run/stop

    int menuBn = 0;  // bank of the program slot last clicked in the program-banks panel
    int menuPr = 0;  // its program number

    // The area below the menu bar that holds the controls.
    QWidget* Content() const { return content_; }

    // Arranges the panels for view 0 program banks, 1 combo banks, 2 combo editor over the
    // program banks, 3 combo banks beside the combo editor (2 becomes 3 on a screen wider than
    // both); then ResizeMe. Other values only refit the panels. The window then grows, never
    // shrinks, until the panels shown fit its width, as far as the screen allows.
    void Switch_Mode(int mode);
    // Fits the scroll bar and the shown bank panels to the window's size.
    void ResizeMe();

    // The two menu bars, each made on first use and kept for the run.
    MenuMainP* MenuBarP();
    MenuMainC* MenuBarC();
    // The bar the window shows now.
    MainMenuBar* ShownBar() const { return shownBar_; }
    // Model item 1 or 2 of the bar on show.
    QAction* ModelType(int index) const;
    // The menu commands' handlers, registered by the window and its panels.
    MenuRouter& Router() { return router_; }
    // Runs the command of a menu item by its name; false when no handler can run it.
    bool Route(const QString& itemName) { return router_.Run(itemName); }
    // Where one application menu bar does not serve every window (Linux, Windows), its items
    // join the Edit menu of both bars.
    void JoinApplicationItems(const QList<QAction*>& items);

    // Title and tool bar by model code, program mode, the program banks below the tool bar.
    // Runs once, as the accessor makes the window.
    void Event_Open();
    void Event_Activate();
    // True keeps the window open (the quit question was answered No).
    bool Event_CancelClose();
    void ToolBr_Action(int index);
    void PButt_Action(int index);
    void ScrollP_ValueChanged(int value);

    // Edit Program of the window: the edit buffer as it is, in the program edit window.
    void _ProgramEditProgram_Action();
    // Paste/Write Combo: into the selected combo slot while the combo banks are shown, else
    // into the combo edit buffer.
    void _EditPasteCombo_Action();
    // Write Combo: the write dialog, in combo mode only.
    void _ComboWriteCombo_Action();
    // Model: variant 1 keyboard, 2 desktop or rack.
    void _ModelType_Action(int index);

    // The status line shows the latest text at the screen's pace (ScreenPace): a run of texts
    // (one for each message of a bank being received) is drawn once an interval, the text
    // written out only then.
    void StatusChanged() override;
    // Program (0) or combo (1) mode: its menu bar, the model items, then view 0 or 1.
    void ShowMode(int mode) override;

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool opened_ = false;  // Event_Open has run
    QMQ();
    void BuildToolBar();
    void ShowBar(MainMenuBar* bar);
    void WireBar(MainMenuBar* bar);
    void JoinInto(MainMenuBar* bar);
    void RefreshEnabled(MainMenuBar* bar);
    void RegisterCommands();
    void RegisterComboPanels();
    void GrowToFitPanels();

    QWidget* content_ = nullptr;
    MenuRouter router_;
    MenuMainP* barP_ = nullptr;
    MenuMainC* barC_ = nullptr;
    MainMenuBar* shownBar_ = nullptr;
    QList<QAction*> joinedItems_;
    DisplayLink<StatusLine::View> status_;
    ScreenPace* statusPace_ = nullptr;
    DisplayLink<ModeDisplay::View> mode_;
};
