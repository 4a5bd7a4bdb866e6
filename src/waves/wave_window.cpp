// WavTab: the Wave Shape window's wave list and user-wave label.
#include "waves/wave_window.h"

#include <QVBoxLayout>

#include "core/global_state.h"
#include "core/single_instance.h"

WavTab::WavTab()
{
    setWindowTitle("Wave Shape");
    auto* layout = new QVBoxLayout(this);
    UserW = new QLabel("---", this);
    PFGrid = new Listbox(this, 2);
    PFGrid->setRowCount(128);
    for (int n = 0; n < 128; ++n) {
        PFGrid->SetCell(n, 0, std::to_string(n));
        PFGrid->SetCell(n, 1, n < 96 ? "ROM " + std::to_string(n + 1) : "USER " + std::to_string(n - 95));
    }
    layout->addWidget(UserW);
    layout->addWidget(PFGrid, 1);
    display_.Attach(this);
}

void WavTab::ShowWaveName(int waveNumber)
{
    if (waveNumber >= 96)
        UserW->setText(QString::fromStdString(PFGrid->Cell(waveNumber, 1)));
    else
        UserW->setText("---");
}

WavTab* WavTab::get()
{
    if (!InstanceSlot<WavTab>()) InstanceSlot<WavTab>() = new WavTab;
    return InstanceSlot<WavTab>();
}

WavTab* WavTab::existing()
{
    return InstanceSlot<WavTab>();
}

void WavTab::showEvent(QShowEvent* event)
{
    Q_Declar::Win_WavTab = 1;
    QWidget::showEvent(event);
}

void WavTab::hideEvent(QHideEvent* event)
{
    Q_Declar::Win_WavTab = 0;
    QWidget::hideEvent(event);
}
