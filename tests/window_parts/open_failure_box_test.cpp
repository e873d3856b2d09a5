// The open-failure box: the program's words, then the link's lines, and a
// box that fits the screen whatever port name it shows.
#include "OpenFailureBox.h"
#include "OpenFailureLines.h"
#include "WrappableLines.h"
#include "case_name.h"
#include "event_pump.h"
#include "message_box_size.h"
#include "window_ptr.h"

#include <gtest/gtest.h>
#include <wx/display.h>
#include <wx/frame.h>

#include <cctype>
#include <climits>
#include <string>
#include <vector>

namespace {

TEST(OpenFailureBoxText, LinesFollowTheTextAfterABlankLine)
{
    EXPECT_EQ(WithOpenFailureLines("Interface could not be opend!", "Port: \"COM7\"\nReason: Is a directory"),
              "Interface could not be opend!\n\nPort: \"COM7\"\nReason: Is a directory");
    EXPECT_EQ(WithOpenFailureLines("Interface could not be opend!", ""), "Interface could not be opend!");
}

// ---- lines made to wrap, with every character 10 units wide ---------------

constexpr int kCharWidth = 10;
constexpr int kTenChars = 10 * kCharWidth;

int TenUnits(wxUniChar)
{
    return kCharWidth;
}

wxString Wrapped(const wxString& text)
{
    return WrappableLines(text, kTenChars, TenUnits);
}

// The pieces of one line as they are seen, without the invisible characters.
std::vector<wxString> VisiblePieces(const wxString& line)
{
    std::vector<wxString> pieces(1);
    for (const wxUniChar c : line) {
        if (c == kPieceBreak)
            pieces.emplace_back();
        else if (c != kPieceGlue)
            pieces.back() += c;
    }
    return pieces;
}

bool AsciiLetterOrDigit(wxUniChar c)
{
    return c.IsAscii() && std::isalnum(static_cast<unsigned char>(c.GetValue()));
}

TEST(WrappableLines, LinesThatFitStayAsTheyAre)
{
    for (const wxString& text : {wxString("Port: COM7"), wxString("0123456789\n/dev/ttyU/\nReason: x"),
                                wxString::FromUTF8("\xC3\xA4/-_ \xE6\x97\xA5")}) {
        SCOPED_TRACE(text.utf8_string());
        EXPECT_EQ(Wrapped(text), text);
    }
}

struct WideLineCase {
    const char* name;
    const char* lineUtf8;
    std::vector<const char*> piecesUtf8;
};

class WideLine : public testing::TestWithParam<WideLineCase> {};

// A wide line is cut where a path reads well, as late as the room allows,
// into pieces of at most the room; the text seen stays the same.
TEST_P(WideLine, IsCutIntoPiecesThatFitAfterSlashesAndDashes)
{
    const wxString line = wxString::FromUTF8(GetParam().lineUtf8);
    const wxString wrapped = Wrapped(line + "\nReason: -");
    ASSERT_TRUE(wrapped.EndsWith("\nReason: -")) << "only the wide line changes";
    const wxString wrappedLine = wrapped.BeforeLast('\n');

    std::vector<wxString> expected;
    for (const char* piece : GetParam().piecesUtf8)
        expected.push_back(wxString::FromUTF8(piece));
    EXPECT_EQ(VisiblePieces(wrappedLine), expected);
}

const WideLineCase kWideLines[] = {
    {"DevicePath", "/dev/serial/by-id/usb-ABCDEFGHIJKLMNOPQRSTUVWXYZ",
     {"/dev/", "serial/by-", "id/usb-", "ABCDEFGHIJ", "KLMNOPQRST", "UVWXYZ"}},
    {"BreakTooEarlyIsNotTaken", "ab/cdefghijklmn", {"ab/cdefghi", "jklmn"}},
    {"Spaces", "Port: a b c d e f g", {"Port: a b ", "c d e f g"}},
    {"TwoByteAndWideCharacters", "\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xE6\x97\xA5\xE6\x97\xA5\xE6\x97\xA5"
                                 "\xE6\x97\xA5\xE6\x97\xA5",
     {"\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xE6\x97\xA5\xE6\x97\xA5\xE6\x97\xA5\xE6\x97\xA5",
      "\xE6\x97\xA5"}},
};

INSTANTIATE_TEST_SUITE_P(Lines, WideLine, testing::ValuesIn(kWideLines), CaseName());

// Inside a piece the toolkit finds no place to break (so the box is as wide
// as the pieces, not narrower and taller), except where none is allowed
// anyway; a combining mark stays on its letter.
TEST(WrappableLines, PiecesHoldTogether)
{
    const wxString line = wxString::FromUTF8("/dev/a-b_c.d e\xE6\x97\xA5\xE6\x97\xA5x/y-z0123456789e\xCC\x81"
                                             "e\xCC\x81-e\xCC\x81");
    const wxString wrapped = Wrapped(line);
    ASSERT_NE(wrapped, line);
    wxUniChar before = 0;
    bool glued = false;
    for (const wxUniChar c : wrapped) {
        if (c == kPieceGlue) {
            glued = true;
            continue;
        }
        if (c != kPieceBreak && before != 0 && before != kPieceBreak) {
            const bool mayStayApart = AsciiLetterOrDigit(before) && AsciiLetterOrDigit(c);
            const bool combining = c.GetValue() == 0x0301;
            SCOPED_TRACE(wxString(before).utf8_string() + wxString(c).utf8_string());
            EXPECT_EQ(glued, !mayStayApart && !combining);
        }
        before = c;
        glued = false;
    }
}

// ---- the box on the screen ------------------------------------------------

class OpenFailureBoxOnScreen : public testing::Test {
protected:
    void SetUp() override
    {
        frame.reset(new wxFrame(nullptr, wxID_ANY, "Window"));
        frame->Show();
        PumpEvents();
    }

