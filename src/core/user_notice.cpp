// UserNotice: the standard warning box used for file and start-up problems.
#include "core/user_notice.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>

namespace UserNotice {

void Tell(const std::string& text)
{
    std::fprintf(stderr, "Rovovez Pelvarin: %s\n", text.c_str());
    QMessageBox box(QMessageBox::Warning, "Rovovez Pelvarin", QString::fromStdString(text), QMessageBox::Ok);
    box.exec();
}

}  // namespace UserNotice
