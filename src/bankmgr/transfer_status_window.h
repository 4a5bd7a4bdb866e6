// MsgTr: the small status window shown while several library programs are written into a bank.
#pragma once
#include <QLabel>
#include <QWidget>

class MsgTr : public QWidget
{
    Q_OBJECT
public:
    // The window, created (and shown, centred over the window over) on first use; closing destroys it.
    static MsgTr* get(QWidget* over = nullptr);
    static MsgTr* existing();

    QLabel* Stat = nullptr;

    // Shows text at once, without waiting for the event loop.
    void SetStatus(const QString& text);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    explicit MsgTr(QWidget* parent);
};
