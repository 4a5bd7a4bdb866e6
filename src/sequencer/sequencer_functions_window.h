// SeqFun: the "Sequencer Functions" window: transforms over a range of one sequence's steps, with one Undo.
#pragma once
#include <QWidget>
#include <array>

class QComboBox;
class QPushButton;
class QSpinBox;

// Works on sequence Q_Declar::SeqFunSeq, steps Q_Declar::SeqFunFrom..SeqFunTo (shown 1-16)
// of the current voice. Each function keeps the sequence's values for one Undo, which is
// forgotten when the window closes.
class SeqFun : public QWidget
{
    Q_OBJECT
public:
    static SeqFun* get();
    static SeqFun* existing();

    // Shows the window on sequence 0-3, over its whole range.
    void ShowOn(int sequence);

    QComboBox* Sequence = nullptr;
    QSpinBox* From = nullptr;  // 1-16
    QSpinBox* To = nullptr;    // 1-16
    QSpinBox* FillValue = nullptr;
    QPushButton* ShiftLeft = nullptr;
    QPushButton* ShiftRight = nullptr;
    QPushButton* Reverse = nullptr;
    QPushButton* Invert = nullptr;
    QPushButton* Fill = nullptr;
    QPushButton* Randomise = nullptr;
    QPushButton* Undo = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    SeqFun();
    // The choices shown become the shared range, the function runs and Undo follows.
    void RunFunction(int function);
    void TakeChoices();
    void ShowUndo();
};
