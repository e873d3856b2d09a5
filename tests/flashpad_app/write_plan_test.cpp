// How the update file is cut into records, by file version and boot loader.
#include "case_name.h"
#include "FirmwareWritePlan.h"

#include <gtest/gtest.h>

namespace {

// One row of the table: file and boot loader versions in, and the write case, header bytes to skip
// and record size expected out.
struct PlanCase {
    const char* name;
    uint32_t fileVersion;
    uint32_t bootVersion;   // the whole Version word of the hardware header
    bool specialBootLoader;
    FirmwareWriteCase expected;
    int skip;
    int recordSize;
};

// Passing special = true sets ID 0, SN 1, Crypt 0 and CRC 0xFFFF, the four marks that
// NeedsAllFourMarks changes one at a time; Size stays 0x6000, which every plan must report as
// maxSize.
Boot_Header_tag BootHeader(uint32_t version, bool special)
{
    Boot_Header_tag boot{};
    boot.ID = special ? 0 : 0xABCDE;
    boot.SN = special ? 1 : 1234;
    boot.Crypt = special ? 0x0000 : 0x1234;
    boot.CRC = special ? 0xFFFF : 0x5678;
    boot.Version = version;
    boot.Size = 0x6000;
    return boot;
}

class WritePlan : public testing::TestWithParam<PlanCase> {};

TEST_P(WritePlan, ChoosesHeaderAndRecordSize)
{
    const PlanCase& c = GetParam();
    FW_Header_tag file{};
    file.Version = c.fileVersion;
    const FirmwareWritePlan plan = PlanFirmwareWrite(file, BootHeader(c.bootVersion, c.specialBootLoader));
    EXPECT_EQ(plan.writeCase, c.expected);
    // A boot loader that is too new gets no skip or record size worth comparing, so the table's
    // zeros for those cases are never checked.
    if (c.expected != FirmwareWriteCase::BootLoaderTooNew) {
        EXPECT_EQ(plan.skip, c.skip);
        EXPECT_EQ(plan.recordSize, c.recordSize);
    }
    EXPECT_EQ(plan.maxSize, 0x6000);
}

// Each file version above 102000 gives large records on boot loader 4 to 10 and small ones on 0 to
// 3. In the 0x000B0005 case the high half would read as 11 (too new), but the expected
// LargeRecords matches version 5.
INSTANTIATE_TEST_SUITE_P(
    Cases, WritePlan,
    testing::Values(
        PlanCase{"OldFileOnBootLoader7", 102000, 7, false, FirmwareWriteCase::OldFileFormat, 36, 16},
        PlanCase{"NewFileOnBootLoader7", 102001, 7, false, FirmwareWriteCase::LargeRecords, 4096, 2048},
        PlanCase{"OldFileOnBootLoader11", 100000, 11, false, FirmwareWriteCase::OldFileFormat, 36, 16},
        PlanCase{"BootLoader0", 105000, 0, false, FirmwareWriteCase::SmallRecords, 4096, 16},
        PlanCase{"BootLoader3", 105000, 3, false, FirmwareWriteCase::SmallRecords, 4096, 16},
        PlanCase{"BootLoader4", 105000, 4, false, FirmwareWriteCase::LargeRecords, 4096, 2048},
        PlanCase{"BootLoader10", 105000, 10, false, FirmwareWriteCase::LargeRecords, 4096, 2048},
        PlanCase{"BootLoader11", 105000, 11, false, FirmwareWriteCase::BootLoaderTooNew, 0, 0},
        PlanCase{"HighHalfIsNotTheBootLoaderVersion", 105000, 0x000B0005, false, FirmwareWriteCase::LargeRecords, 4096, 2048},
        PlanCase{"SpecialBootLoaderTakesOldVersionsAsNew", 100000, 7, true, FirmwareWriteCase::LargeRecords, 4096, 2048},
        PlanCase{"SpecialBootLoaderWithSmallRecords", 100000, 2, true, FirmwareWriteCase::SmallRecords, 4096, 16}),
    CaseName());

TEST(WritePlanSpecialBootLoader, NeedsAllFourMarks)
{
    Boot_Header_tag boot = BootHeader(7, true);
    EXPECT_TRUE(IsSpecialBootLoader(boot));
    // Changing any single mark, for example CRC to 0xFFFE, makes the header ordinary, so file
    // version 100000 falls back to the old format instead of large records.
    for (int field = 0; field < 4; ++field) {
        Boot_Header_tag other = boot;
        switch (field) {
        case 0: other.ID = 2; break;
        case 1: other.SN = 2; break;
        case 2: other.Crypt = 1; break;
        case 3: other.CRC = 0xFFFE; break;
        }
        EXPECT_FALSE(IsSpecialBootLoader(other)) << "field " << field;
        FW_Header_tag file{};
        file.Version = 100000;
        EXPECT_EQ(PlanFirmwareWrite(file, other).writeCase, FirmwareWriteCase::OldFileFormat) << "field " << field;
    }
}

// A boot header whose Size is 0 yields a maxSize of 0x8000 rather than 0.
TEST(WritePlanSize, ZeroMeansThirtyTwoKilobytes)
{
    Boot_Header_tag boot = BootHeader(7, false);
    boot.Size = 0;
    FW_Header_tag file{};
    file.Version = 105000;
    EXPECT_EQ(PlanFirmwareWrite(file, boot).maxSize, 0x8000);
}

}  // namespace
