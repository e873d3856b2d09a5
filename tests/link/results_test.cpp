/*
 * Pins the numeric value of each link result code in the two builds that kFlashpadLink selects,
 * and checks the byte swaps of a word and of a long.
 */
#include "ComThread.h"

#include <gtest/gtest.h>

TEST(ComResultTest, NumberingOfTheBuild)
{
    struct Row {
        int value;
        int tunedesk;
        int flashpad;
    };
    // Each row gives the value without kFlashpadLink, then with it. ImageTooLarge, ComError,
    // LoginAborted and LoginOk agree in both builds. Every other code is one higher in the
    // flashpad build, except WriteMemoryOk (0 against 13) and WriteMemoryRejected (-1, ComError's
    // value, against 14).
    const Row rows[] = {
        {ImageTooLarge, -20, -20},     {ComError, -1, -1},          {WriteMemoryOk, 0, 13},
        {LoginAborted, 1, 1},          {LoginOk, 2, 2},             {LoginFailed, 3, 4},
        {InitEeAck, 6, 7},             {InitEeNak, 7, 8},           {FwInfoOk, 8, 9},
        {FwInfoFailed, 9, 10},         {HwInfoOk, 10, 11},          {HwInfoFailed, 11, 12},
        {WriteMemoryRejected, -1, 14}, {ChipIdOk, 16, 17},          {ChipIdFailed, 17, 18},
        {ReadEepromOk, 18, 19},        {ReadEepromFailed, 19, 20},  {WriteEepromOk, 20, 21},
        {WriteEepromFailed, 21, 22},   {LinkOk, 22, 23},            {LinkLost, 23, 24},
        {Connecting, 24, 25},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.value, kFlashpadLink ? row.flashpad : row.tunedesk);
}

TEST(ByteOrderTest, SwapsReverseTheBytes)
{
    // A zero high byte moves up: 0x00FF swapped is 0xFF00, and the long swap reverses all four
    // bytes in the same way.
    EXPECT_EQ(SwapWord(0x1234), 0x3412);
    EXPECT_EQ(SwapWord(0x00FF), 0xFF00);
    EXPECT_EQ(SwapLong(0x12345678u), 0x78563412u);
    EXPECT_EQ(SwapLong(0x000000FFu), 0xFF000000u);
}
