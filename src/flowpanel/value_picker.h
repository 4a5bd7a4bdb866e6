// ComboWin: the small borderless picker that sets one sequencer step's value from a list.
#pragma once
#include <QComboBox>
#include <QWidget>
#include <string>

// Opened next to a clicked step label of the Sequencer window, on a step of the voice that
// window shows (the current voice); every value picked is sent at once, to that voice also when
// another voice has become the current one meanwhile, and the picker stays until the user turns
// to another window, which hides it.
class ComboWin : public QWidget
{
    Q_OBJECT
public:
    // The single instance, created on first use.
    static ComboWin* get();
    static ComboWin* existing();

    std::string TyPeX;  // kind of value picked: "S" a sequencer step
    int PIndex = 0;     // the step: sequence x 16 + step, 0-63
    int Voice = 0;      // the voice whose step it shows, 0-3
    QComboBox* CombB = nullptr;

    // Fills the list for one value of the current voice, selects the value it holds (sending
    // nothing) and shows the picker with its top at y and its right edge at x (screen coordinates).
    void ShowMe(const std::string& kind, int number, int x, int y);
    // A row chosen or the text changed: the leading number of the text is stored in the step of
    // Voice, shown and sent.
    void CombB_Change();

protected:
    void changeEvent(QEvent* event) override;

private:
    ComboWin();
};
