// Fixture of the combo panel tests: a fresh Dadi Razazev editor with its tables, combo banks
// holding named combos, the two combo panels on their own, and the messages they send.
#pragma once
#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

#include "combos/combo_banks_panel.h"
#include "combos/combo_editor_panel.h"
#include "combos/rename_dialog.h"
#include "core/global_state.h"
#include "midi/input_targets.h"
#include "midi/recording_back_end.h"
#include "params/tables_fixture.h"
#include "support/test_env.h"

inline Bytes HexBytes(const std::string& hex)
{
    Bytes out;
    std::string digits;
    for (char c : hex)
        if (c != ' ') digits += c;
    for (std::size_t i = 0; i + 1 < digits.size(); i += 2)
        out += static_cast<char>(std::stoi(digits.substr(i, 2), nullptr, 16));
    return out;
}

class ComboTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestEnv::ClearFolders();
        Q_Declar::ResetAll();
        BuildParamTables();
        Q_Declar::ROVOVEZ_TYPE = 11;
        Q_Declar::QHEAD = HexBytes("F0012001");
        MidiInputTargets::Installed() = {};
        for (int b = 0; b < 4; ++b)
            for (int r = 0; r < 128; ++r) {
                auto combo = std::make_shared<Rovovez_Combis>();
                combo->SetData(Bytes(80, '\0'));
                combo->Name = "COMBO " + std::string(1, static_cast<char>('A' + b)) +
                              std::to_string(1000 + r).substr(1) + "      ";
                Q_Declar::RVZ_COMB[b][r] = combo;
                auto program = std::make_shared<Rovovez_Program>();
                program->SetData(Bytes(192, '\0'));
                program->Name = "PROG " + std::to_string(b) + "-" + std::to_string(1000 + r).substr(1) + "     ";
                Q_Declar::RVZ_PROG[b][r] = program;
            }
        banks = std::make_unique<CRXCon>();
        editor = std::make_unique<CEditCon>();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        delete renEV::existing();
        delete CombiWin::existing();
        editor.reset();
        banks.reset();
        MidiInputTargets::Installed() = {};
    }
    std::unique_ptr<CRXCon> banks;
    std::unique_ptr<CEditCon> editor;
    // What is written into the synthesizer's combo slots reaches it: the editor's slots follow.
    DeliveringBackEnd synthesizer;
};
