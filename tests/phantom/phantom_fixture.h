// Fixture of the phantom-bank and snapshot tests: a fresh editor with scripted file dialogs and
// message boxes, no phantom window, and programs to put into banks.
#pragma once
#include <QApplication>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "core/global_state.h"
#include "core/message_box.h"
#include "core/phantom_banks.h"
#include "core/snapshots.h"
#include "files/files_fixture.h"
#include "files/phantom_bank_files.h"
#include "phantom/phantom_window.h"
#include "phantom/snapshots_window.h"
#include "support/edit_buffer_testing.h"
#include "support/user_answers.h"
#include "sysex/edit_buffer.h"

// Answers ZZZZZ::AskYesNoCancel while it lives: each question takes the next reply of the script
// (Cancel once the script is used up); every question asked is recorded.
class ScriptedQuestion
{
public:
    ScriptedQuestion()
    {
        previous_ = ZZZZZ::InstallQuestion([this](const std::string& message) {
            asked.push_back(message);
            if (replies.empty()) return ZZZZZ::Reply::Cancel;
            const ZZZZZ::Reply reply = replies.front();
            replies.pop_front();
            return reply;
        });
    }
    ~ScriptedQuestion() { ZZZZZ::InstallQuestion(previous_); }
    ScriptedQuestion(const ScriptedQuestion&) = delete;
    ScriptedQuestion& operator=(const ScriptedQuestion&) = delete;

    std::deque<ZZZZZ::Reply> replies;
    std::vector<std::string> asked;

private:
    ZZZZZ::QuestionHandler previous_;
};

// Holds the boxes opened without waiting (ZZZZZ::MOKBoxOpen) while it lives: each text is
// recorded, and the box stays open until the test answers it.
class OpenBoxes
{
public:
    OpenBoxes()
    {
        previous_ = ZZZZZ::InstallOpenBox([this](QObject*, const std::string& text, ZZZZZ::Answered answered) {
            texts.push_back(text);
            open.push_back(std::move(answered));
        });
    }
    ~OpenBoxes() { ZZZZZ::InstallOpenBox(previous_); }
    OpenBoxes(const OpenBoxes&) = delete;
    OpenBoxes& operator=(const OpenBoxes&) = delete;

    // The oldest box still open closes with button (0 Cancel, 1 OK, 2 NO); false when none is.
    bool Answer(int button)
    {
        if (open.empty()) return false;
        ZZZZZ::Answered answered = std::move(open.front());
        open.pop_front();
        if (answered) answered(button);
        return true;
    }

    std::vector<std::string> texts;
    std::deque<ZZZZZ::Answered> open;

private:
    ZZZZZ::OpenBoxHandler previous_;
};

class PhantomTest : public FilesTest
{
protected:
    void SetUp() override
    {
        delete PhanSnd::existing();
        delete SNAP::existing();
        FilesTest::SetUp();
        Q_Declar::QHEAD = FromHexBytes("F0012001");
        Q_Declar::ROVOVEZ_TYPE = 10;
        for (int b = 0; b < 4; ++b)
            for (int p = 0; p < 128; ++p) Q_Declar::RVZ_PROG[b][p] = Make(b * 1000 + p, "BANK" + std::to_string(b));
        EditBufferTesting::Hold(0);  // the edit buffer's program, which "Add Current Program" adds
    }
    void TearDown() override
    {
        delete PhanSnd::existing();
        delete SNAP::existing();
        FilesTest::TearDown();
    }
    static Bytes FromHexBytes(const std::string& hex)
    {
        Bytes out;
        for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
            out += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
        return out;
    }
    static std::shared_ptr<Rovovez_Program> Make(int seed, const std::string& name)
    {
        auto p = std::make_shared<Rovovez_Program>();
        p->SetData(Records::Program(seed));
        p->Name = Records::Name(name);
        return p;
    }
    // The phantom window, opened (bank 1 shown).
    PhanSnd* Window()
    {
        PhanSnd* w = PhanSnd::get();
        QApplication::processEvents();
        return w;
    }
    ScriptedMessageBox boxes;
    ScriptedQuestion questions;
    OpenBoxes openBoxes;
    NoticeLog notices;
};
