// TransWin: the small box with a slider that sets how opaque a window is (10-100 percent).
#pragma once
#include <QLabel>
#include <QPointer>
#include <QSlider>
#include <QWidget>

class TransWin : public QWidget
{
    Q_OBJECT
public:
    // The single instance, made on first use; it hides when another window becomes active.
    static TransWin* get();
    static TransWin* existing();

    // Points the box at a window and its entry of the opacity table New_Declarations::TransPar
    // and shows it: a stored entry (above 0) moves the slider, which sets the window at once.
    void ShowMe(QWidget* window, int index);

    QSlider* Slider1 = nullptr;
    QLabel* StaticT = nullptr;
    QPointer<QWidget> FFF;  // the window the slider sets
    int PIndex = 0;         // its entry in the opacity table

protected:
    bool event(QEvent* event) override;

private:
    TransWin();
    void Slider1_ValueChanged(int value);
};
