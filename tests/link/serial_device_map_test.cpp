// The serial device map read from a substitute file: which entries it keeps
// and in which order it hands them out.
#include "SerialDeviceMap.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

class SerialDeviceMapFile : public testing::Test {
protected:
    // Unsetting the variable after each test keeps later tests from reading this test's map file.
    void TearDown() override { unsetenv("ESC_SERIAL_MAP"); }

    // Writes lines to serial.map in the temporary folder, points ESC_SERIAL_MAP at it, reads the
    // map, and returns the entries' value names in the order the map hands them out.
    std::vector<std::string> ValueNamesInOrder(const std::string& lines)
    {
        WriteWholeFile(m_folder.File("serial.map"), lines);
        setenv("ESC_SERIAL_MAP", m_folder.File("serial.map").c_str(), 1);
        std::vector<SerialMapEntry> map;
        EXPECT_TRUE(ReadSerialDeviceMap(map));
        std::vector<std::string> names;
        for (const SerialMapEntry& entry : map)
            names.push_back(entry.valueName);
        return names;
    }

    TempWorkingFolder m_folder;
};

TEST_F(SerialDeviceMapFile, EntriesComeInTheOrderOfTheNumberTheirNameEndsIn)
{
    const std::string huge = "\\Device\\VCP99999999999999999999999";
    // Names are ordered by their trailing number. Names without one (VCP and VCPx) come first, in
    // file order; then 2, 7, 10 and 12. The name whose number is too large for any integer type
    // still comes last.
    EXPECT_EQ(ValueNamesInOrder("\\Device\\VCP10 COM11 /dev/null\n"
                                "12 COM13 /dev/null\n" +
                                huge + " COM99 /dev/null\n"
                                "\\Device\\VCP COM1 /dev/null\n"
                                "7 COM8 /dev/null\n"
                                "\\Device\\VCP2 COM3 /dev/null\n"
                                "\\Device\\VCPx COM2 /dev/null\n"),
              (std::vector<std::string>{"\\Device\\VCP", "\\Device\\VCPx", "\\Device\\VCP2", "7",
                                        "\\Device\\VCP10", "12", huge}));
}

TEST_F(SerialDeviceMapFile, LinesWithoutThreeFieldsAreSkipped)
{
    // The two-field line and the empty line are dropped. The line with a fourth field is kept, so
    // fields after the third are ignored.
    EXPECT_EQ(ValueNamesInOrder("\\Device\\VCP1 COM2\n\n\\Device\\VCP0 COM1 /dev/null extra\n"),
              std::vector<std::string>{"\\Device\\VCP0"});
}

}  // namespace
