// 7-in-8 packing of program, combo and wave records, and the edit-buffer loads of unpacking.
#include "sysex/packing.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "core/global_state.h"
#include "support/test_env.h"

namespace {

Bytes Pattern(std::size_t n, int seed)
{
    Bytes b;
    for (std::size_t i = 0; i < n; ++i) b += ByteOf(static_cast<int>((i * 37 + seed * 11) & 0xFF));
    return b;
}

TEST(PackingTest, WorkedGroupsPackAsExpected)
{
    Bytes raw(80, '\0');
    const Bytes group = FromHex("81 02 03 84 05 06 FF");
    raw.replace(0, 7, group);
    raw.replace(77, 3, FromHex("41 C2 43"));
    const Bytes packed = RUV_Zip::PackData(raw);
    ASSERT_EQ(packed.size(), 92u);
    EXPECT_EQ(Hex(packed.substr(0, 8)), "49 01 02 03 04 05 06 7F");
    EXPECT_EQ(Hex(packed.substr(88)), "02 41 42 43");
}

TEST(PackingTest, RoundTripsEverySizeAndKeepsPackedBytesSevenBit)
{
    Q_Declar::ResetAll();
    Q_Declar::Receive_ON = true;  // no edit-buffer side effects here
    for (auto [raw, packed] : {std::pair{80u, 92u}, {192u, 220u}, {256u, 293u}}) {
        const Bytes data = Pattern(raw, static_cast<int>(raw));
        const Bytes p = RUV_Zip::PackData(data);
        ASSERT_EQ(p.size(), packed);
        for (std::size_t i = 0; i < p.size(); ++i) ASSERT_LT(U8(p, i), 0x80) << i;
        EXPECT_EQ(RUV_Zip::UnPackData(p), data);
    }
}

TEST(PackingTest, OtherLengthsGiveNothing)
{
    for (std::size_t n : {0u, 1u, 79u, 81u, 191u, 193u, 255u, 257u}) EXPECT_EQ(RUV_Zip::PackData(Bytes(n, 1)), "") << n;
    for (std::size_t n : {0u, 91u, 93u, 219u, 221u, 228u, 292u, 294u})
        EXPECT_EQ(RUV_Zip::UnPackData(Bytes(n, 1)), "") << n;
}

TEST(PackingTest, UnpackingChangesNothingButWhatItReturns)
{
    // Every decoder (files, bank manager, library, phantom banks) unpacks; none of them may
    // touch the voice being edited, whether or not a bulk receive runs.
    const Bytes prog = Pattern(192, 3);
    const Bytes combo = Pattern(80, 9);
    for (bool receiving : {false, true}) {
        Q_Declar::ResetAll();
        Q_Declar::CUR_CHANNEL = 1;
        Q_Declar::Receive_ON = receiving;
        EXPECT_EQ(RUV_Zip::UnPackData(RUV_Zip::PackData(prog)), prog);
        EXPECT_EQ(RUV_Zip::UnPackData(RUV_Zip::PackData(combo)), combo);
        QCoreApplication::processEvents();
        for (int v = 0; v < 4; ++v) {
            EXPECT_EQ(Q_Declar::PRG_PAR[v], decltype(Q_Declar::PRG_PAR)::value_type{}) << v;
            EXPECT_EQ(Q_Declar::SEQ_PAR[v], decltype(Q_Declar::SEQ_PAR)::value_type{}) << v;
        }
        for (const auto& row : Q_Declar::CMB_PAR) EXPECT_EQ(row, std::decay_t<decltype(row)>{});
    }
}

}  // namespace
