// SelectRVZ: the model choice window, asked once which variant of the synthesizer is connected.
#pragma once
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <array>

class SelectRVZ : public QDialog
{
    Q_OBJECT
public:
    // The single instance, created (and opened) on first use.
    static SelectRVZ* get();
    static SelectRVZ* existing();

    QLabel* StaticText1 = nullptr;
    std::array<QPushButton*, 3> Command1{};  // members 1 (keyboard) and 2 (desktop/rack); 0 unused

    // Sets the title, the question and the button captions by model code.
    void Event_Open();
    // Stores the chosen variant, writes the editor settings file and closes.
    void Command1_Action(int index);

protected:
    // Closing destroys the window; the accessor then makes a new one.
    void done(int result) override;
    // Only the two buttons end the choice: Escape does nothing, and a close
    // request is refused while the window is showing.
    void reject() override {}

private:
    SelectRVZ();
};
