// RefusalBox: one information box at a time, opened and left to the user.
#include "controls/refusal_box.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>

namespace RefusalBox {
namespace {
QPointer<QMessageBox> shown;
}  // namespace

void Open(const std::string& caption, const std::string& text)
{
    if (shown) shown->close();
    // Over the window the active one belongs to (on its own when that is a dialog of its own): a
    // dialog whose command was refused may close as the notice opens (Write Program's OK), and
    // would take a notice of its own with it.
    QWidget* over = QApplication::activeWindow();
    while (qobject_cast<QDialog*>(over)) over = over->parentWidget() ? over->parentWidget()->window() : nullptr;
    shown = new QMessageBox(QMessageBox::Information, QString::fromStdString(caption), QString::fromStdString(text),
                            QMessageBox::Ok, over);
    shown->setAttribute(Qt::WA_DeleteOnClose);
    shown->open();
}

QWidget* Shown()
{
    return shown;
}

}  // namespace RefusalBox
