// Whether the combo edit buffer holds a combo: a fresh editor holds none, says so in the combo
// editor and lets nothing take its zeros for a combo; an edit still reaches the synthesizer and
// makes none; a combo chosen and answered is held, shown and taken.
#include <QLineEdit>
#include <QPushButton>
#include <functional>

#include "combo_fixture.h"
#include "files/file_dispatcher.h"
#include "progedit/slot_commands.h"
#include "support/ui/screenshot.h"
#include "sysex/combo_edit_buffer.h"
#include "sysex/combo_module.h"
#include "sysex/edit_buffer.h"
#include "sysex/packing.h"
#include "sysex/sysex_messages.h"
#include "transfer/write_combo_dialog.h"

namespace {

class ComboHeldTest : public ComboTest
{
protected:
    void SetUp() override
    {
        ComboTest::SetUp();
        Q_Declar::ROVOVEZ_TYPE = 10;  // no pause before a combo request
        Q_Declar::CUR_MODE = 1;
        previousBox_ = EditBuffer::InstallRefusalBox(
            [this](const std::string& caption, const std::string& text) { refused.emplace_back(caption, text); });
        Files_Module::SetDialogHook([this](int, const std::string& title, const FileType&, const std::string&) {
            dialogs.push_back(title);
            return std::nullopt;
        });
    }
    void TearDown() override
    {
        delete WriteCmb::existing();
        Files_Module::SetDialogHook(nullptr);
        EditBuffer::InstallRefusalBox(previousBox_);
        ComboTest::TearDown();
    }
    // Write Combo to A004 under the name FRESH, as the user fills the dialog in.
    static void WriteToA004(WriteCmb* dialog)
    {
        dialog->Event_Activate();
        dialog->sper->setText("FRESH");
        dialog->Combo2->setCurrentIndex(0);
        dialog->BankCombo->SetListIndex(3);
        dialog->oks->click();
    }

