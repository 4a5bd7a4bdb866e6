// Builds every parameter table once, as the start-up does, for the table tests.
#pragma once
#include <gtest/gtest.h>

#include "core/global_state.h"
#include "params/param_tables.h"

// The tables of the Rovovez keyboard, built as the start-up builds them (for fixtures of other kinds).
inline void BuildParamTables()
{
    Q_Declar::ROVOVEZ_TYPE = 10;
    Q_Declar::RUVKEY = 1;
    QLoadStr::LoadStrings();
    RUV_Labels_Module::LoadQMicroPar();
}

class ParamTablesTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { BuildParamTables(); }
};
