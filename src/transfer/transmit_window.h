// M_TRN: the "Transmit" window. So far it serves the operating-system update:
// it shows the loaded update file and sends it on "Start".
#pragma once
#include <QDialog>
#include <QLabel>
#include <QPushButton>

class M_TRN : public QDialog
{
    Q_OBJECT
public:
    // The window, created on first use; closing destroys it.
    static M_TRN* get();
    static M_TRN* existing();

    QLabel* Stat = nullptr;           // what is being sent
    QLabel* Info = nullptr;           // size of the loaded update
    QPushButton* StartCom = nullptr;  // "Start"

    void StartCom_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    void done(int result) override;

private:
    M_TRN();
    void Event_Close();
    bool closed_ = false;
    bool sending_ = false;  // the update is going out: the window stays until it is sent
};
