// The lines an open-failure box adds: what the user reads of a failure the
// serial layer recorded.
#include "OpenFailureLines.h"

#include <gtest/gtest.h>

namespace {

struct LinesCase {
    const char* what;
    SerOpenFailure failure;
    const char* linesUtf8;
};

TEST(OpenFailureLines, NameThePortItsDeviceTheReasonAndTheFix)
{
    const LinesCase cases[] = {
        {"a path", {"/dev/ttyUSB0", "", "Is a directory", ""}, "Port: /dev/ttyUSB0\nReason: Is a directory"},
        {"a mapped name", {"COM7", "/dev/ttyUSB6", "Device or resource busy", ""},
         "Port: COM7 (/dev/ttyUSB6)\nReason: Device or resource busy"},
        {"a line end from the file, shown as such", {"COM7\r\n", "", "no such port in the serial device map", ""},
         "Port: COM7\\r\\n\nReason: no such port in the serial device map"},
        {"bytes that are not UTF-8", {"/dev/tty\xE4", "", "No such file or directory", ""},
         "Port: /dev/tty\xC3\xA4\nReason: No such file or directory"},
        {"a refused permission",
         {"COM7", "/dev/ttyUSB6", "Permission denied", "the device belongs to group \"dialout\": join it"},
         "Port: COM7 (/dev/ttyUSB6)\nReason: Permission denied\nThe device belongs to group \"dialout\": join it."},
        {"nothing recorded", {}, ""},
    };
    for (const LinesCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(OpenFailureLines(c.failure), wxString::FromUTF8(c.linesUtf8));
    }
}

TEST(OpenFailureLines, FollowTheBoxTextAfterABlankLine)
{
    EXPECT_EQ(WithOpenFailureLines("Interface could not be opend!", "Port: COM7\nReason: Is a directory"),
              "Interface could not be opend!\n\nPort: COM7\nReason: Is a directory");
    EXPECT_EQ(WithOpenFailureLines("Interface could not be opend!", ""), "Interface could not be opend!");
}

}  // namespace