    OwnedWindow<wxFrame> frame;
};

std::string PortLines(const std::string& port)
{
    return OpenFailureLines({port, "", "No such file or directory", ""});
}

// Between quotes, so that spaces at the end of a name can be seen.
TEST_F(OpenFailureBoxOnScreen, NamesThatFitAreShownAsTheyAreBetweenQuotes)
{
    const std::string byId = "/dev/serial/by-id/usb-Velkor_USB_Link_" + std::string(60, 'A') + "-if00-port0";
    for (const std::string& port : {std::string("COM7"), std::string("COM7   "), std::string("/dev/ttyUSB0"), byId}) {
        SCOPED_TRACE(port);
        const wxString lines = wxString::FromUTF8(PortLines(port));
        const wxString shown = LinesThatFitTheScreen(lines, frame.get());
        EXPECT_EQ(shown, lines);
        EXPECT_TRUE(shown.StartsWith(wxString::FromUTF8("Port: \"" + port + "\"\n"))) << shown;
    }
}

struct LongNameCase {
    const char* name;
    std::string part;  // repeated up to the longest port name
};

class LongPortName : public OpenFailureBoxOnScreen, public testing::WithParamInterface<LongNameCase> {};

// A port name of the greatest length fails to open: its box lies on the
// screen whole, however the name breaks.
TEST_P(LongPortName, BoxFitsTheScreen)
{
    std::string port = "/dev/serial/by-id/usb-";
    while (port.size() + GetParam().part.size() <= PATH_MAX - 1)
        port += GetParam().part;
    port.append(PATH_MAX - 1 - port.size(), 'p');
    ASSERT_EQ(port.size(), 4095u);

    const wxString lines = wxString::FromUTF8(PortLines(port));
    const wxRect box = MeasuredMessageBox([&] {
        ShowOpenFailureBox(frame.get(), "Interface could not be opend!\n please Check comm-settings!", lines);
    });
    ASSERT_FALSE(box.IsEmpty()) << "no box came";
    const wxRect screen = wxDisplay(0u).GetGeometry();
    EXPECT_TRUE(screen.Contains(box)) << "box " << box.x << "," << box.y << " " << box.width << "x" << box.height
                                      << " on a screen of " << screen.width << "x" << screen.height;
}

const LongNameCase kLongNames[] = {
    {"LongSerialNumber", "ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
    {"ManyDashes", "usb-"},
    {"ManySlashes", "a/"},
    {"WideLetters", "W"},
    {"TwoByteLetters", "\xC3\x84"},
    {"Ideographs", "\xE6\x97\xA5"},
};

INSTANTIATE_TEST_SUITE_P(Names, LongPortName, testing::ValuesIn(kLongNames), CaseName());

}  // namespace
