// QMQ: the main window.
#include "mainwin/main_window.h"

#include <QPointer>
#include <QVBoxLayout>

namespace {
QPointer<QMQ> instance;
}

PRXCon::PRXCon(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    CurSndN = new QLabel(this);
    CurSndT = new QLabel(this);
    layout->addWidget(CurSndN);
    layout->addWidget(CurSndT);
    auto* lists = new QHBoxLayout;
    for (int b = 0; b < 4; ++b) {
        PrgGrd[b] = new Listbox(this, 2);
        PrgGrd[b]->setRowCount(128);
        for (int p = 0; p < 128; ++p) {
            char label[8];
            std::snprintf(label, sizeof label, "%c%03d", 'A' + b, p + 1);
            PrgGrd[b]->SetCell(p, 0, label);
        }
        lists->addWidget(PrgGrd[b]);
    }
    layout->addLayout(lists);
}

QMQ::QMQ()
{
    setWindowTitle("Rovovez Pelvarin");
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    PRGX = new PRXCon(central);
    StatA = new QLabel(central);
    layout->addWidget(PRGX, 1);
    layout->addWidget(StatA);
    setCentralWidget(central);
    resize(900, 600);
}

QMQ* QMQ::get()
{
    if (!instance) instance = new QMQ;
    return instance;
}

QMQ* QMQ::existing() { return instance; }
