// Shared set-up of the flow-panel tests: the parameter tables and pictures the start-up builds,
// a fresh editor for every test, the messages sent, and mouse, wheel and key input on a panel.
#pragma once
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <string>
#include <vector>

#include "core/global_state.h"
#include "files/preferences_file.h"
#include "flowpanel/flow_panel.h"
#include "support/test_env.h"

namespace FlowTest {

// Builds the parameter tables, the flow and sequencer backgrounds, the knob strip and the
// wave thumbnails once per test program.
void BuildStartupTables();
// The wave shapes and their thumbnails (ResetAll empties them).
void LoadWaveThumbnails();

// A program whose every parameter lies inside its limits and differs from its neighbours',
// with a few steps of each kind; seed varies it.
void FillVoice(int voice, int seed);

// Input on a panel, in panel pixels.
void Press(QWidget* w, QPoint at, Qt::MouseButton button = Qt::LeftButton);
void DragTo(QWidget* w, QPoint at, Qt::MouseButton button = Qt::LeftButton);
void Release(QWidget* w, QPoint at, Qt::MouseButton button = Qt::LeftButton);
void MoveTo(QWidget* w, QPoint at);
// One wheel notch: towardUser is a scroll down.
void Wheel(QWidget* w, QPoint at, bool towardUser);
void Key(QWidget* w, int qtKey, const QString& text = QString(), Qt::KeyboardModifiers mods = Qt::NoModifier);

// Answers the next pop-up menu from inside its event loop: walks path (sub-menu headings, then
// the item) and chooses its last text; an empty path dismisses the menu. The texts of the
// top level go into shown when given.
void ChooseInMenu(std::vector<QString> path, QStringList* shown = nullptr);

// The centre of a slot's box at the panel's scale.
QPoint Centre(const Paramflow& panel, int slot);

// Hex texts of the messages sent.
std::vector<std::string> HexOf(const std::vector<Bytes>& messages);
// The program parameter change the synthesizer gets for (n, v).
std::string ParameterChange(int n, int v);

class Base : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { BuildStartupTables(); }
    void SetUp() override;
    void TearDown() override;

    std::vector<std::string> Sent() const { return HexOf(sent.messages); }

    SentLog sent;
    std::vector<QString> statuses;
};

}  // namespace FlowTest
