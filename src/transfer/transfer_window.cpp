// TransferWindow: the shared controls, the delay slider, activation and the port watch.
#include "transfer/transfer_window.h"

#include <QCloseEvent>
#include <QEvent>
#include <QMessageBox>

#include "controls/progress_bar.h"
#include "controls/status_text.h"
#include "controls/window_front.h"
#include "controls/window_keys.h"
#include "core/global_state.h"
#include "midi/midi_send.h"
#include "midi/ui/midi_setup_window.h"
#include "skin/window_fonts.h"
#include "sysex/transfer_state.h"
#include "transfer/fit_captions.h"

namespace {

QFont Helvetica12()
{
    QFont font("Helvetica");
    font.setPixelSize(12);
    return font;
}

constexpr int kPortWatchMs = 500;

}  // namespace

TransferWindow::TransferWindow(const char* title, const Layout& layout)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(title);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinimizeButtonHint);
    // Modal to the editor's windows, yet shown without waiting: the opener goes on at once.
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(layout.size);
    WindowFront::OpensCentred(this);
    // It takes every key while it is open: the main window's Quit and Global Settings answer
    // theirs here too, an idle window closing first so that what they open takes input.
    WindowKeys::StepsAside(this, [this] {
        if (!Q_Declar::Receive_ON && MayClose()) close();
    });

    auto place = [](QWidget* w, const Place& p) { w->setGeometry(p.x, p.y, p.w, p.h); };
    SType = new QLabel(":", this);
    place(SType, layout.type);
    SType->setFont(WindowFonts::System(12, true));
    SType->setAlignment(Qt::AlignCenter);
    PBar = new ProgressBar(this);
    place(PBar, layout.bar);
    PBar->setRange(0, 128);
    PBar->setValue(0);
    // It fills its own background (the window's colour, from the palette it inherits) beneath
    // its frame: drawn opaque, a value that moves the fill repaints that strip of the bar alone.
    PBar->FillOwnBackground();
    Stat = new StatusLabel(":", this);
    place(Stat, layout.status);
    // Of a fixed size, a new text (one for each item of a bank, drawn at the screen's pace) only
    // repaints the line: it asks the window for no new layout, an event and a pass of the event
    // loop of its own at each drawing.
    Stat->setFixedSize(Stat->size());
    QFont statusFont = Helvetica12();
    statusFont.setStyleStrategy(QFont::PreferNoShaping);
    Stat->setFont(statusFont);
    Stat->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // It fills its own background (the window's colour, from the palette it inherits): drawn
    // opaque, a new text repaints the line alone, not the window beneath it as well.
    Stat->FillOwnBackground();
    HScroll1 = new QSlider(Qt::Horizontal, this);
    place(HScroll1, layout.slider);
    HScroll1->setRange(layout.sliderMin, 100);
    HScroll1->setSingleStep(1);
    HScroll1->setPageStep(layout.pageStep);
    HScroll1->setTracking(true);
    SSPanel1 = new QLabel(":", this);
    place(SSPanel1, layout.delay);
    SSPanel1->setFont(Helvetica12());
    SSPanel1->setWordWrap(true);
    PushButton1 = new QPushButton("Close", this);
    place(PushButton1, layout.close);
    PushButton1->setFont(WindowFonts::System(11));
    PushButton1->setAutoDefault(false);
    StartCom = new QPushButton("Start", this);
    place(StartCom, layout.start);
    StartCom->setFont(WindowFonts::System(11));
    StartCom->setDefault(true);

    portWatch_ = new QTimer(this);
    portWatch_->setInterval(kPortWatchMs);
    connect(portWatch_, &QTimer::timeout, this, [this] {
        const std::string why = Midi_Module::SynthPortClosed();
        if (why.empty()) return PortsPresent();
        portWatch_->stop();
        LinkFailed(why);
    });
    connect(HScroll1, &QSlider::valueChanged, this, &TransferWindow::HScroll1_ValueChanged);
    connect(PushButton1, &QPushButton::clicked, this, &TransferWindow::PushButton1_Action);
    FitCaptions::Apply(this);
}

void TransferWindow::HScroll1_ValueChanged()
{
    const int value = HScroll1->value();
    if (int* delay = DelayOf(Q_Declar::Receive_TYPE)) *delay = value;
    SSPanel1->setText(QString::fromStdString(TransferState::DelayText(value)));
    Period = TransferState::PeriodMs(value);
}

void TransferWindow::PushButton1_Action()
{
    close();
}

void TransferWindow::PresetDelay(int value)
{
    const QSignalBlocker quiet(HScroll1);
    HScroll1->setValue(value);
    HScroll1_ValueChanged();
}

void TransferWindow::WatchPorts(bool on)
{
    if (on) {
        lostSendsAtWatch_ = Midi_Module::LostSends();
        portWatch_->start();
    } else {
        portWatch_->stop();
    }
}

std::uint64_t TransferWindow::SendsLost() const
{
    return Midi_Module::LostSince(lostSendsAtWatch_);
}

std::string TransferWindow::NotPassedText(const char* what) const
{
    if (std::string why = Midi_Module::SynthPortClosed(); !why.empty()) return why;
    const std::uint64_t count = SendsLost();
    if (count == 0) return {};
    return LostText(count, what);
}

std::string TransferWindow::LostText(std::uint64_t lost, const char* what)
{
    if (std::string why = Midi_Module::SynthPortClosed(); !why.empty()) return why;
    return std::to_string(lost) + " " + what + (lost == 1 ? "" : "s") + " to the synthesizer could not leave";
}

void TransferWindow::TellStopped(const std::string& why, const std::string& what,
                                 const std::vector<std::string>& incomplete, const std::string& done)
{
    std::string text = why + ": the " + what + " stopped.";
    if (!done.empty()) text += "\n" + done + ".";
    if (!incomplete.empty()) {
        text += "\nLeft incomplete: ";
        for (std::size_t i = 0; i < incomplete.size(); ++i) text += (i ? ", " : "") + incomplete[i];
        text += ".";
    }
    text += "\nConnect the synthesizer again (MIDI Setup), then press Start to begin anew.";
    ShowPortNotice(text);
}

bool TransferWindow::PortsReady()
{
    const std::string why = Midi_Module::SynthPortClosed();
    if (why.empty()) return true;
    Stat->setText(QString::fromStdString("Nothing sent: " + why));
    ShowPortNotice(why + ": nothing was sent.\nConnect the synthesizer (MIDI Setup), then press Start.");
    return false;
}

void TransferWindow::ShowPortNotice(const std::string& text)
{
    if (portNotice_) portNotice_->close();
    portNotice_ =
        new QMessageBox(QMessageBox::Warning, windowTitle(), QString::fromStdString(text), QMessageBox::Ok, this);
    portNotice_->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton* setup = portNotice_->addButton("MIDI Setup", QMessageBox::ActionRole);
    // MIDI Setup comes up in front once the notice is gone.
    connect(setup, &QPushButton::clicked, this, [] { QTimer::singleShot(0, [] { Midi_Module::Show_Midi_Setup(); }); });
    portNotice_->open();
}

bool TransferWindow::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate) Event_Activate();
    return QDialog::event(e);
}

void TransferWindow::CloseOnce()
{
    if (closed_) return;
    closed_ = true;
    WatchPorts(false);
    Event_Close();
}

void TransferWindow::closeEvent(QCloseEvent* event)
{
    if (!MayClose()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
    if (event->isAccepted()) CloseOnce();
}

void TransferWindow::done(int result)
{
    if (!MayClose()) return;
    CloseOnce();
    QDialog::done(result);
}
