// PatchView: bank name lists, the two exports and the choice of their paths.
#include "files/ui/patch_view_window.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>

#include "core/global_state.h"
#include "core/single_instance.h"
#include "files/file_dispatcher.h"
#include "files/file_types.h"
#include "files/patch_name_export.h"
#include "files/text_lines.h"
#include "skin/window_fonts.h"

namespace {

// The content area, which tells the window about its size changes.
class PatchViewArea : public QWidget
{
public:
    explicit PatchViewArea(PatchView* owner) : QWidget(owner), owner_(owner) {}

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        owner_->Event_Resized();
    }

private:
    PatchView* owner_;
};

QByteArray ToQBytes(const Bytes& b)
{
    return QByteArray(b.data(), static_cast<qsizetype>(b.size()));
}

// A Save dialog for an export path; "" when cancelled.
std::string ChooseExportPath(const FileType& type)
{
    Q_Declar::FILEMANDialogTitle = type.Name;
    Files_Module::DefExt = type.DefaultExtension();
    const std::string before = Q_Declar::FILEMANFileName;
    std::string chosen;
    if (Files_Module::ShowMeOpen(2, type, "")) chosen = Q_Declar::FILEMANFileName;
    Q_Declar::FILEMANFileName = before;
    return chosen;
}
}  // namespace

PatchView::PatchView()
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Patch View");
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint |
                   Qt::CustomizeWindowHint);

    QMenu* file = menuBar()->addMenu("&File");
    file->addAction("Cubase Script Path...", this, &PatchView::ChooseCubasePath);
    file->addAction("Cakewalk INS Path...", this, &PatchView::ChooseCakewalkPath);

    auto* area = new PatchViewArea(this);
    setCentralWidget(area);

    const QFont buttonFont = WindowFonts::System(11);
    const char* captions[4] = {"Bank A", "Bank B", "Bank C", "Bank D"};
    for (int i = 0; i < 4; ++i) {
        BnkM[i] = new QPushButton(captions[i], area);
        BnkM[i]->setGeometry(39, 15 + 28 * i, 86, 20);
        BnkM[i]->setFont(buttonFont);
        BnkM[i]->setAutoDefault(false);
        connect(BnkM[i], &QPushButton::clicked, this, [this, i] { BnkM_Action(i); });
    }
    Command1 = new QPushButton("Create Cubase Script", area);
    Command1->setGeometry(14, 132, 140, 20);
    Command2 = new QPushButton("Create Cakewalk INS", area);
    Command2->setGeometry(14, 165, 140, 20);
    for (QPushButton* b : {Command1, Command2}) {
        b->setFont(buttonFont);
        b->setAutoDefault(false);
    }
    connect(Command1, &QPushButton::clicked, this, &PatchView::Command1_Action);
    connect(Command2, &QPushButton::clicked, this, &PatchView::Command2_Action);

    Text1 = new QPlainTextEdit(area);
    Text1->setGeometry(170, 0, 320, 318);
    QFont textFont("Arial");
    textFont.setPointSize(8);
    Text1->setFont(textFont);
    Text1->setStyleSheet("QPlainTextEdit { color: black; background: white; }");
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Text1->setTabChangesFocus(true);

    setTabOrder(Command2, Command1);
    setTabOrder(Command1, BnkM[3]);
    setTabOrder(BnkM[3], BnkM[2]);
    setTabOrder(BnkM[2], BnkM[1]);
    setTabOrder(BnkM[1], BnkM[0]);
    setTabOrder(BnkM[0], Text1);

    // The content area opens at 501 x 332; the menu bar (in the window on most
    // platforms) comes on top of that.
    const int menuHeight = menuBar()->isNativeMenuBar() ? 0 : menuBar()->sizeHint().height();
    setMinimumSize(64, 64 + menuHeight);
    setMaximumSize(32000, 32000);
    resize(501, 332 + menuHeight);
    QScreen* screen =
        QApplication::activeWindow() ? QApplication::activeWindow()->screen() : QGuiApplication::primaryScreen();
    if (screen) move(screen->availableGeometry().center() - rect().center());
}

PatchView* PatchView::get()
{
    if (!InstanceSlot<PatchView>()) {
        InstanceSlot<PatchView>() = new PatchView;
        InstanceSlot<PatchView>()->show();
    }
    return InstanceSlot<PatchView>();
}

PatchView* PatchView::existing()
{
    return InstanceSlot<PatchView>();
}

void PatchView::BnkM_Action(int index)
{
    if (index < 0 || index > 3) return;
    const Bytes caption = BnkM[index]->text().toStdString();
    setWindowTitle(QString::fromStdString("Patch View - " + caption));
    const char* end = TextLines::kLineEnd;
    Bytes text = caption + end;
    for (int p = 0; p < 128; ++p) {
        const auto& prog = Q_Declar::RVZ_PROG[index][p];
        text += caption.back() + TextLines::ThreeDigits(p + 1) + "  " + (prog ? prog->Name : Bytes()) + end;
    }
    Text1->setPlainText(QString::fromUtf8(ToQBytes(text)));
}

QString PatchView::ShownText(const QByteArray& text)
{
    if (text.size() <= kShownBytes) return QString::fromUtf8(text);
    return QString::fromUtf8(text.left(kShownBytes) + TextLines::kLineEnd + "--------------Cut--------------");
}

void PatchView::Command1_Action()
{
    if (Q_Declar::CubasePatchFileName.empty())
        return Text1->setPlainText(
            "No Cubase script written: choose where it goes with "
            "\"File > Cubase Script Path...\" first.");
    Bytes script;
    Q_Declar::BULL = CubCake::CreateCubFile(script, true);
    Text1->setPlainText(ShownText(ToQBytes(script)));
}

void PatchView::Command2_Action()
{
    if (Q_Declar::CakePatchFileName.empty())
        return Text1->setPlainText(
            "No Cakewalk instrument file written: choose where it goes with "
            "\"File > Cakewalk INS Path...\" first.");
    const Bytes text = CubCake::CreateCakeFile();
    Text1->setPlainText(ShownText(ToQBytes(text)));
}

void PatchView::Event_Resized()
{
    const QWidget* area = centralWidget();
    if (!area || !Text1) return;
    Text1->resize(std::max(1, area->width() - 181), std::max(1, area->height() - 14));
}

void PatchView::ChooseCubasePath()
{
    const std::string path = ChooseExportPath(RV_FileTypes::CubasePatchnameFile());
    if (!path.empty()) Q_Declar::CubasePatchFileName = path;
}

void PatchView::ChooseCakewalkPath()
{
    const std::string path = ChooseExportPath(RV_FileTypes::CreateCakewalkInstrument());
    if (!path.empty()) Q_Declar::CakePatchFileName = path;
}
