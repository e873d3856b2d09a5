// The lines an open-failure box adds: what the user reads of a failure the
// serial layer recorded.
#include "OpenFailureLines.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace {

// One case: a label for the trace, the recorded failure, and the exact lines expected, in UTF-8.
struct LinesCase {
    const char* what;
    SerOpenFailure failure;
    const char* linesUtf8;
};

TEST(OpenFailureLines, NameThePortItsDeviceTheReasonAndTheFix)
{
    // A mapped device follows the name in parentheses, and a carriage return and spaces stay
    // visible inside the quotes. A byte that is not UTF-8 comes out re-encoded, and advice gets a
    // capital and a full stop. A failure that names no port replaces both lines with a hint, and
    // an empty record gives no lines.
    const LinesCase cases[] = {
        {"a path", {"/dev/ttyUSB0", "", "Is a directory", ""}, "Port: \"/dev/ttyUSB0\"\nReason: Is a directory"},
        {"a mapped name", {"COM7", "/dev/ttyUSB6", "Device or resource busy", ""},
         "Port: \"COM7\" (\"/dev/ttyUSB6\")\nReason: Device or resource busy"},
        {"a carriage return the file holds before its line end, shown as such",
         {"COM7\r", "", "no such port in the serial device map", ""},
         "Port: \"COM7\\r\"\nReason: no such port in the serial device map"},
        {"spaces at either end of a name and its device, seen between the quotes",
         {" COM7  ", "/dev/ttyUSB6 ", "No such file or directory", ""},
         "Port: \" COM7  \" (\"/dev/ttyUSB6 \")\nReason: No such file or directory"},
        {"bytes that are not UTF-8", {"/dev/tty\xE4", "", "No such file or directory", ""},
         "Port: \"/dev/tty\xC3\xA4\"\nReason: No such file or directory"},
        {"a refused permission",
         {"COM7", "/dev/ttyUSB6", "Permission denied", "the device belongs to group \"dialout\": join it"},
         "Port: \"COM7\" (\"/dev/ttyUSB6\")\nReason: Permission denied\nThe device belongs to group \"dialout\": join it."},
        {"a name that names no port, without a port line",
         {"no valid COM-Port", "", "no port has been chosen yet", "", true},
         "No port has been chosen yet.\nChoose one under Config > Connection."},
        {"nothing recorded", {}, ""},
    };
    // All cases share one test, so the label tells which one failed.
    for (const LinesCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(OpenFailureLines(c.failure), c.linesUtf8);
    }
}

// The character set of the system's texts for the length of a test.
class SystemLocale {
public:
    // The current name is copied before the change, as the string setlocale returns may be
    // overwritten by its next call.
    explicit SystemLocale(const char* name) : m_previous(std::setlocale(LC_CTYPE, nullptr))
    {
        // setlocale returns null for a locale the system lacks; the test then skips.
        m_set = std::setlocale(LC_CTYPE, name) != nullptr;
    }
    // Restores the earlier locale when each loop pass ends, also when GTEST_SKIP returns early.
    ~SystemLocale() { std::setlocale(LC_CTYPE, m_previous.c_str()); }
    bool Set() const { return m_set; }

private:
    std::string m_previous;
    bool m_set = false;
};

struct SystemTextCase {
    const char* what;
    const char* locale;
    const char* reason;
    const char* group;
    const char* linesUtf8;
};

// The reason and the advice come in the locale's encoding; a text the locale
// does not take, or takes as no character, keeps every byte, one character each.
TEST(OpenFailureLines, ShowTheSystemsTextsInTheLocalesCharacters)
{
    const SystemTextCase cases[] = {
        {"ASCII locale, bytes it does not take", "C", "Zugriff verweigert \xE4", "d\xC3\xA4",
         "Port: \"COM7\"\nReason: Zugriff verweigert \xC3\xA4\nThe device belongs to group \"d\xC3\xA4\"."},
        {"UTF-8 locale, characters of two, three and four bytes", "C.UTF-8",
         "P\xC3\xA9riph\xC3\xA9rique occup\xC3\xA9 \xE2\x82\xAC \xF0\x9D\x84\x9E", "d\xC3\xA4",
         "Port: \"COM7\"\nReason: P\xC3\xA9riph\xC3\xA9rique occup\xC3\xA9 \xE2\x82\xAC \xF0\x9D\x84\x9E\n"
         "The device belongs to group \"d\xC3\xA4\"."},
        {"UTF-8 locale, a sequence past U+10FFFF, kept as bytes", "C.UTF-8", "x\xF7\x9E\xA5\x9D", "d\xC3\xA4",
         "Port: \"COM7\"\nReason: x\xC3\xB7\xC2\x9E\xC2\xA5\xC2\x9D\nThe device belongs to group \"d\xC3\xA4\"."},
    };
    for (const SystemTextCase& c : cases) {
        SCOPED_TRACE(c.what);
        SystemLocale locale(c.locale);
        // GTEST_SKIP returns from the whole test, so the cases after this one do not run either.
        if (!locale.Set())
            GTEST_SKIP() << "no locale " << c.locale;  // the cases before it have run
        // Only the reason and the group vary. The advice starts in lower case and is expected back
        // with a capital and a full stop.
        const SerOpenFailure failure{"COM7", "", c.reason, std::string("the device belongs to group \"") + c.group + "\""};
        EXPECT_EQ(OpenFailureLines(failure), c.linesUtf8);
    }
}

}  // namespace
