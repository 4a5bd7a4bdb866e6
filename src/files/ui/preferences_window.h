// PrefWin: the "Preferences" window (mouse-wheel direction and knob drag mode).
#pragma once
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QWidget>
#include <array>

class PrefWin : public QWidget
{
    Q_OBJECT
public:
    // The window, created on first use; closing destroys it.
    static PrefWin* get();
    static PrefWin* existing();

    QTabWidget* TabPanel1 = nullptr;
    std::array<QLabel*, 13> ST{};        // members 4, 5 and 12
    std::array<QComboBox*, 3> ECcom{};   // one per control setting 0-2
    QPushButton* PushButton1 = nullptr;  // "OK"

    void ECcom_Change(int member);
    void PushButton1_Action();
    // Shows the settings in the combo boxes (every time the window becomes active).
    void Event_Activate();

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    PrefWin();
    void Event_Close();
};
