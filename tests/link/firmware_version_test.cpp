// The firmware version as the programs show it.
#include "FirmwareVersion.h"

#include <gtest/gtest.h>

TEST(FirmwareVersionText, WholePartAndFiveDigitRemainder)
{
    EXPECT_EQ(FirmwareVersionText(103228), "1.03228");
    EXPECT_EQ(FirmwareVersionText(100001), "1.00001");
    EXPECT_EQ(FirmwareVersionText(42), "0.00042");
    EXPECT_EQ(FirmwareVersionText(4294967295u), "42949.67295");
}
