// "comm.cfg" as the jobs read it and as OK writes it, without the dialog.
#include "CommCfg.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

namespace {

const std::string kSixty = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz01234567";

std::string JobPortName()
{
    char name[kJobPortNameSize];
    std::memset(name, 'x', sizeof name);
    ReadPortNameForJob(name);
    EXPECT_EQ(name[kJobPortNameSize - 1], '\0');
    return name;
}

struct FileCase {
    const char* what;
    bool exists;
    std::string content;
    std::string job;
    std::string dialog;
};

void PrintTo(const FileCase& c, std::ostream* out)
{
    *out << c.what;
}

class PortNameFileRead : public testing::TestWithParam<FileCase> {};

TEST_P(PortNameFileRead, JobAndDialogTakeTheFirstLineUpToTheirLimits)
{
    TempWorkingFolder folder;
    const FileCase& c = GetParam();
    if (c.exists)
        WriteWholeFile(folder.File("comm.cfg"), c.content);
    EXPECT_EQ(JobPortName(), c.job);
    EXPECT_EQ(ReadPortNameForDialog(), c.dialog);
}

INSTANTIATE_TEST_SUITE_P(
    Contents, PortNameFileRead,
    testing::Values(FileCase{"missing", false, "", "no valid COM-Port", "no valid COM-Port"},
                    FileCase{"empty", true, "", "no valid COM-Port", "no valid COM-Port"},
                    FileCase{"plain", true, "COM7", "COM7", "COM7"},
                    FileCase{"line_end_kept", true, "COM7\n", "COM7\n", "COM7\n"},
                    FileCase{"first_line_only", true, "COM7\nCOM8\n", "COM7\n", "COM7\n"},
                    FileCase{"device_path", true, "/dev/ttyUSB0", "/dev/ttyUSB0", "/dev/ttyUSB0"},
                    FileCase{"fifty_bytes", true, kSixty.substr(0, 50), kSixty.substr(0, 39), kSixty.substr(0, 48)},
                    FileCase{"line_end_beyond_job_limit", true, kSixty.substr(0, 39) + "\n", kSixty.substr(0, 39),
                             kSixty.substr(0, 39) + "\n"}),
    [](const testing::TestParamInfo<FileCase>& info) { return std::string(info.param.what); });

TEST(PortNameFileRead, UnreadableFileGivesThePresetName)
{
    TempWorkingFolder folder;
    std::filesystem::create_directory(folder.File("comm.cfg"));
    EXPECT_EQ(JobPortName(), "no valid COM-Port");
    EXPECT_EQ(ReadPortNameForDialog(), "no valid COM-Port");
}

TEST(PortNameFileWrite, ReplacesTheFileWithAtMostFiftyBytesAndNoLineEnd)
{
    TempWorkingFolder folder;
    WriteWholeFile(folder.File("comm.cfg"), "a much longer name that was here before");
    ASSERT_TRUE(WritePortName("COM7"));
    EXPECT_EQ(ReadWholeFile(folder.File("comm.cfg")), "COM7");
    ASSERT_TRUE(WritePortName(kSixty));
    EXPECT_EQ(ReadWholeFile(folder.File("comm.cfg")), kSixty.substr(0, 50));
}

TEST(PortNameFileWrite, ReportsAFileThatCannotBeCreated)
{
    TempWorkingFolder folder;
    std::filesystem::create_directory(folder.File("comm.cfg"));
    EXPECT_FALSE(WritePortName("COM7"));
}

}  // namespace
