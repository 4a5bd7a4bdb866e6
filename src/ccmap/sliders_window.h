// CCEmu: the "Continuous Controllers" window: a slider for each controller the synthesizer answers.
#pragma once
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QWidget>
#include <array>

#include "core/controller_map.h"
#include "core/display_registry.h"
#include "sysex/main_channel_display.h"

// Twelve rows visible over the 43 controllers; moving a slider sends a Control Change of that
// controller with the slider's position (0-100) on the chosen channel. Closing only hides it.
class CCEmu : public QWidget, public MainChannelDisplay::View
{
    Q_OBJECT
public:
    static CCEmu* get();
    static CCEmu* existing();
    ~CCEmu() override;

    static constexpr int kRows = 12;

    struct Row {
        int controller = 0;
        int parameter = 0;
        int value = 0;  // the value last set, 0-100
    };

    QScrollBar* VScroll1 = nullptr;
    std::array<QLabel*, kRows> qSd{};   // row number and parameter name
    std::array<QLabel*, kRows> qSn{};   // "CC# " and the controller number
    std::array<QSlider*, kRows> qSv{};  // the controller value
    std::array<QLabel*, kRows> qSc{};   // the value in decimal
    std::array<QLabel*, kRows> qSp{};
    QComboBox* chan = nullptr;  // transmit channel
    QLabel* Label1 = nullptr;
    QLabel* Mch = nullptr;  // the synthesizer's main MIDI channel
    QPushButton* Command1 = nullptr;

    int TopI = 0;  // table row in the first visible row
    int ChnI = 0;  // transmit channel 0-15
    std::array<Row, cc_map_module::kFixedCount> CCS{};

    // Refreshes the visible rows from the table at the scroll bar's position (sends nothing).
    void VScroll1_Change();
    void qSv_Change(int index);
    void chan_Click();
    // Every value back to 0 (sends nothing).
    void Command1_Action();

    void ShowMainChannel(int channel) override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    CCEmu();
    void Event_Open();

    bool filling_ = false;  // the window is moving its own sliders
    DisplayLink<MainChannelDisplay::View> display_;
};
