// The Save dialog: a typed name is completed with the kind's extension before the dialog looks
// for a file of that name, so every file written over is asked about first.
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QTimer>
#include <functional>
#include <memory>

#include "core/global_state.h"
#include "core/program_library.h"
#include "core/snapshots.h"
#include "files/file_dispatcher.h"
#include "files/files_fixture.h"
#include "midi/backends/midi_osx_backend.h"
#include "midi/backends/midi_pc_backend.h"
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
        MidiBackEnds::Use(Midi_OSX_Module::BackEnd());
    }
    void TearDown() override
    {
        MidiBackEnds::Use(Midi_PC_Module::BackEnd());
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
        if (c.answer) {
            EXPECT_EQ(question, QString("\"%1\" already exists.\nDo you want to replace it?").arg(c.existing));
        }
        if (c.written) {
            EXPECT_EQ(Q_Declar::FILEMANFileName, Path(c.written));
            EXPECT_EQ(TestEnv::ReadFile(Path(c.written)).size(), 32256u);
        }
        if (c.existing && (!c.written || std::string(c.existing) != c.written)) {
            EXPECT_EQ(TestEnv::ReadFile(Path(c.existing)), "old");
        }
    }
}

// Where a file dialog started: its folder and the name it offered.
struct Started {
    QString folder;
    QString name;
};

// Runs a load or save that shows one dialog, cancels it, and tells where the dialog started.
Started StartOf(const std::function<void()>& command)
{
    auto started = std::make_shared<Started>();
    ModalAnswer::Next([started](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        if (!dialog) {
            ADD_FAILURE() << "no file dialog";
            w->close();
            return;
        }
        started->folder = QDir(dialog->directory()).absolutePath();
        const QStringList selected = dialog->selectedFiles();
        if (!selected.isEmpty() && !QFileInfo(selected.first()).isDir())
            started->name = QFileInfo(selected.first()).fileName();
        dialog->reject();
    });
    command();
    return *started;
}

// A dialog starts in the folder where the last file of its own kind was chosen (loaded or saved),
// whatever other kinds were saved since, with the suggested name offered there; a kind not used
// yet starts in the home folder, even when its files are of a type another kind used.
TEST_F(SaveDialogTest, EachKindsDialogsStartWhereItsLastFileWas)
{
    Dude_Lib_Module::Libra_AddItem(*Q_Declar::RVZ_PROG[0][0], 3);
    QSnapShots::AddSnapShot(*Q_Declar::RVZ_PROG[0][1]);
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(Path("banks"))));
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(Path("library"))));
    const QString banks = QString::fromStdString(Path("banks")), library = QString::fromStdString(Path("library"));
    const auto saveBank = [] { Files_Module::F_SAVE(9, "Bank A", 0, ""); };
    const auto loadBank = [] { Files_Module::F_LOAD(9, "", 0, 0); };
    const auto saveLibrary = [] { Files_Module::F_SAVE(10, "", 0, ""); };
    const auto saveSnapshots = [] { Files_Module::F_SAVE(14, "", 0, ""); };

    EXPECT_EQ(StartOf(saveBank).folder.toStdString(), QDir::homePath().toStdString());
    TypeAndSave(Path("banks/a.rbp"));
    ASSERT_TRUE(Files_Module::F_SAVE(9, "Bank A", 0, ""));
    TypeAndSave(Path("library/lib.rls"));
    ASSERT_TRUE(Files_Module::F_SAVE(10, "", 0, ""));

    const struct {
        const char* what;
        std::function<void()> command;
        QString folder;
        QString name;
    } cases[] = {
        {"bank save", saveBank, banks, "Bank A"},
        {"bank load", loadBank, banks, ""},
        {"library save", saveLibrary, library, ""},
        {"snapshot save", saveSnapshots, QDir::homePath(), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Started started = StartOf(c.command);
        EXPECT_EQ(started.folder.toStdString(), c.folder.toStdString());
        EXPECT_EQ(started.name.toStdString(), c.name.toStdString());
    }
}

}  // namespace
