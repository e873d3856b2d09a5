// "comm.cfg" as the jobs and the dialog read it and as OK writes it, without
// the dialog.
#include "CommCfg.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// A stable adapter name of 63 bytes, and names at the limit and past it.
const std::string kById = "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0";
// kLongest is exactly kPortNameMax bytes, "/dev/" plus kPortNameMax - 5 fill bytes, and
// kOneTooLong is one byte more, so the two sit on either side of the limit.
const std::string kLongest = "/dev/" + std::string(kPortNameMax - 5, 'p');
const std::string kOneTooLong = kLongest + "q";

// The file's contents, or no file at all when exists is false, paired with the string ReadPortName
// is expected to return; what names the case.
struct FileCase {
    const char* what;
    bool exists;
    std::string content;
    std::string name;
};

// Lets failure output show the case by its what instead of dumping the structure's bytes.
void PrintTo(const FileCase& c, std::ostream* out)
{
    *out << c.what;
}

class PortNameFileRead : public testing::TestWithParam<FileCase> {};

TEST_P(PortNameFileRead, TakesTheWholeFirstLineWhenItCanBeAName)
{
    TempWorkingFolder folder;
    const FileCase& c = GetParam();
    if (c.exists)
        WriteWholeFile(folder.File("comm.cfg"), c.content);
    EXPECT_EQ(ReadPortName(), c.name);
}

// The name generator uses what as the test name, so each what must be unique and use only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Contents, PortNameFileRead,
    testing::Values(FileCase{"missing", false, "", "no valid COM-Port"},
                    FileCase{"empty", true, "", "no valid COM-Port"},
                    FileCase{"plain", true, "COM7", "COM7"},
                    FileCase{"line_end_kept", true, "COM7\n", "COM7\n"},
                    FileCase{"first_line_only", true, "COM7\nCOM8\n", "COM7\n"},
                    FileCase{"device_path", true, "/dev/ttyUSB0", "/dev/ttyUSB0"},
                    FileCase{"by_id_path", true, kById, kById},
                    FileCase{"longest_name", true, kLongest, kLongest},
                    FileCase{"longest_name_and_line_end", true, kLongest + "\n", kLongest + "\n"},
                    FileCase{"longest_name_and_crlf", true, kLongest + "\r\nCOM8", kLongest + "\r\n"},
                    // No job opens a part of a name: a line that cannot be a
                    // name names nothing, not even with a name after it.
                    FileCase{"one_byte_too_long", true, kOneTooLong, "no valid COM-Port"},
                    FileCase{"one_byte_too_long_and_line_end", true, kOneTooLong + "\nCOM8", "no valid COM-Port"},
                    FileCase{"carriage_return_within", true, kLongest + "\rCOM8\n", "no valid COM-Port"},
                    FileCase{"far_too_long", true, std::string(3 * kPortNameMax, 'x'), "no valid COM-Port"}),
    [](const testing::TestParamInfo<FileCase>& info) { return std::string(info.param.what); });

// A folder named comm.cfg exists but cannot be read as a file, which must give the same preset as
// a missing file.
TEST(PortNameFileRead, UnreadableFileGivesThePresetName)
{
    TempWorkingFolder folder;
    std::filesystem::create_directory(folder.File("comm.cfg"));
    EXPECT_EQ(ReadPortName(), "no valid COM-Port");
}

TEST(PortNameFileWrite, ReplacesTheFileWithTheWholeNameAndNoLineEnd)
{
    TempWorkingFolder folder;
    // The old content is longer than every name written here, so any bytes left from it would show
    // up after a shorter name.
    WriteWholeFile(folder.File("comm.cfg"), "a much longer name that was here before");
    for (const std::string& name : {std::string("COM7"), kById, kLongest, std::string("COM8")}) {
        // Labels any failure with the length of the name being written.
        SCOPED_TRACE(name.size());
        ASSERT_TRUE(WritePortName(name));
        EXPECT_EQ(ReadWholeFile(folder.File("comm.cfg")), name);
    }
}

TEST(PortNameFileWrite, NamesFitUpToTheLongestPath)
{
    EXPECT_TRUE(PortNameFits(kById));
    EXPECT_TRUE(PortNameFits(kLongest));
    EXPECT_FALSE(PortNameFits(kOneTooLong));
}

// A folder at the file's path makes creating the file fail, and WritePortName must report that by
// returning false.
TEST(PortNameFileWrite, ReportsAFileThatCannotBeCreated)
{
    TempWorkingFolder folder;
    std::filesystem::create_directory(folder.File("comm.cfg"));
    EXPECT_FALSE(WritePortName("COM7"));
}

}  // namespace
