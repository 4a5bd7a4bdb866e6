// MesQ: the window of the editor's modal message box.
#pragma once
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <array>

#include "core/message_box.h"

class MesQ : public QDialog
{
    Q_OBJECT
public:
    // A new box built from its layout; the box last created while it is open.
    static MesQ* get();
    static MesQ* existing();

    QLabel* StatLab = nullptr;
    std::array<QPushButton*, 3> cmdOK{};  // by answer: 0 Cancel, 1 OK, 2 NO

    // Leaves the pressed member's index in ZZZZZ::OKselect and closes the box.
    void cmdOK_Action(int index);

    // A new box with message, shown modally until a button closes it: what ZZZZZ::MOKBox and
    // MqBOX show once the application shell installed it (ZZZZZ::InstallMessageBox).
    static void Show(const std::string& message);
    // A new box with message, modal to owner's window only, that returns at once: what
    // ZZZZZ::MOKBoxOpen shows (ZZZZZ::InstallOpenBox). It is deleted when it closes, or
    // with owner.
    static void Open(QObject* owner, const std::string& message, ZZZZZ::Answered answered);
    // The framework's question with Yes, No and Cancel and an empty title, over the active
    // window until answered: what ZZZZZ::AskYesNoCancel shows (ZZZZZ::InstallQuestion).
    static ZZZZZ::Reply AskYesNoCancel(const std::string& message);

protected:
    // The box answers only through its buttons (Escape presses "&Cancel"): a
    // close request is refused while the box is still showing.
    void reject() override {}

private:
    MesQ();
};
