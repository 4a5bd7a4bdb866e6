// StatWin: the strip that shows the last setting typed on the computer keyboard for one second.
#pragma once
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <string>

class StatWin : public QWidget
{
    Q_OBJECT
public:
    // The pop-up, made (centred on the main screen) when it is not open.
    static StatWin* get();
    static StatWin* existing();

    // Shows the text and keeps the pop-up up until one second after the last text.
    static void ShowText(const std::string& text);

    QLabel* Stat = nullptr;
    QTimer Timer1;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;

private:
    StatWin();
};
