// CEditCon: the combo editor panel: the four voices of the combo edit buffer in a grid, their key
// and velocity zones, one chosen combo parameter for all four voices (name, value, slider), the
// eight edit-sync LEDs, the combo's slot and name, and the line reporting the last change. While
// the combo edit buffer holds no combo, a notice in front of the panel says so.
#pragma once
#include <QLabel>
#include <QWidget>
#include <array>

#include "controls/caption_labels.h"
#include "controls/combo_grid.h"
#include "controls/horizontal_slider.h"
#include "controls/key_zone_editor.h"
#include "controls/menu_router.h"
#include "controls/velocity_zone_editor.h"
#include "core/display_registry.h"
#include "sysex/combo_display.h"
#include "sysex/program_display.h"

// An edit-sync LED: off, on, and held down.
class SyncLed : public QWidget
{
    Q_OBJECT
public:
    SyncLed(QWidget* parent, int index);
    int Index;
    int State = 0;  // 0 off, 1 on, 2 held down
signals:
    void Pressed(int index);
    void Released(int index);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// The heading strip over the grid.
class HeadingStrip : public QWidget
{
    Q_OBJECT
public:
    HeadingStrip(QWidget* parent, const std::array<int, 41>& positions);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    const std::array<int, 41>& positions_;
};

// The voices' program names follow the program banks: a slot renamed however (a name received,
// a file or all data loaded, a paste or write) shows its new name at once in every voice row
// that plays it.
class CEditCon : public QWidget, public ComboDisplay::Editor, public ProgramDisplay::Banks
{
    Q_OBJECT
public:
    explicit CEditCon(QWidget* parent = nullptr);

    static constexpr int kWidth = 828;
    static constexpr int kHeight = 362;

    QLabel* StaticText1 = nullptr;  // "Keyboard Zones"
    QLabel* StaticText4 = nullptr;  // "Velocity Zones"
    QLabel* CurCmbN = nullptr;      // slot of the current combo
    QLabel* StaticText3 = nullptr;  // "Program Edit Sync"
    QLabel* StaticText5 = nullptr;  // "Sequencer Edit Sync"
    std::array<SyncLed*, 8> QSI{};
    KeyZoneClass* KeyZ = nullptr;
    VelZoneClass* VelZ = nullptr;
    QLabel* InsIm = nullptr;  // current-voice marker
    std::array<HSlider*, 4> qSv{};
    std::array<LabelValueClass*, 4> qSpc{};
    HeadingStrip* Canvas1 = nullptr;
    LabelValueClass* ParLabel = nullptr;
    GridClass* CBGrid = nullptr;
    std::array<LabelValueClass*, 4> qSd{};
    LabelNClass* CurCmbT = nullptr;
    QLabel* NotReceived = nullptr;  // in front of the panel while the combo edit buffer holds no combo

    std::array<int, 41> LW{};  // x of the grid's column headings

    void Event_Open();
    void QSI_MouseDown(int index);
    void QSI_MouseUp(int index);
    void KeyZ_ValueChangedL(int voice);
    void KeyZ_ValueChangedR(int voice);
    void VelZ_ValueChangedB(int voice);
    void VelZ_ValueChangedT(int voice);
    void qSv_Change(int voice, int value);
    // Opens the value pop-up of voice's value label (not for program and bank).
    void qSpc_Click(int voice);
    void CBGrid_Click(int row, int column);
    void CurCmbT_Click();
    void Init_Sliders(int parameter);
    // Places the value pop-up at (x, y) for voice and shows it; nothing when show is false.
    void Show_Combo(int voice, int x, int y, bool show);

    // Menu commands of the combo-mode menu bar that the panel answers (reported as not handled):
    // copy the edit buffer alone into the combo clipboard, paste the clipboard's first combo into
    // the edit buffer, initialise the edit buffer, open Write Combo in combo mode.
    bool _EditCopyCombo_Action();
    bool _EditPasteCombo_Action();
    bool _EditInitialCombo_Action();
    bool _EditWriteCombo_Action();
    // Registers those four with the router of the window the panel is part of, as an editor's.
    void AddMenuHandlers(MenuRouter& router);

    void Display_Combo() override;
    void ShowEditedName(const Bytes& name) override;
    void ShowEditedSlot(const std::string& slot) override;
    void ShowComboParameter(int voice, int parameter) override;
    void ShowVoice(int voice) override;
    void ShowHeld() override;

    // The program banks' names (the panel shows no current program label nor selection).
    void SetBankListName(int bank, int number, const Bytes& name16) override;
    void ShowCurrentName(const Bytes&) override {}
    void ShowCurrentSlot(const std::string&) override {}
    void ShowSelection(int, int) override {}

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void ShowRow(int voice);
    QImage background_;
    DisplayLink<ComboDisplay::Editor> display_;
    DisplayLink<ProgramDisplay::Banks> names_;
};

// CombiWin: the value pop-up of a parameter row: one combo box of the parameter's value texts.
class QComboBox;
class CombiWin : public QWidget
{
    Q_OBJECT
public:
    static CombiWin* get();
    static CombiWin* existing();
    QComboBox* CombB = nullptr;
    int CombTag = 0;  // the voice whose value it edits
    void CombB_Change(int row);

protected:
    void changeEvent(QEvent* event) override;

private:
    CombiWin();
};