    std::vector<std::pair<std::string, std::string>> refused;
    std::vector<std::string> dialogs;

private:
    EditBuffer::RefusalBox previousBox_;
};

TEST_F(ComboHeldTest, AFreshEditorHoldsNoComboSaysSoAndEveryTakerRefuses)
{
    editor->show();
    EXPECT_FALSE(ComboEditBuffer::Held());
    EXPECT_TRUE(editor->NotReceived->isVisible());
    EXPECT_EQ(editor->NotReceived->geometry(), editor->rect());
    EXPECT_TRUE(editor->NotReceived->text().startsWith("No combo received yet"))
        << editor->NotReceived->text().toStdString();
    Screenshot::Take(editor.get(), "combo_editor_panel_not_received");

    const auto a004 = Q_Declar::RVZ_COMB[0][3];
    const Bytes a004Data = a004->Data;
    const struct {
        const char* taker;
        std::function<void()> take;
        std::string caption, done;
    } takers[] = {
        {"Write Combo", [] { WriteCmb::Open(); }, "Write Combo to Rovovez", "written"},
        {"Write Combo's OK, to A004 named FRESH", [] { WriteToA004(WriteCmb::get()); }, "Write Combo to Rovovez",
         "written"},
        {"Copy Combo", [this] { editor->_EditCopyCombo_Action(); }, "Copy Combo", "copied"},
        {"Save Single Combo", [] { ModPop::ComboListMenu(ModPop::ComboCommand::SaveEditBufferToFile, 0, 0); },
         "Save Single Combo", "saved"},
    };
    const std::string why =
        ": the combo edit buffer holds no combo yet - none has been received or loaded.\n"
        "Choose a combo in the combo banks to receive it from the synthesizer, or load or initialize one first.";
    // An edit, before each taker and after the last: it reaches the synthesizer and makes no combo.
    const auto edit = [this] {
        SentLog sent;
        editor->qSv_Change(1, 2);  // voice 2's "No. of Zivi Voices"
        EXPECT_EQ(sent.messages.size(), 1u);
        EXPECT_FALSE(ComboEditBuffer::Held());
        EXPECT_TRUE(editor->NotReceived->isVisible());
    };
    for (const auto& t : takers) {
        SCOPED_TRACE(t.taker);
        edit();
        refused.clear();
        SentLog sent;
        t.take();
        EXPECT_EQ(refused,
                  (std::vector<std::pair<std::string, std::string>>{{t.caption, "Nothing was " + t.done + why}}));
        EXPECT_TRUE(sent.messages.empty());
        EXPECT_EQ(WriteCmb::existing(), nullptr);
        EXPECT_EQ(Q_Declar::RVZ_COMB[0][3], a004);
        EXPECT_EQ(a004->Data, a004Data);
        EXPECT_EQ(a004->Name, "COMBO A003      ");
        EXPECT_EQ(Q_Declar::COPY_COMB_COUNT, 0);
        EXPECT_TRUE(dialogs.empty());
    }
    edit();

    // Nor is a voice's program taken from the zeros: the program banks do not follow the voice.
    Q_Declar::CMB_PAR[3][2] = 1;
    Q_Declar::CMB_PAR[3][1] = 40;
    RUV_Combo_Module::Change_CHANNEL(3);
    EXPECT_EQ(Q_Declar::CUR_CHANNEL, 3);
    EXPECT_EQ(Q_Declar::Cur_SBn, 0);
    EXPECT_EQ(Q_Declar::Cur_SPr, 0);
}

TEST_F(ComboHeldTest, AComboChosenAndAnsweredIsHeldShownAndTaken)
{
    editor->show();
    SentLog sent;
    banks->CmbGrd_CellClick(1, 16, false);
    EXPECT_EQ(sent.messages.back(), HexBytes("F0 01 20 01 21 01 10 F7"));
    EXPECT_FALSE(ComboEditBuffer::Held());  // asked for, not answered yet

    Bytes combo(64, '\x02');
    combo[3 * 16 + 2] = 1;  // voice 4 plays B041
    combo[3 * 16 + 1] = 40;
    RUV_Combo_Module::Combi_Dump(
        RUV_SysexMessage::ComboDumpMessage(1, 16, RUV_Zip::PackData(combo + "ANSWERED        ")));
    EXPECT_TRUE(ComboEditBuffer::Held());
    EXPECT_FALSE(editor->NotReceived->isVisible());
    RUV_Combo_Module::Change_CHANNEL(3);
    EXPECT_EQ(Q_Declar::Cur_SBn, 1);
    EXPECT_EQ(Q_Declar::Cur_SPr, 40);

    // An edit keeps it held; the takers take the combo as it now stands.
    editor->qSv_Change(0, 3);
    EXPECT_TRUE(ComboEditBuffer::Held());
    editor->_EditCopyCombo_Action();
    ASSERT_EQ(Q_Declar::COPY_COMB_COUNT, 1);
    EXPECT_EQ(Q_Declar::COMBOCOPY[0]->Name, "ANSWERED        ");
    EXPECT_EQ(U8(Q_Declar::COMBOCOPY[0]->Data, 0), 3);
    sent.messages.clear();
    WriteCmb::Open();
    ASSERT_NE(WriteCmb::existing(), nullptr);
    WriteToA004(WriteCmb::existing());
    ASSERT_EQ(sent.messages.size(), 1u);
    EXPECT_EQ(sent.messages[0].substr(0, 7), HexBytes("F0 01 20 01 22 00 03"));
    EXPECT_EQ(Q_Declar::RVZ_COMB[0][3]->Name, "FRESH           ");
    EXPECT_EQ(Q_Declar::RVZ_COMB[0][3]->Data.substr(0, 64), Q_Declar::COMBOCOPY[0]->Data.substr(0, 64));
    EXPECT_TRUE(refused.empty());
}

}  // namespace
