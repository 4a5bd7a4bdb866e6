// The Save dialog: a typed name is completed with the kind's extension before the dialog looks
// for a file of that name, so every file written over is asked about first.
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QTimer>

#include "core/global_state.h"
#include "files/file_dispatcher.h"
#include "files/files_fixture.h"
#include "midi/midi_send.h"
#include "support/test_env.h"
#include "support/ui/modal_answer.h"
#include "support/ui/screenshot.h"

namespace {

class SaveDialogTest : public FilesTest
{
protected:
    void SetUp() override
    {
        FilesTest::SetUp();
        Files_Module::SetDialogHook(nullptr);  // the platform's dialogs, as the shell installs them
        Records::FillMemory();
        Midi_Rovovez_Module::MACX = true;
    }
    void TearDown() override
    {
        Midi_Rovovez_Module::MACX = false;
        EXPECT_EQ(ModalAnswer::Pending(), 0);
        FilesTest::TearDown();
    }
};

// Types path into the next Save dialog and presses Save (from the dialog's own event loop, so
// that a question it asks is answered there); a dialog still open afterwards is cancelled.
void TypeAndSave(const std::string& path)
{
    ModalAnswer::Next([path](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        dialog->selectFile(QString::fromStdString(path));
        Screenshot::Take(dialog, "save_dialog");
        QTimer::singleShot(0, dialog, [dialog] {
            static_cast<QDialog*>(dialog)->accept();  // the Save button
            if (dialog->isVisible()) dialog->reject();
        });
    });
}

TEST_F(SaveDialogTest, EveryFileWrittenOverIsAskedAboutFirst)
{
    struct Case {
        const char* typed;
        const char* existing;  // a file there before
        const char* answer;    // to the question about replacing it; nullptr: no question
        const char* written;   // nullptr: nothing written
    };
    const Case cases[] = {
        {"x.foo", "x.foo.rbp", "No", nullptr},    {"x.foo", "x.foo.rbp", "Yes", "x.foo.rbp"},
        {"y.foo", "y.foo", nullptr, "y.foo.rbp"},  // the typed name's file is not the one written
        {"z.rbp", "z.rbp", "No", nullptr},        {"new", nullptr, nullptr, "new.rbp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + (c.answer ? std::string(" ") + c.answer : ""));
        for (const char* f : {"x.foo.rbp", "y.foo", "y.foo.rbp", "z.rbp", "new.rbp"})
            QFile::remove(QString::fromStdString(Path(f)));
        if (c.existing) Fixture(c.existing, "old");
        QString question;
        TypeAndSave(Path(c.typed));
        if (c.answer)
            ModalAnswer::Next([&question, &c](QWidget* w) {
                auto* box = qobject_cast<QMessageBox*>(w);
                if (!box) {
                    ADD_FAILURE() << "no question before writing over " << c.existing;
                    w->close();  // this is some later dialog
                    return;
                }
                question = box->text();
                Screenshot::Take(box, "save_dialog_replace_question");
                EXPECT_TRUE(ModalAnswer::Click(w, c.answer));
            });

        EXPECT_EQ(Files_Module::F_SAVE(9, "Bank A", 0, ""), c.written != nullptr);
        if (c.answer)
            EXPECT_EQ(question, QString("\"%1\" already exists.\nDo you want to replace it?").arg(c.existing));
        if (c.written) {
            EXPECT_EQ(Q_Declar::FILEMANFileName, Path(c.written));
            EXPECT_EQ(TestEnv::ReadFile(Path(c.written)).size(), 32256u);
        }
        if (c.existing && (!c.written || std::string(c.existing) != c.written))
            EXPECT_EQ(TestEnv::ReadFile(Path(c.existing)), "old");
    }
}

}  // namespace
