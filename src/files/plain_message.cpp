// PlainBox: modal information box (or the tests' recorder).
#include "files/plain_message.h"

#include <QApplication>
#include <QMessageBox>

namespace PlainBox {
namespace {
Recorder& TheRecorder()
{
    static Recorder recorder;
    return recorder;
}
}  // namespace

void Show(const std::string& text)
{
    if (TheRecorder()) {
        TheRecorder()(text);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), QString::fromStdString(text), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

void SetRecorder(Recorder recorder)
{
    TheRecorder() = std::move(recorder);
}

}  // namespace PlainBox
