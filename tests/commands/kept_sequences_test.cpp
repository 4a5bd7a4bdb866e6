// Sequences of user commands the checker found breaking a rule, each shrunk to the shortest that
// still broke it, kept so that the fault stays mended: every step of each must keep every rule.
#include "commands/fuzz_fixture.h"

namespace Commands {
namespace {

struct Kept {
    const char* name;
    int modelCode;
    const char* steps;
};

class KeptSequences : public CommandFuzz, public ::testing::WithParamInterface<Kept>
{
};

// RV_FUZZ_KEPT_PART=i/n: only the sequences whose place in the list leaves i when divided by n, so
// that the test run spreads them over its entries beside the seeds; every one when it is not given.
bool InThisPart()
{
    const QByteArray part = qgetenv("RV_FUZZ_KEPT_PART");
    const qsizetype slash = part.indexOf('/');
    if (slash < 0) return true;
    bool ok = false, okCount = false;
    const int mine = part.left(slash).toInt(&ok), count = part.mid(slash + 1).toInt(&okCount);
    if (!ok || !okCount || count <= 0) return true;
    const ::testing::UnitTest* unit = ::testing::UnitTest::GetInstance();
    const ::testing::TestSuite* suite = unit->current_test_suite();
    for (int i = 0; suite && i < suite->total_test_count(); ++i)
        if (suite->GetTestInfo(i) == unit->current_test_info()) return i % count == mine;
    return true;
}

TEST_P(KeptSequences, KeepEveryRule)
{
    if (!InThisPart()) GTEST_SKIP() << "another entry's part of the kept sequences (RV_FUZZ_KEPT_PART)";
    ReplayAndReport(GetParam().modelCode, GetParam().steps);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, KeptSequences,
    ::testing::Values(
        // An edit of a voice whose edit buffer holds no program (a wave chosen in the Wave Shape
        // window's list) leaves it holding none.
        Kept{"AnEditLeavesAnEmptyEditBufferEmpty", 11, "mode.combo; prog.window; wave.open; wave.choose 100"},
        // Write Combo of a combo edit buffer that holds no combo writes nothing.
        Kept{"WriteComboOfNothingWritesNothing", 11, "mode.combo; combo.write 0 3 0 1"},
        // EDIT COMBO before any combo came says so, and shows no values.
        Kept{"EditComboOfNothingSaysSo", 11, "mode.combo; combo.edit"},
        // A wave Send that reaches no synthesizer (its port gone) leaves the wave marked not sent.
        Kept{"AWaveSentToAClosedPortStaysNotSent", 10,
             "prog.editprogram; wave.open; wave.choose 100; wave.draw 5 20 10 170; synth.unplug; wave.send"},
        // A wave dump that went into the synthesizer's port just before its ports went is heard,
        // and its "not sent" mark goes.
        Kept{"AWaveDumpOnTheWireWhenThePortsGoIsHeard", 11,
             "prog.select 1 50; prog.window; wave.open; wave.draw 98 8 0 74; wave.send 1"},
        // Close during a receive: the answer to a request already on its way is neither stored
        // nor followed.
        Kept{"CloseDuringAReceiveStopsItsAnswers", 10, "recv 0 1 0 1"},
        // Close of a transmit between a program's dump and its name: the name never leaves, the
        // program is not reported sent, and the editor says which slot holds it under its old name.
        Kept{"CloseBetweenADumpAndItsNameSaysSo", 10, "send 3 7 1 0"},
        // Another wave chosen with drawing on the canvas: the drawing is stored in the wave it was
        // made on, marked not sent (no change of the command's own).
        Kept{"AnotherWaveChosenStoresTheDrawing", 10,
             "prog.editprogram; wave.open; wave.choose 99; wave.draw 3 18 9 125; wave.choose 98"},
        Kept{"AnotherWaveChosenStoresTheDrawingFourVoices", 11,
             "prog.editprogram; wave.open; wave.choose 99; wave.draw 3 18 9 125; wave.choose 98"},
        // The end of the desktop session keeps drawing on the canvas in its wave, marked not sent.
        Kept{"TheSessionEndKeepsTheCanvasDrawing", 10,
             "prog.editprogram; wave.open; wave.choose 99; wave.draw 3 18 9 125; session.end"},
        // Write Program with the synthesizer unplugged is refused with the reason; the editor's
        // slot, its name and the current slot stay.
        Kept{"WriteProgramToAnUnpluggedSynthesizerIsRefused", 10, "prog.editprogram; synth.unplug; prog.write 1 4 0 1"},
        // EDIT PROGRAM stores no name the synthesizer gives for the current slot: the slot's data
        // stays the editor's, and so does its name.
        Kept{"EditProgramStoresNoNameWithoutItsDump", 10, "prog.editprogram"},
        // The synthesizer's ports gone in the middle of a transmit, between a program's dump and its
        // name: the editor names the half-sent program, and counts only what the synthesizer got.
        Kept{"APortGoneMidTransmitNamesTheHalfSentProgram", 10, "send.unplug 3 5 5 1"},
        // What is handed over while the synthesizer is unplugged (here since the editor started) does
        // not reach it when it is plugged in again.
        Kept{"NothingHeldBackReachesTheSynthesizerWhenPluggedIn", 10,
             "synth.unplug; quit 2; restart; prog.editprogram; prog.arrow 38 1; synth.plug"},
        // A press on a bank manager row that starts a drag to the library chooses nothing and sends nothing.
        Kept{"APressThatStartsADragChangesNothing", 10, "bm.open; bm.tolib 3 2"},
        // Another bank shown in the bank manager chooses no slot.
        Kept{"AnotherBankShownChoosesNothing", 10, "bm.open; bm.bank 2"},
        // A file loaded into a phantom bank with changes no file keeps asks first.
        Kept{"PhantomChangesAreNotReplacedUnasked", 10,
             "file.savebank 1 0; prog.select 0 1; ph.open; ph.add; ph.load 3"},
        // A library program dropped on a bank row with the synthesizer unplugged is refused with the
        // reason.
        Kept{"ALibraryProgramDroppedWhileUnpluggedIsRefused", 10, "bm.open; bm.tolib 4 0; synth.unplug; bm.tobank 0 3"},
        // A press on one of several bank rows selected drags them all to the category.
        Kept{"ADragOfSeveralSelectedRowsTakesThemAll", 10, "bm.open; bm.copy 3 3; bm.tolib 5 2"},
        // The phantom bank the window opens on after a new start is read from the file it was saved to.
        Kept{"APhantomBankIsReadFromItsFileAfterANewStart", 10,
             "ph.open; ph.insert; ph.save 0; session.end; restart; ph.open"},
        // Save and Quit with its save dialog cancelled writes no snapshot list (an earlier quit's file is there).
        Kept{"ASaveCancelledAtTheQuitWritesNothing", 10,
             "prog.select 0 1; prog.snapshot; quit 1; restart; prog.select 0 2; prog.snapshot; quit 3"},
        // A phantom bank loaded from a file and changed again is named by the quit with that file.
        Kept{"APhantomBankLoadedIsNamedByItsFile", 10,
             "file.savebank 1 0; prog.select 0 1; ph.open; ph.add; ph.load 3; ph.add; quit 0"},
        // A bank manager row clicked chooses its program only with Auto Audition on; with it off
        // the row is only selected.
        Kept{"ABankRowClickedChoosesOnlyWithAutoAudition", 10, "bm.open; bm.click 5; bm.audition; bm.click 2"},
        // A slot chosen while the synthesizer does not answer: the slot label names it.
        Kept{"TheSlotLabelFollowsASlotChosenWhileSilent", 10, "synth.silent 1; prog.select 3 3"},
        // A snapshot sent to an unplugged synthesizer is not said to be sent.
        Kept{"ASnapshotIsSentOnlyWhenTheSynthesizerGotIt", 10,
             "prog.select 0 1; prog.snapshot; snap.view; synth.unplug; snap.send 0"},
        // A snapshot list no file keeps is there again after the session's end and a new start.
        Kept{"UnsavedSnapshotsSurviveTheSessionEnd", 10, "prog.select 0 1; prog.snapshot; session.end; restart"},
        // An editor killed after a checkpoint starts again with the snapshot list the checkpoint kept,
        // still unsaved: the quit names it.
        Kept{"SnapshotsACheckpointKeptSurviveTheEditorKilled", 10,
             "prog.select 0 1; prog.snapshot; session.checkpoint; editor.kill; restart; quit 1"},
        // Killed, the editor starts again with the drawing the checkpoint kept, marked not sent; the
        // drawing made after the checkpoint is lost, as nothing kept it.
        Kept{"DrawingACheckpointKeptIsMarkedAfterTheEditorKilled", 11,
             "prog.editprogram; wave.open; wave.choose 99; wave.draw 3 18 9 125; session.checkpoint; "
             "wave.choose 100; wave.draw 10 20 30 40; editor.kill; restart"},
        // The Get's request handed over as the synthesizer's ports went never reached it: the dump of
        // that wave it sends once back replaces the drawing only after a question.
        Kept{"AGetWhosePortWentOnTheWayAskedNothing", 10,
             "prog.select 1 50; prog.window; wave.open; wave.choose 100; wave.draw 5 20 10 170; wave.get.cut 0 1 1"},
        // The same with the JACK server stalled as the request was handed over, then killed.
        Kept{"AGetWhoseServerStalledOnTheWayAskedNothing", 11,
             "prog.select 1 50; prog.window; wave.open; wave.choose 100; wave.draw 5 20 10 170; wave.get.cut 1 1 1"},
        // The main window's Receive whose request never left: the voice still holds no program.
        Kept{"AReceiveOfTheEditBufferThatNeverLeftBringsNothing", 11,
             "prog.receive.cut 0 0 1; synth.plug; prog.window"},
        // A program chosen on the synthesizer's panel whose name's request never left: the slot keeps
        // its program and name until the program's dump and name come together.
        Kept{"APanelChoiceWhoseNameNeverWasAskedKeepsTheSlot", 10, "synth.panel.cut 0 1 1 1 5"},
        // A bank Receive whose second request never left stops there, with what came before it.
        Kept{"AReceiveWhoseRequestNeverLeftStopsThere", 11, "recv.cut 0 1 2 1 1 -1 0 0"},
        // Load Single Program writes the slot alone: the voice keeps the name of what it holds.
        Kept{"AProgramLoadedIntoTheSlotLeavesTheVoiceItsName", 10,
             "prog.editprogram; file.saveprog 0; file.loadprog 0"},
        // Another voice chosen in the combo editor: the main window names the program that voice
        // holds, not the one the voice chosen before held.
        Kept{"TheNameFollowsTheVoiceChosenInTheComboEditor", 11,
             "prog.window; prog.initialize; mode.combo; combo.voice 3; prog.editprogram; combo.voice 0"},
        // The work the session's end kept comes back unsaved, and the quit after the new start
        // names it.
        Kept{"KeptWorkIsNamedByTheQuitAfterANewStart", 10,
             "prog.select 0 5; bm.open; bm.tolib 2 1; prog.snapshot; ph.open; ph.add; session.end; restart; quit 1"},
        // A phantom bank's changes no file keeps are replaced by a synthesizer bank, or removed,
        // only after the question, and only on OK.
        Kept{"PhantomSynthesizerBankNotLoadedOverChangesUnasked", 10,
             "prog.select 0 1; ph.open; ph.add; ph.loadfrom 0 0 1; ph.loadfrom 0 3 0"},
        Kept{"RemoveBankAsksFirst", 10, "prog.select 0 1; ph.open; ph.add; ph.remove 1; ph.remove 0"},
        // Programs placed from the genetics window's Top Offspring are work the quit names.
        Kept{"TopOffspringPlacedIsNamedAtQuit", 10, "prog.select 0 1; gen.top 1 2 2 5; ph.open; ph.topoff; quit 0"},
        // After a new start a phantom bank saved to a file is read from it as the window opens;
        // a library program dragged to the bank list lands in the row it is dropped on.
        Kept{"APhantomBankSavedIsReadAsTheWindowOpensAfterANewStart", 10,
             "ph.open; ph.insert; ph.save 0; ph.close; quit 2; restart; ph.open"},
        Kept{"ALibraryProgramDroppedGoesIntoTheRowDroppedOn", 10,
             "bm.open; bm.tolib 0 0; bm.click 3; bm.tobank 0 5; synth.unplug; bm.tobank 0 6"},
        // Save As of a phantom bank holding no program writes nothing: the file an earlier Load From
        // wrote there does not bind the bank to it.
        Kept{"ASaveOfAnEmptyPhantomBankBindsNoFile", 10,
             "ph.open; ph.loadfrom 0 0 1; ph.remove 0; ph.save 0; gen.top 93 114 0 80; ph.topoff; quit 1"},
        // The current slot renamed in the bank manager renames the program the voice holds, in
        // the main window and in the voice's program window alike.
        Kept{"ACurrentSlotRenamedRenamesTheVoicesProgramWindow", 10, "bm.open; prog.editprogram; bm.rename 0"},
        // A combo bank file saved from bank C and loaded into bank B fills bank B; C keeps its write.
        Kept{"AComboBankFileLoadedIntoAnotherBankFillsThatBank", 11,
             "mode.combo; synth.dump 1 0 0; file.savecombobank 2 1; combo.write 2 1 1 1; file.loadcombobank 1 1"},
        // The server killed just after a new start with the synthesizer unplugged, before the editor
        // may have had an answer from it: the editor finds the server started again by itself.
        Kept{"AServerKilledJustAfterANewStartIsFoundAgain", 11, "synth.unplug; quit 1; restart; server.kill 0"},
        // A new start on a server that runs but refuses the editor's client (its table of clients
        // full): the editor never says that no server runs, asks again and gets in once a place
        // comes free.
        Kept{"ARunningServerThatRefusesTheClientIsNotCalledAbsent", 10, "session.end; restart 1"},
        // Drawing saved in a wave bank file and loaded again is still not on the synthesizer: its
        // "not sent" mark stays.
        Kept{"DrawingLoadedBackFromAFileStaysNotSent", 11,
             "prog.window; wave.open; wave.draw 59 27 163 90 101; wave.choose 102; file.savewavebank 0 1; "
             "file.loadwavebank 0 1"},
        // A Get made while the synthesizer is unplugged asked it nothing: the dump of that wave it
        // sends later from its panel is unasked and asks before it replaces the drawing.
        Kept{"AGetThatNeverLeftLetsNoLaterDumpReplaceDrawingUnasked", 11,
             "mode.combo; send.unplug 6 1 0 1; combo.voice 3 0; prog.window; wave.open; wave.choose 97; "
             "wave.draw 64 16 51 122 101; wave.get; synth.plug; synth.dump 2 0 97"},
        // A Get the synthesizer heard and has not answered (it is silent): the dump of that wave it
        // sends a moment later from its panel is, for the editor, the answer asked for, and may
        // replace the drawing without a question, whether stored in the wave or on the canvas.
        Kept{"AWaveDumpAfterAnUnansweredGetMayReplaceTheStoredDrawing", 11,
             "prog.select 1 115; prog.window; wave.open; wave.draw 15 25 103 102 102; wave.choose 100; "
             "wave.choose 102; synth.silent 1; wave.get; synth.dump 2 0 102"},
        Kept{"AWaveDumpAfterAnUnansweredGetMayReplaceTheCanvasDrawing", 10,
             "prog.select 1 115; prog.window; wave.open; wave.draw 15 25 103 102 102; synth.silent 1; wave.get; "
             "synth.dump 2 0 102"},
        // A snapshot file keeps 15 bytes of each name: a snapshot loaded from one goes to the edit
        // buffer with its name as the list shows it, and the entries after it stay whole.
        Kept{"ASnapshotLoadedFromAFileIsEditedWithItsName", 10,
             "prog.select 0 1; prog.snapshot; prog.snapshot; snap.view; snap.save 1; snap.load 0; snap.edit 2"},
        // A phantom bank the quit saved through a dialog is that file's bank in the next run: its
        // changes are named with the file, and Save and Quit saves them there without a dialog.
        Kept{"APhantomBankSavedByTheQuitIsNamedWithItsFileInTheNextRun", 10,
             "prog.receive; gen.top 70 57 3 90; ph.open; ph.topoff; quit 1; restart; prog.receive; ph.open; "
             "ph.insert; quit 3"},
        // In combo mode a knob of the zoom window edits the voice the window shows, which makes that
        // voice current again; the program the synthesizer sent that voice from its panel stays the
        // current slot: an edit chooses no other one (not the one the combo gives the voice).
        Kept{"AnEditInTheZoomWindowOfAnotherVoiceChoosesNoSlot", 11,
             "mode.combo; combo.voice 2 0; prog.arrow 254 1 1; synth.panel 2 5; prog.select 0 4; zoom.open 91 13; "
             "synth.dump 0 0 7; combo.voice 0 0; zoom.arrow 106 1"},
        // The notice that the current voice holds no program covers the Wave Shape window's canvas:
        // a stroke there draws nothing, and once the program is received and the wave sent, the
        // window shows the voice's wave without the notice.
        Kept{"NoDrawingThroughTheNoticeOfAVoiceWithoutAProgram", 11,
             "mode.combo; prog.window; wave.open; wave.draw 63 7 72 164 97; prog.arrow 46 0 1; wave.send 0"},
        // A phantom bank saved, changed, then loaded back from its file: the file keeps it again,
        // though the change left the bank as the file holds it, and the quit need not name it.
        Kept{"APhantomBankLoadedBackFromItsFileIsKeptByIt", 10,
             "prog.window; ph.add 0 1; ph.save 1; ph.add 0 0; ph.load 1 0"},
        // A quit the user declined writes nothing: a row mapped in the controller map window that
        // stays open is not in the map's file, and the editor killed then starts without it.
        Kept{"AQuitDeclinedWritesNoControllerMap", 11, "cc.open; cc.row 0 7 39 1; quit 0; editor.kill; restart 0"},
        // Phantom bank changes a killed editor brings back are bound to the file they had when kept
        // (none here), not to the file the bank was saved to after that.
        Kept{"PhantomChangesBroughtBackAfterAKillKeepTheirFile", 10,
             "prog.editprogram; prog.select 3 1; ph.add 1 1; session.end; restart 0; ph.add 1 1; ph.save 2; "
             "editor.kill; restart 0; ph.insert 1; quit 0"},
        // A bank brought back at the start and saved by the quit before its window was opened is
        // that file's bank in the next run.
        Kept{"APhantomBankSavedByTheQuitBeforeItsWindowOpenedKeepsItsFile", 10,
             "ph.insert 1; session.end; restart 0; quit 1; restart 0; prog.select 1 49; ph.add 0 1; quit 3"},
        // Changes brought back after a kill with the file they were kept with, let go by the quit
        // before the window was opened: the next run's bank is still that file's, not the one the
        // bank was saved to after the changes were kept.
        Kept{"APhantomBankBroughtBackWithItsFileKeepsItInTheNextRun", 10,
             "prog.editprogram; prog.select 3 1; ph.add 1 1; ph.save 0; ph.add 1 1; session.checkpoint; ph.save 1; "
             "editor.kill; restart 0; quit 2; restart 0; ph.add 1 1; quit 3"},
        // A bank saved while the banks before it have no file is still that file's bank after a new
        // start (the list file keeps every bank's line).
        Kept{"APhantomBankAfterUnboundOnesKeepsItsFileInTheNextRun", 10,
             "prog.select 1 49; ph.open; ph.switch 2 0; ph.add 0 1; ph.save 0; quit 2; restart 0; prog.select 1 49; "
             "ph.open; ph.switch 2 0; ph.add 0 1; quit 0"}),
    [](const ::testing::TestParamInfo<Kept>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Commands
