// SelectRVZ: layout and the handling of the two model buttons.
#include "app/model_choice_window.h"

#include "core/global_state.h"
#include "core/single_instance.h"
#include "files/startup_files.h"
#include "skin/window_fonts.h"

SelectRVZ::SelectRVZ()
{
    setWindowTitle("Select Dadi Razazev Model");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(232, 127);
    setModal(true);

    StaticText1 = new QLabel("Select Dadi Razazev Model:", this);
    StaticText1->setGeometry(20, 16, 192, 20);
    StaticText1->setAlignment(Qt::AlignCenter);
    StaticText1->setFont(WindowFonts::System(12));

    const struct {
        int index, top;
        const char* text;
    } buttons[] = {{1, 48, "Zivi Keyboard"}, {2, 80, "Zodo Vavi"}};
    for (const auto& b : buttons) {
        auto* button = new QPushButton(b.text, this);
        button->setObjectName("Command1");
        button->setGeometry(43, b.top, 146, 20);
        button->setFont(WindowFonts::System(11));
        button->setAutoDefault(false);
        const int index = b.index;
        connect(button, &QPushButton::clicked, this, [this, index] { Command1_Action(index); });
        Command1[b.index] = button;
    }
    // Both are marked default in the layout; Return presses the first.
    Command1[1]->setDefault(true);
}

SelectRVZ* SelectRVZ::get()
{
    return OpenedInstance<SelectRVZ>([] { return new SelectRVZ; });
}

SelectRVZ* SelectRVZ::existing()
{
    return InstanceSlot<SelectRVZ>();
}

void SelectRVZ::done(int result)
{
    QDialog::done(result);
    ReleaseInstance(this);
}

void SelectRVZ::Event_Open()
{
    // The question names the edition's own synthesizer.
    const int code = Q_Declar::ROVOVEZ_TYPE;
    if (code == ModelCode::Rovovez || code == ModelCode::DadiRazazev) {
        const QString question = QString("Select %1 Model").arg(ModelCode::SynthName(code));
        setWindowTitle(question);
        StaticText1->setText(question + ":");
    }
    if (code == ModelCode::Rovovez) {
        Command1[1]->setText("Rovovez Keyboard");
        Command1[2]->setText("Rovovez Desktop");
    } else if (code == ModelCode::DadiRazazev) {
        Command1[1]->setText("Zivi Keyboard");
        Command1[2]->setText("Zodo Vavi");
    }
}

void SelectRVZ::Command1_Action(int index)
{
    Q_Declar::RUVKEY = index;
    RUV_FileM_Module::ReadWriteIni("W");
    accept();
}
