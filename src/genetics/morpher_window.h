// Morpher: the "Morpher" window: 101 programs from a base to a target, one chosen on a slider and sent to the edit
// buffer.
#pragma once
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QWidget>
#include <array>

#include "core/program_genetics.h"

// Made once on first use and shown; closing hides it at the compact height, keeping base,
// target, steps and choices until the application quits.
class Morpher : public QWidget
{
    Q_OBJECT
public:
    static Morpher* get();
    static Morpher* existing();
    // The opener of the Options menus: makes the window when needed, shows it and brings it to the front.
    static void Show();

    static constexpr int kWidth = 617;

    // Controls, by their names in the layout.
    QComboBox* CntNo = nullptr;
    QComboBox* ChNo = nullptr;
    QComboBox* PrGrid = nullptr;
    std::array<QLabel*, 2> Label1{};
    QLabel* PerLab = nullptr;
    QLabel* MorphLabel = nullptr;
    std::array<QCheckBox*, 8> Q_A{};
    std::array<QPushButton*, 4> BankX{};
    std::array<QPushButton*, 5> Command2{};  // "Close", "More", "Hide", "Get", "Add to Lib"
    QCheckBox* CB1 = nullptr;                // "Live Scroll"
    QScrollBar* qSv = nullptr;

    // Window properties.
    int MphBn = 0;
    int MphPr = 0;
    int SlidTag = 0;
    ProgramGenetics::Mask ExcFPar{};
    std::array<bool, 2> CheckVal{};

    int CompactHeight() const;
    int FullHeight() const;

    void Event_Open();
    void Event_Activate();

    void MorphFun(int mode);
    void SetFilt();
    void Q_A_Click(int index);
    void qSv_Change();
    void PrGrid_Change();
    void BankX_Click(int bank);
    void Command2_Click(int index);
    void ChNo_Click();
    void CntNo_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Morpher();
    void CreateControls();
    void SetHeight(int height);
    void ShowMorphLabel();
    void ShowBoxes();
    // The current voice's program becomes the base and the steps follow. "Get" (told) says why
    // an edit buffer that holds no program gives none; opening the window takes one silently.
    void TakeBase(bool told);
};
