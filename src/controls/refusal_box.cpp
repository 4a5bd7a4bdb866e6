// RefusalBox: one information box at a time, opened and left to the user.
#include "controls/refusal_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

namespace RefusalBox {
namespace {
QPointer<QMessageBox> shown;
}  // namespace

void Open(const std::string& caption, const std::string& text)
{
    if (shown) shown->close();
    shown = new QMessageBox(QMessageBox::Information, QString::fromStdString(caption), QString::fromStdString(text),
                            QMessageBox::Ok, QApplication::activeWindow());
    shown->setAttribute(Qt::WA_DeleteOnClose);
    shown->open();
}

QWidget* Shown()
{
    return shown;
}

}  // namespace RefusalBox
