// Glb: the "Global Settings" window: controls indexed by global parameter number.
#pragma once
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QWidget>
#include <array>

#include "core/display_registry.h"
#include "sysex/global_codec.h"

class Glb : public QWidget, public GlobalDisplay::View
{
    Q_OBJECT
public:
    static Glb* get();
    static Glb* existing();

    // A value control: its position and its value text.
    struct ParameterControl {
        QSlider* slider = nullptr;
        QLabel* text = nullptr;
        int number = 0;
        int lastPainted = -1;
        // Stores value; a new non-negative value is shown with its value text.
        void SetValue(int value);
        int Value() const { return slider ? slider->value() : -1; }
    };

    std::array<ParameterControl, 41> ParC;  // 0, 2, 3, 4, 10, 11, 14, 16
    std::array<QComboBox*, 41> qSc{};       // 5, 7, 9, 12, 13, 22, 23, 24, 25, 27
    std::array<QCheckBox*, 41> qSk{};       // 6, 8, 18, 19, 20, 21, 26
    QPushButton* BankPRG = nullptr;
    QPushButton* BankCMB = nullptr;

    void ShowParameter(int n, int value, bool guardSet) override;
    void ShowAll() override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    Glb();
    DisplayLink<GlobalDisplay::View> display_;
};
