// writesnd: the one way into "Write Program to Rovovez", and its refusal of an edit buffer
// that holds nothing to write.
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <algorithm>
#include <string>

#include "controls/window_front.h"
#include "core/global_state.h"
#include "transfer/write_program_dialog.h"

namespace {
QPointer<QMessageBox> refusal;

std::string RefusalText(int voice)
{
    const std::string whose = Q_Declar::CUR_MODE == 1 ? " of Instrument " + std::to_string(voice + 1) : "";
    return "Nothing was written: the edit buffer" + whose +
           " holds no program yet - none has been received, loaded or edited.\n"
           "Receive the program from the synthesizer, or load or initialize one first.";
}
}  // namespace

void writesnd::Open()
{
    OpenForVoice(Q_Declar::CUR_CHANNEL);
}

void writesnd::OpenForVoice(int voice)
{
    voice = std::clamp(voice, 0, 3);
    if (!Q_Declar::EditBufferHeld(voice)) {
        // Told without waiting: the synthesizer's messages go on arriving meanwhile.
        if (refusal) refusal->close();
        refusal =
            new QMessageBox(QMessageBox::Information, "Write Program to Rovovez",
                            QString::fromStdString(RefusalText(voice)), QMessageBox::Ok, QApplication::activeWindow());
        refusal->setAttribute(Qt::WA_DeleteOnClose);
        refusal->open();
        return;
    }
    writesnd* w = get();
    w->voice_ = voice;
    WindowFront::Show(w);
}

QWidget* writesnd::RefusalShown()
{
    return refusal;
}
