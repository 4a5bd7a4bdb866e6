// Modal messages of the MIDI transport.
#include "midi/midi_notice.h"

#include <QApplication>
#include <QMessageBox>

namespace MidiNotice {
namespace {
std::function<void(const std::string&)>& Handler()
{
    static std::function<void(const std::string&)> handler;
    return handler;
}
}  // namespace

void Show(const std::string& text)
{
    if (Handler()) return Handler()(text);
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
    QMessageBox box(QMessageBox::Warning, "Rovovez Pelvarin", QString::fromStdString(text), QMessageBox::Ok);
    box.exec();
}

void SetHandler(std::function<void(const std::string&)> handler)
{
    Handler() = std::move(handler);
}

}  // namespace MidiNotice
