// Glb: the "Global Settings" window: one control per global parameter, indexed by its number.
#pragma once
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>
#include <array>

#include "core/display_registry.h"
#include "sysex/global_codec.h"

class ParameterCLass;

class Glb : public QWidget, public GlobalDisplay::View
{
    Q_OBJECT
public:
    // The window, created (and opened) on first use; closing destroys it.
    static Glb* get();
    static Glb* existing();
    // The opener of the "Global Settings" menu item and toolbar button: shows the window in front.
    static void Open();
    ~Glb() override;

    // Value controls by global parameter number; members that do not exist stay null.
    std::array<ParameterCLass*, 21> ParC{};  // sliders 0, 2, 3, 4, 10, 11, 14, 16
    std::array<QComboBox*, 28> qSc{};        // menus 5, 7, 9, 12, 13, 22, 23, 24, 25, 27
    std::array<QCheckBox*, 28> qSk{};        // check boxes 6, 8, 18, 19, 20, 21, 26
    std::array<QLabel*, 15> SText{};         // labels, numbered on their own
    std::array<QLabel*, 3> qSd{};            // row headings
    QToolButton* BankPRG = nullptr;          // program bank, parameter 1
    QToolButton* BankCMB = nullptr;          // combo bank, parameter 15
    QPushButton* PushButton1 = nullptr;      // "Get"
    // Says that the controls do not show the synthesizer's values yet; hidden once a global dump
    // has arrived while the window is open.
    QLabel* NotReceived = nullptr;

    void qSc_Change(int n);
    void qSk_Action(int n);
    void ParC_ValueChanged(int n);
    void BankPRG_Action(int row);
    void BankCMB_Action(int row);
    void PushButton1_Action();
    // Runs once, as the window is made: menus filled, controls of other models hidden, width.
    void Event_Open();
    void Event_Activate();

    void ShowParameter(int n, int value, bool guardSet) override;
    void ShowAll() override;

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    Glb();
    void CreateControls();
    QToolButton* BankButton(int x, int y, int rows, void (Glb::*action)(int));

    DisplayLink<GlobalDisplay::View> display_;
};
