// MesQ: layout of the message box and the two functions that show it.
#include "app/message_box_window.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

#include "controls/escape_key.h"
#include "core/global_state.h"
#include "core/message_box.h"
#include "skin/window_fonts.h"

namespace {
QPointer<MesQ> latest;
}

MesQ::MesQ()
{
    setWindowTitle(ModelCode::EditionName(Q_Declar::ROVOVEZ_TYPE));
    // Title only: no close, minimise or maximise box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(327, 88);
    setModal(true);
    setAttribute(Qt::WA_DeleteOnClose);

    StatLab = new QLabel("-", this);
    StatLab->setGeometry(7, 5, 316, 48);
    StatLab->setWordWrap(true);
    StatLab->setAlignment(Qt::AlignCenter);
    StatLab->setFont(WindowFonts::System(12));
    QPalette pal = StatLab->palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    StatLab->setPalette(pal);

    // Created in tab order Cancel, NO, OK; only OK answers the Return key.
    const struct {
        int index, left;
        const char* text;
    } buttons[] = {{0, 43, "&Cancel"}, {2, 130, "&NO"}, {1, 217, "&OK"}};
    for (const auto& b : buttons) {
        auto* button = new QPushButton(b.text, this);
        button->setObjectName("cmdOK");
        button->setGeometry(b.left, 59, 75, 20);
        button->setFont(WindowFonts::System(11));
        button->setAutoDefault(false);
        const int index = b.index;
        connect(button, &QPushButton::clicked, this, [this, index] { cmdOK_Action(index); });
        cmdOK[b.index] = button;
    }
    cmdOK[1]->setDefault(true);
    // Escape answers as "&Cancel" does (a watchdog's question left open gets its answer).
    EscapeKey::Presses(this, cmdOK[0]);
}

MesQ* MesQ::get()
{
    // A box already open (a timer asking while a question waits) keeps its
    // text; the new one is stacked over it and answered on its own.
    latest = new MesQ;
    return latest;
}

MesQ* MesQ::existing()
{
    return latest;
}

void MesQ::cmdOK_Action(int index)
{
    ZZZZZ::OKselect = index;
    done(index);
}

void MesQ::Show(const std::string& message)
{
    QPointer<MesQ> box = MesQ::get();
    box->StatLab->setText(QString::fromStdString(message));
    box->exec();
    if (box) delete box.data();
}

void MesQ::Open(QObject* owner, const std::string& message, ZZZZZ::Answered answered)
{
    MesQ* box = MesQ::get();
    if (auto* window = qobject_cast<QWidget*>(owner)) box->setParent(window, box->windowFlags());
    box->StatLab->setText(QString::fromStdString(message));
    QObject::connect(box, &QDialog::finished, box, [answered = std::move(answered)](int button) {
        if (answered) answered(button);
    });
    box->open();
}

ZZZZZ::Reply MesQ::AskYesNoCancel(const std::string& message)
{
    QPointer<QMessageBox> box =
        new QMessageBox(QMessageBox::NoIcon, "", QString::fromStdString(message),
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QApplication::activeWindow());
    box->setDefaultButton(QMessageBox::Yes);
    const int button = box->exec();
    if (box) delete box.data();
    if (button == QMessageBox::Yes) return ZZZZZ::Reply::Yes;
    if (button == QMessageBox::No) return ZZZZZ::Reply::No;
    return ZZZZZ::Reply::Cancel;
}
