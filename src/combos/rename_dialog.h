// renEV: the "Rename" dialog of the program in a voice's edit buffer ("PR") and of the
// combo in the combo edit buffer ("CB"); it changes only the names the editor shows and keeps for
// the edit buffers, nothing stored in a bank and nothing on the synthesizer.
#pragma once
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <string>

class renEV : public QDialog
{
    Q_OBJECT
public:
    // The dialog, created on first use; closing ends it and the next use makes a new one.
    static renEV* get();
    static renEV* existing();

    QPushButton* PushButton1 = nullptr;  // "Cancel"
    QPushButton* PushButton2 = nullptr;  // "OK", the default button
    QLabel* SText = nullptr;
    QLineEdit* EText = nullptr;
    std::string typex;  // "PR" or "CB"
    int voice = 0;      // "PR": the voice whose program the dialog renames

    // Keeps the kind (and for "PR" the voice 0-3 named, which OK renames whichever voice is
    // current meanwhile), puts the name without its surrounding blanks into the field and opens
    // the dialog (it returns at once). The field takes only what the synthesizer can show.
    void Set_Rename(const std::string& kind, const std::string& name, QWidget* parent, int voice = 0);
    void PushButton2_Action();
    void PushButton1_Action();

protected:
    // Escape does not choose Cancel: only Cancel, OK or the close button end the dialog.
    void keyPressEvent(QKeyEvent* event) override;

private:
    renEV();
};
