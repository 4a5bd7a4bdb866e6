// M_REC: the "Receive" window that fetches a whole set from the synthesizer, item by item.
#pragma once
#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>

#include "core/display_registry.h"
#include "sysex/receive_chain.h"
#include "sysex/receive_progress.h"

class M_REC : public QDialog, public ReceiveProgress::View
{
    Q_OBJECT
public:
    static M_REC* get();
    static M_REC* existing();

    QLabel* SType = nullptr;
    QProgressBar* PBar = nullptr;  // item within the current bank, maximum 128
    QLabel* Stat = nullptr;        // status of the receive
    QTimer* Timer1 = nullptr;      // request timer (pacing)
    QTimer* TimerREC = nullptr;    // watchdog, 1200 ms

    // The pending request, as Dump_Reqest numbers it.
    int FireReq = 0, FireHH = 0, FireLL = 0;

    // Stores the next request and sends it after the pacing delay; the watchdog is stopped.
    void Fire_Req(int type, int first, int second) override;
    void SetBar(int value) override;
    void SetStatus(const std::string& text) override;
    void CloseReceive() override;
    void ReceiveFinished() override;
    // Start: sends the first request of the receive chosen by Q_Declar::Receive_TYPE.
    void StartCom_Action();
    void Timer1_Action();
    // Asks whether to request again, without waiting for the answer: a reply that comes
    // meanwhile goes on as usual, and OK sends the request again only if the receive still
    // waits for that same reply.
    void TimerREC_Action();
    bool Asking() const { return asking_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    M_REC();
    DisplayLink<ReceiveProgress::View> display_;
    bool asking_ = false;
    ReceiveChain::Request askedFor_;
};
