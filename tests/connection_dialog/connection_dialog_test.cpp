// The connection dialog with a substituted serial device map: the field and
// "comm.cfg", the port list, Check finding a newly plugged adapter, and how
// the dialog opens and goes away.
#include "ConfigDialogComm.h"
#include "CommCfg.h"
#include "case_name.h"
#include "event_pump.h"
#include "file_size_limit.h"
#include "LinkVariant.h"
#include "modal_answers.h"
#include "temp_folder.h"
#include "text_fit.h"
#include "unprivileged_user.h"
#include "user_actions.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/statbox.h>
#include <wx/tooltip.h>

#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

// Whether GTK has put the window on the screen (looked up in the toolkit
// already loaded, so the test needs no GTK development files).
bool IsMapped(wxWindow* window)
{
    using Query = int (*)(GtkWidget*);
    // RTLD_DEFAULT searches the objects already loaded into the process. The static keeps the
    // lookup to the first call. If the symbol is missing, `query` is null and the window counts as
    // never mapped, so waits built on this end at their time-outs.
    static const auto query = reinterpret_cast<Query>(dlsym(RTLD_DEFAULT, "gtk_widget_get_mapped"));
    // Under GTK, GetHandle gives the widget of the window.
    return query && query(window->GetHandle()) != 0;
}

// Reaches the controls and port arrays, and acts as the user would.
class DialogProbe : public ConfigDialogComm {
public:
    // With a null parent, each probe is a top-level window of its own, so TearDown must destroy
    // the ones still open.
    DialogProbe() : ConfigDialogComm(nullptr) {}

    using ConfigDialogComm::m_newPorts;
    using DialogComm::m_buttonCheck;
    using DialogComm::m_buttonCommCancel;
    using DialogComm::m_buttonCommHelp;
    using DialogComm::m_buttonCommOk;
    using DialogComm::m_choiceComPort;
    using DialogComm::m_sdbSizerComm;
    using DialogComm::m_staticTextInterfaceName;
    using DialogComm::m_staticTextInterfaceSelection;
    using DialogComm::m_textCtrlConn;

    // Forwards to the shared Press helper, so tests read as dialog->Click(button).
    void Click(wxButton* button) { Press(button); }

    // The `::` is needed: an unqualified Choose would find this member itself instead of the
    // global helper.
    void Choose(int entry) { ::Choose(m_choiceComPort, entry); }

    // Check, returning what it printed.
    std::string Check()
    {
        // Capture wraps only the click, so the returned text is exactly what Check wrote to
        // standard output.
        testing::internal::CaptureStdout();
        Click(m_buttonCheck);
        return testing::internal::GetCapturedStdout();
    }

    // Reads every entry of the choice, including the "--" fillers, so expected lists always hold
    // 13 entries.
    std::vector<std::string> Entries() const
    {
        std::vector<std::string> entries;
        for (unsigned i = 0; i < m_choiceComPort->GetCount(); ++i)
            entries.push_back(m_choiceComPort->GetString(i).ToStdString());
        return entries;
    }

    std::string Field() const { return m_textCtrlConn->GetValue().ToStdString(); }
};

// The toolkit's assertions while in scope.
class ToolkitAsserts {
public:
    // Installs Record as the toolkit's assert handler and keeps the previous handler for the
    // destructor. The recorded list is static and shared, so it is emptied here for each new
    // scope.
    ToolkitAsserts() : m_previous(wxSetAssertHandler(&ToolkitAsserts::Record)) { s_seen.clear(); }
    ~ToolkitAsserts() { wxSetAssertHandler(m_previous); }
    const std::vector<std::string>& Seen() const { return s_seen; }

private:
    static void Record(const wxString& file, int line, const wxString&, const wxString& cond, const wxString& msg)
    {
        // Keeps file, line, condition and message, so a failing expectation shows each assertion
        // in full.
        s_seen.push_back(wxString::Format("%s:%d %s %s", file, line, cond, msg).utf8_string());
    }
    // Static because the handler is a plain function pointer, with no object to reach; instances
    // only install and read it.
    static std::vector<std::string> s_seen;
    wxAssertHandler_t m_previous;
};
std::vector<std::string> ToolkitAsserts::s_seen;

// Compares pointers only, so it can be asked about a dialog that OK or Cancel has already deleted,
// without touching that dialog.
bool IsTopLevelWindow(wxWindow* window)
{
    return wxTopLevelWindows.Find(window) != nullptr;
}

class ConnectionDialog : public testing::Test {
protected:
    // An empty map from the start keeps every dialog away from the machine's real device map.
    void SetUp() override { SetPorts({}); }

    void TearDown() override
    {
        // Dialogs that OK or Cancel already destroyed have left the top-level list; destroying
        // them again would touch freed objects.
        for (DialogProbe* dialog : m_dialogs) {
            if (IsTopLevelWindow(dialog))
                dialog->Destroy();
        }
        // Runs the pending deletions before the next test starts.
        PumpEvents();
        // Later tests must not inherit a map that points into this test's folder.
        unsetenv("ESC_SERIAL_MAP");
    }

    // The device map: port texts at "\Device\VCP0", "\Device\VCP1", ...
    void SetPorts(const std::vector<std::string>& ports)
    {
        // Each text becomes one map line. For example, {"COM9", "COM10"} gives "\Device\VCP0 COM9
        // /dev/null" and "\Device\VCP1 COM10 /dev/null".
        std::string lines;
        for (size_t i = 0; i < ports.size(); ++i)
            lines += "\\Device\\VCP" + std::to_string(i) + " " + ports[i] + " /dev/null\n";
        SetMap(lines);
    }

    void SetMap(const std::string& lines)
    {
        WriteWholeFile(m_folder.File("serial.map"), lines);
        // The overwrite flag 1 replaces any value set earlier in the same test.
        setenv("ESC_SERIAL_MAP", m_folder.File("serial.map").c_str(), 1);
    }

    // Without the file the map is unreadable, which the dialog reports on standard output.
    void RemoveMap() { std::filesystem::remove(m_folder.File("serial.map")); }

    DialogProbe* Open()
    {
        // Recorded so TearDown can destroy the dialogs still open; a dialog is not shown until a
        // test calls Show.
        m_dialogs.push_back(new DialogProbe);
        return m_dialogs.back();
    }

    // The dialog's comm.cfg is read from the test's temporary working folder.
    std::string CommCfg() const { return ReadWholeFile(m_folder.File("comm.cfg")); }
    bool CommCfgExists() const { return std::filesystem::exists(m_folder.File("comm.cfg")); }

    TempWorkingFolder m_folder;
    std::vector<DialogProbe*> m_dialogs;
};

// The list of a dialog that found no port: all 13 entries are dashes.
const std::vector<std::string> kDashes(13, "--");

// Pads the given entries to 13 with "--". For example, {"COM9", "COM10", "--"} gets ten more
// dashes.
std::vector<std::string> ListOf(std::vector<std::string> head)
{
    head.resize(13, "--");
    return head;
}

// --- the field and "comm.cfg" ---

TEST_F(ConnectionDialog, WithoutCommCfgShowsThePresetNameAndOkWritesIt)
{
    // Without comm.cfg the field holds the placeholder name, and OK writes exactly that text.
    DialogProbe* dialog = Open();
    EXPECT_EQ(dialog->Field(), "no valid COM-Port");
    dialog->Click(dialog->m_buttonCommOk);
    EXPECT_EQ(CommCfg(), "no valid COM-Port");
}

// The line end an editor or `echo` leaves after the name is no part of it.
TEST_F(ConnectionDialog, ShowsTheNameWithoutItsLineEndAndOkWritesItBackWithoutOne)
{
    struct Case {
        std::string file;
        std::string shown;
        std::string written;
    };
    // Both "\n" and "\r\n" are stripped for display, and OK writes the name back with no line end
    // at all.
    for (const Case& c : {Case{"COM7", "COM7", "COM7"}, Case{"COM7\n", "COM7", "COM7"},
                          Case{"/dev/ttyUSB0\r\n", "/dev/ttyUSB0", "/dev/ttyUSB0"},
                          Case{"no valid COM-Port\n", "no valid COM-Port", "no valid COM-Port"}}) {
        SCOPED_TRACE(c.file);
        WriteWholeFile(m_folder.File("comm.cfg"), c.file);
        DialogProbe* dialog = Open();
        EXPECT_EQ(dialog->Field(), c.shown);
        dialog->Click(dialog->m_buttonCommOk);
        EXPECT_EQ(CommCfg(), c.written);
    }
}

// Names as long as the system's paths: written, shown and read whole.
TEST_F(ConnectionDialog, LongNamesAreWrittenShownAndReadWhole)
{
    struct Case {
        const char* what;
        std::string name;
    };
    // Checked at 929 so that the case's description, 110 bytes, stays true.
    const std::string byId110 =
        "/dev/serial/by-id/usb-Velkor_Electronics_USB_Serial_Link_Adapter_0123456789ABCDEFGHIJKLMNOPQRSTUVWX-if00-port0";
    ASSERT_EQ(byId110.size(), 110u);
    // "The longest name" is 5 bytes of "/dev/" plus kPortNameMax - 5, so exactly kPortNameMax
    // bytes. The two-byte variant is 5 + (kPortNameMax - 7) + 2, also exactly kPortNameMax bytes.
    const Case cases[] = {
        {"sixty characters", "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz01234567"},
        {"a by-id path of 110 bytes", byId110},
        {"the longest name", "/dev/" + std::string(kPortNameMax - 5, 'p')},
        {"the longest name ending in a character of two bytes",
         "/dev/" + std::string(kPortNameMax - 7, 'p') + "\xC3\xA4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Collects every message box shown; an empty record at 944 means that OK raised no
        // complaint.
        ModalAnswers boxes;
        DialogProbe* first = Open();
        first->m_textCtrlConn->ChangeValue(wxString::FromUTF8(c.name));
        first->Click(first->m_buttonCommOk);
        EXPECT_EQ(CommCfg(), c.name);
        EXPECT_TRUE(boxes.Shown().empty());

        // A second dialog and ReadPortName both read the file back, so the name must survive
        // writing and reading whole.
        DialogProbe* second = Open();
        EXPECT_EQ(second->m_textCtrlConn->GetValue().utf8_string(), c.name);
        EXPECT_EQ(ReadPortName(), c.name);
    }
}

// OK with a name longer than any path says so and writes nothing; the dialog
// stays, so that the user can correct the name.
TEST_F(ConnectionDialog, OkWithANameLongerThanAnyPathSaysSoAndKeepsCommCfg)
{
    struct Case {
        const char* what;
        std::string name;
    };
    // "One byte too long" is 5 + kPortNameMax - 4 = kPortNameMax + 1 bytes. The two-byte case has
    // as many characters as the longest name but is one byte longer, so the limit counts bytes,
    // not characters.
    const Case cases[] = {
        {"one byte too long", "/dev/" + std::string(kPortNameMax - 4, 'p')},
        {"as many characters as the longest, one of two bytes",
         "/dev/" + std::string(kPortNameMax - 6, 'p') + "\xC3\xA4"},
        {"far too long", std::string(3 * kPortNameMax, 'p')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteWholeFile(m_folder.File("comm.cfg"), "COM7");
        ModalAnswers boxes;
        DialogProbe* dialog = Open();
        dialog->Show();
        dialog->m_textCtrlConn->ChangeValue(wxString::FromUTF8(c.name));
        dialog->Click(dialog->m_buttonCommOk);

        ASSERT_EQ(boxes.Shown().size(), 1u);
        // The byte count in the message comes from the name's UTF-8 size, e.g. kPortNameMax + 1
        // for the first case.
        EXPECT_EQ(boxes.Shown()[0].message, "The port name is " + std::to_string(c.name.size()) +
                                                " bytes long, longer than any device path can be (4095 bytes).\n"
                                                "comm.cfg was not changed.");
        EXPECT_EQ(boxes.Shown()[0].caption, "Connection not saved");
        EXPECT_TRUE(boxes.Shown()[0].style & wxICON_ERROR);
        EXPECT_TRUE(boxes.Shown()[0].hasParent);
        PumpEvents();
        // After pumping events the dialog is still top-level: a refused name leaves it open for
        // correction.
        EXPECT_TRUE(IsTopLevelWindow(dialog));
        EXPECT_EQ(CommCfg(), "COM7");

        // Shortened, the same dialog saves it and goes.
        dialog->m_textCtrlConn->Remove(100, dialog->m_textCtrlConn->GetLastPosition());
        // Keeps the first 100 characters, which is within the limit for every case.
        const std::string shortened = dialog->m_textCtrlConn->GetValue().utf8_string();
        dialog->Click(dialog->m_buttonCommOk);
        PumpEvents();
        // Still one box: the second OK raised none and closed the dialog.
        EXPECT_EQ(boxes.Shown().size(), 1u);
        EXPECT_FALSE(IsTopLevelWindow(dialog));
        EXPECT_EQ(CommCfg(), shortened);
    }
}

TEST_F(ConnectionDialog, OkWritesTheFieldAsUtf8)
{
    DialogProbe* dialog = Open();
    // C3 A4 is ä in UTF-8; OK must write these bytes unchanged.
    dialog->m_textCtrlConn->ChangeValue(wxString::FromUTF8("/dev/tty\xC3\xA4"));
    dialog->Click(dialog->m_buttonCommOk);
    EXPECT_EQ(CommCfg(), "/dev/tty\xC3\xA4");

    // Also when the name it replaces was read as Latin-1.
    WriteWholeFile(m_folder.File("comm.cfg"), "/dev/tty\xE4");
    // The byte E4 alone is not UTF-8, so it is read as the Latin-1 ä. Once the name is edited, OK
    // writes it as UTF-8, C3 A4.
    DialogProbe* edited = Open();
    edited->m_textCtrlConn->AppendText("1");
    edited->Click(edited->m_buttonCommOk);
    // The literal is split after \xA4 so that the '1' is not taken as another hex digit of the
    // escape.
    EXPECT_EQ(CommCfg(), "/dev/tty\xC3\xA4" "1");
}

TEST_F(ConnectionDialog, UnchangedOkWritesANonAsciiNameBackByteForByte)
{
    // `shownUtf8` is the field's text in UTF-8; `written` is what an unchanged OK writes back.
    struct Case {
        const char* what;
        std::string file;
        std::string shownUtf8;
        std::string written;
    };
    // Names that end at the limit of a name's length, or one byte past it.
    const auto a = [](size_t shorter) { return std::string(kPortNameMax - shorter, 'a'); };
    // Bytes in the form of UTF-8 that are no character count as not UTF-8:
    // each byte is shown as its Latin-1 character.
    const Case cases[] = {
        {"utf8", "/dev/tty\xC3\xA4", "/dev/tty\xC3\xA4", "/dev/tty\xC3\xA4"},
        {"utf8 with line end", "/dev/tty\xC3\xA4\n", "/dev/tty\xC3\xA4", "/dev/tty\xC3\xA4"},
        {"not utf8 with line end", "/dev/tty\xE4\r\n", "/dev/tty\xC3\xA4", "/dev/tty\xE4"},
        {"not utf8, shown as latin-1", "/dev/tty\xE4", "/dev/tty\xC3\xA4", "/dev/tty\xE4"},
        {"largest character", "COM\xF4\x8F\xBF\xBF", "COM\xF4\x8F\xBF\xBF", "COM\xF4\x8F\xBF\xBF"},
        {"beyond U+10FFFF", "COM\xF4\x90\x80\x80", "COM\xC3\xB4\xC2\x90\xC2\x80\xC2\x80", "COM\xF4\x90\x80\x80"},
        {"first surrogate", "COM\xED\xA0\x80", "COM\xC3\xAD\xC2\xA0\xC2\x80", "COM\xED\xA0\x80"},
        {"last surrogate", "COM\xED\xBF\xBF", "COM\xC3\xAD\xC2\xBF\xC2\xBF", "COM\xED\xBF\xBF"},
        {"overlong three bytes", "COM\xE0\x80\x80", "COM\xC3\xA0\xC2\x80\xC2\x80", "COM\xE0\x80\x80"},
        {"overlong four bytes", "COM\xF0\x80\x80\xB0", "COM\xC3\xB0\xC2\x80\xC2\x80\xC2\xB0",
         "COM\xF0\x80\x80\xB0"},
        {"two-byte character ends at the limit", a(2) + "\xC3\xA4", a(2) + "\xC3\xA4", a(2) + "\xC3\xA4"},
        {"three-byte character ends at the limit", a(3) + "\xE2\x82\xAC", a(3) + "\xE2\x82\xAC",
         a(3) + "\xE2\x82\xAC"},
        {"four-byte character ends at the limit", a(4) + "\xF0\x9F\x94\x8C", a(4) + "\xF0\x9F\x94\x8C",
         a(4) + "\xF0\x9F\x94\x8C"},
        {"not utf8 at the limit", a(4) + "\xF4\x90\x80\x80", a(4) + "\xC3\xB4\xC2\x90\xC2\x80\xC2\x80",
         a(4) + "\xF4\x90\x80\x80"},
        // A name is never cut: a line past the limit names no port.
        {"character past the limit", a(1) + "\xC3\xA4", "no valid COM-Port", "no valid COM-Port"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // In scope for the whole case, so conversions of odd bytes that trip a toolkit assertion
        // show up at 1062.
        ToolkitAsserts asserts;
        WriteWholeFile(m_folder.File("comm.cfg"), c.file);
        DialogProbe* first = Open();
        // Non-UTF-8 bytes appear as Latin-1 characters: E4 shows as ä (C3 A4), yet 1053 expects
        // the original E4 to be written back.
        EXPECT_EQ(first->m_textCtrlConn->GetValue(), wxString::FromUTF8(c.shownUtf8));
        first->Click(first->m_buttonCommOk);
        EXPECT_EQ(CommCfg(), c.written);
        // Each OK writes what the next dialog reads: the name must not change
        // from one to the next.
        for (int round = 2; round <= 3; ++round) {
            // Rounds 2 and 3 each open a fresh dialog on what the previous OK wrote, so any drift
            // in the name would show here.
            SCOPED_TRACE(round);
            DialogProbe* again = Open();
            again->Click(again->m_buttonCommOk);
            EXPECT_EQ(CommCfg(), c.written);
        }
        EXPECT_EQ(asserts.Seen(), std::vector<std::string>());
    }
}

TEST_F(ConnectionDialog, CancelAndCloseBoxLeaveCommCfgAlone)
{
    // Both the cancelled and the closed dialog change the field, then leave without OK; the file
    // must still hold COM7.
    WriteWholeFile(m_folder.File("comm.cfg"), "COM7");
    DialogProbe* cancelled = Open();
    cancelled->m_textCtrlConn->ChangeValue("COM9");
    cancelled->Click(cancelled->m_buttonCommCancel);
    DialogProbe* closed = Open();
    closed->m_textCtrlConn->ChangeValue("COM9");
    closed->Close();
    // Close only queues the close event; pumping lets it run before the file is checked.
    PumpEvents();
    EXPECT_EQ(CommCfg(), "COM7");
}

// OK that cannot write "comm.cfg" says so, with the folder where the write
// failed (for a link, the folder of the file it leads to) and the system's
// reason, then closes as always.
TEST_F(ConnectionDialog, OkThatCannotWriteCommCfgSaysWhereAndWhyThenCloses)
{
    struct Case {
        const char* what;
        std::function<void()> prepare;
        // Permission bits do not stop a privileged user, so the read-only cases click as an
        // ordinary user.
        bool ordinaryUser;
        const char* reason;
        const char* where;  // the folder named, within the working folder ("" for itself)
    };
    const std::string commCfg = m_folder.File("comm.cfg");
    const std::string ports = m_folder.File("ports");
    // The cases are a folder standing where comm.cfg should be (EISDIR), a working folder set to
    // 0555, and a symlink into a 0555 "ports" folder. For the symlink case the message names
    // "ports", the folder of the link's target.
    const Case cases[] = {
        {"a folder in its place", [&] { std::filesystem::create_directory(commCfg); }, false, "Is a directory", ""},
        {"a read-only folder",
         [&] { std::filesystem::permissions(m_folder.Path(), std::filesystem::perms(0555)); }, true,
         "Permission denied", ""},
        {"a link into a read-only folder",
         [&] {
             // Reset first, because the folder must be writable for "ports" and the symlink to be
             // created.
             std::filesystem::permissions(m_folder.Path(), std::filesystem::perms(0755));
             std::filesystem::create_directory(ports);
             std::filesystem::permissions(ports, std::filesystem::perms(0555));
             std::filesystem::create_symlink("ports/usb.cfg", commCfg);
         },
         true, "Permission denied", "ports"},
    };
    // canonical resolves links in the temporary path, so the folder compares equal to the one the
    // message names.
    const std::string folder = std::filesystem::canonical(m_folder.Path()).string();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.prepare();
        ModalAnswers boxes;
        DialogProbe* dialog = Open();
        {
            // Optional so that the user change lasts only for the click; the cleanup at 1128 needs
            // the owner's rights again.
            std::optional<AsUnprivilegedUser> user;
            if (c.ordinaryUser) {
                user.emplace();
                ASSERT_TRUE(user->Ok());
            }
            dialog->Click(dialog->m_buttonCommOk);
        }
        // An empty `where` names the working folder itself; "ports" gives folder + "/ports".
        const std::string where = *c.where ? folder + "/" + c.where : folder;
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0].message, "comm.cfg could not be saved in " + where + ": " + c.reason);
        EXPECT_EQ(boxes.Shown()[0].caption, "Connection not saved");
        EXPECT_TRUE(boxes.Shown()[0].style & wxICON_ERROR);
        PumpEvents();
        // Unlike an over-long name, a failed write still closes the dialog.
        EXPECT_FALSE(IsTopLevelWindow(dialog));
        // Permissions are restored and the leftovers removed inside the loop, so each case starts
        // from an empty folder.
        std::filesystem::permissions(m_folder.Path(), std::filesystem::perms(0700));
        std::filesystem::remove_all(commCfg);
        std::filesystem::remove_all(ports);
    }
}

// A disk that fills up while OK writes: the box says why. A comm.cfg of its
// own keeps the name it held; one with a second name is written over in place,
// and the box also says that the earlier name is gone.
struct FullDiskCase {
    const char* name;
    // True adds a hard link, other.cfg, so comm.cfg has a second name.
    bool secondName;
    const char* earlierContent;
    const char* keptContent;  // nullptr: the content is not kept
    // Text that the expected message carries after the system's reason; empty for OneName.
    const char* addedLines;
};

void PrintTo(const FullDiskCase& c, std::ostream* os)
{
    *os << c.name;
}

// Derives from the fixture so that TEST_P gets SetUp, TearDown and the folder helpers.
class OkOnAFullDisk : public ConnectionDialog, public testing::WithParamInterface<FullDiskCase> {};

TEST_P(OkOnAFullDisk, SaysWhy)
{
    const FullDiskCase& c = GetParam();
    WriteWholeFile(m_folder.File("comm.cfg"), c.earlierContent);
    if (c.secondName) {
        // A POSIX hard link gives the same file a second name, which makes OK write into the
        // existing file in place.
        ASSERT_EQ(link(m_folder.File("comm.cfg").c_str(), m_folder.File("other.cfg").c_str()), 0);
    }
    ModalAnswers boxes;
    DialogProbe* dialog = Open();
    dialog->m_textCtrlConn->ChangeValue("/dev/ttyUSB1");
    {
        // The limit makes writing the 12-byte "/dev/ttyUSB1" fail with EFBIG. Its scope ends
        // before the file is read back.
        FileSizeLimit limit(2);
        ASSERT_TRUE(limit.Ok());
        dialog->Click(dialog->m_buttonCommOk);
    }
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].message, "comm.cfg could not be saved in " +
                                            std::filesystem::canonical(m_folder.Path()).string() + ": " +
                                            std::strerror(EFBIG) + c.addedLines);
    // TwoNames leaves the content unchecked, because it was written over in place.
    if (c.keptContent) {
        EXPECT_EQ(CommCfg(), c.keptContent);
    }
}

// OneName keeps "COM7"; TwoNames adds the advice to name the port again.
INSTANTIATE_TEST_SUITE_P(
    Files, OkOnAFullDisk,
    testing::Values(FullDiskCase{"OneName", false, "COM7", "COM7", ""},
                    FullDiskCase{"TwoNames", true, "/dev/ttyUSB0", nullptr,
                                 "\n\nIt was written over in place and no longer holds the earlier port "
                                 "name: name the port again."}),
    CaseName());

// --- the port list ---

TEST_F(ConnectionDialog, ListsTheFoundPortsThenADash)
{
    SetPorts({"COM9", "COM10"});
    DialogProbe* dialog = Open();
    EXPECT_EQ(dialog->Entries(), ListOf({"COM9", "COM10", "--"}));
    // m_newPorts holds the number read from each port text, 9 from "COM9", with 0 after the last
    // port found.
    EXPECT_EQ(dialog->m_newPorts[0], 9);
    EXPECT_EQ(dialog->m_newPorts[1], 10);
    EXPECT_EQ(dialog->m_newPorts[2], 0);
    EXPECT_EQ(dialog->m_choiceComPort->GetSelection(), 0);
}

TEST_F(ConnectionDialog, SkipsMissingValueNamesAndKeepsListPositionsDense)
{
    // Only value names VCP0 and VCP3 are listed; they fill positions 0 and 1 without a gap, and
    // GetComPorts counts 2.
    SetMap("\\Device\\VCP3 COM4 /dev/null\n\\Device\\VCP0 COM1 /dev/null\n\\Device\\VCP16 COM17 /dev/null\n");
    DialogProbe* dialog = Open();
    EXPECT_EQ(dialog->GetComPorts(), 2);
    EXPECT_EQ(dialog->Entries(), ListOf({"COM1", "COM4"}));
}

TEST_F(ConnectionDialog, ShorterSearchKeepsTheOlderEntriesBehindTheDash)
{
    SetPorts({"COM3", "COM5", "COM7"});
    DialogProbe* dialog = Open();
    // The map shrinks after opening; GetComPorts searches again. Position 0 gets COM4 and position
    // 1 the dash, while COM7 at position 2 stays from the earlier search.
    SetPorts({"COM4"});
    EXPECT_EQ(dialog->GetComPorts(), 1);
    EXPECT_EQ(dialog->Entries(), ListOf({"COM4", "--", "COM7"}));
    EXPECT_EQ(dialog->m_newPorts[1], 0);
    EXPECT_EQ(dialog->m_newPorts[2], 0);
}

TEST_F(ConnectionDialog, SixteenPortsAreRecordedButOnlyThirteenListed)
{
    std::vector<std::string> ports;
    for (int n = 1; n <= 16; ++n)
        ports.push_back("COM" + std::to_string(n));
    SetPorts(ports);
    DialogProbe* dialog = Open();
    // All 16 numbers are recorded in m_newPorts, but the choice shows only the first 13 texts.
    EXPECT_EQ(dialog->GetComPorts(), 16);
    EXPECT_EQ(dialog->Entries(), std::vector<std::string>(ports.begin(), ports.begin() + 13));
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(dialog->m_newPorts[i], i + 1);
    EXPECT_EQ(dialog->m_newPorts[16], 0);
}

TEST_F(ConnectionDialog, OddPortTextsAreCutAndGetNoNumber)
{
    // Texts are cut to 15 characters: "COM1234567890123456" becomes "COM123456789012".
    SetPorts({"COM1234567890123456", "COM123456789012", "USBSER", "CO", "COM0", "COM3x", "COM-4"});
    DialogProbe* dialog = Open();
    EXPECT_EQ(dialog->Entries(),
              ListOf({"COM123456789012", "COM123456789012", "USBSER", "CO", "COM0", "COM3x", "COM-4"}));
    // -1 marks a text that gives no port number. "COM3x" gives 3, and the 0 at position 7 ends the
    // list.
    const int expected[] = {-1, -1, -1, -1, -1, 3, -1, 0};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(dialog->m_newPorts[i], expected[i]) << "position " << i;
}

TEST_F(ConnectionDialog, ChoosingAnEntryPutsItsTextInTheField)
{
    SetPorts({"COM9", "COM10"});
    DialogProbe* dialog = Open();
    dialog->Choose(1);
    EXPECT_EQ(dialog->Field(), "COM10");
    // The dash entry is copied into the field like any other text.
    dialog->Choose(2);
    EXPECT_EQ(dialog->Field(), "--");
}

// --- Check ---

std::string CheckLine(const std::vector<int>& newPorts, const std::vector<int>& oldPorts)
{
    // Builds the line Check prints: 20 slots of "i: New:n Old:o|", with 0 for slots past the given
    // lists. For example, {5}, {3} begins "0: New:5 Old:3|1: New:0 Old:0|".
    std::string line;
    for (size_t i = 0; i < 20; ++i) {
        int n = i < newPorts.size() ? newPorts[i] : 0;
        int o = i < oldPorts.size() ? oldPorts[i] : 0;
        line += std::to_string(i) + ": New:" + std::to_string(n) + " Old:" + std::to_string(o) + "|";
    }
    return line + "\n";
}

TEST_F(ConnectionDialog, CheckFindsAnAdapterPluggedBehindTheOthers)
{
    SetPorts({"COM3", "COM5"});
    DialogProbe* dialog = Open();
    SetPorts({"COM3", "COM5", "COM8"});
    // "A: 8" names the new port; the selection moves to its entry, position 2, and the field takes
    // its text.
    EXPECT_EQ(dialog->Check(), CheckLine({3, 5, 8}, {3, 5}) + "A: 8\n");
    EXPECT_EQ(dialog->m_choiceComPort->GetSelection(), 2);
    EXPECT_EQ(dialog->Field(), "COM8");

    // Nothing changed since: nothing is selected anew.
    dialog->Choose(0);
    // The old state is now {3, 5, 8}, so the line shows no change and no "A:" follows.
    EXPECT_EQ(dialog->Check(), CheckLine({3, 5, 8}, {3, 5, 8}));
    EXPECT_EQ(dialog->m_choiceComPort->GetSelection(), 0);
    EXPECT_EQ(dialog->Field(), "COM3");
}

TEST_F(ConnectionDialog, CheckFindsAnAdapterThatReplacedAnother)
{
    SetPorts({"COM3"});
    DialogProbe* dialog = Open();
    SetPorts({"COM5"});
    // COM5 at position 0 differs from the old COM3 there, so it counts as new and is selected.
    EXPECT_EQ(dialog->Check(), CheckLine({5}, {3}) + "A: 5\n");
    EXPECT_EQ(dialog->m_choiceComPort->GetSelection(), 0);
    EXPECT_EQ(dialog->Field(), "COM5");
}

TEST_F(ConnectionDialog, CheckComparesWithTheOpeningStateAfterAnEmptySearch)
{
    SetPorts({"COM3"});
    DialogProbe* dialog = Open();
    SetPorts({});
    // A search that finds nothing prints nothing and keeps the old state {3}, which the next Check
    // compares against.
    EXPECT_EQ(dialog->Check(), "");
    SetPorts({"COM3", "COM6"});
    EXPECT_EQ(dialog->Check(), CheckLine({3, 6}, {3}) + "A: 6\n");
    EXPECT_EQ(dialog->Field(), "COM6");
}

TEST_F(ConnectionDialog, CheckBeyondTheListFillsTheFieldOnly)
{
    std::vector<std::string> ports;
    for (int n = 1; n <= 13; ++n)
        ports.push_back("COM" + std::to_string(n));
    SetPorts(ports);
    DialogProbe* dialog = Open();
    dialog->Choose(4);
    ports.push_back("COM40");
    SetPorts(ports);
    // COM40 is the 14th port, at position 13, past the 13 entries of the list. It can only be
    // written into the field, so the selection stays at 4.
    std::string printed = dialog->Check();
    EXPECT_NE(printed.find("13: New:40 Old:0|"), std::string::npos);
    EXPECT_NE(printed.find("A: 40\n"), std::string::npos);
    EXPECT_EQ(dialog->m_choiceComPort->GetSelection(), 4);
    EXPECT_EQ(dialog->Field(), "COM40");
}

TEST_F(ConnectionDialog, UnreadableMapIsReportedAndChangesNothing)
{
    SetPorts({"COM3", "COM5"});
    DialogProbe* dialog = Open();
    dialog->Choose(1);
    RemoveMap();
    // The report is printed with no line end; the entries and the field keep what they held.
    EXPECT_EQ(dialog->Check(), "konnte REG-Path nicht oeffnen!!");
    EXPECT_EQ(dialog->Entries(), ListOf({"COM3", "COM5"}));
    EXPECT_EQ(dialog->Field(), "COM5");

    // The earlier state still counts for the next Check.
    SetPorts({"COM3", "COM5", "COM8"});
    EXPECT_EQ(dialog->Check(), CheckLine({3, 5, 8}, {3, 5}) + "A: 8\n");
}

TEST_F(ConnectionDialog, OpeningWithoutAMapReportsItAndListsNothing)
{
    RemoveMap();
    testing::internal::CaptureStdout();
    DialogProbe* dialog = Open();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "konnte REG-Path nicht oeffnen!!");
    // -1 marks a search that could not read the map at all.
    EXPECT_EQ(dialog->GetComPorts(), -1);
    EXPECT_EQ(dialog->Entries(), kDashes);
    EXPECT_EQ(dialog->Field(), "no valid COM-Port");
}

// --- single ports ---

TEST_F(ConnectionDialog, ComExistsWhenTheMapNamesAnExistingDevice)
{
    // COM7 points at serial.map, which exists; COM8 points at a path that does not. COM9 is not in
    // the map, and 0, -7 and 263 are not found either.
    SetMap("\\Device\\VCP0 COM7 " + m_folder.File("serial.map") + "\n\\Device\\VCP1 COM8 " +
           m_folder.File("gone") + "\n");
    struct Case {
        int n;
        int exists;
    };
    for (Case c : {Case{7, 1}, Case{8, 0}, Case{9, 0}, Case{0, 0}, Case{-7, 0}, Case{263, 0}})
        EXPECT_EQ(ConfigDialogComm::COM_exists(c.n), c.exists) << "COM" << c.n;
    EXPECT_EQ(ConfigDialogComm::SearchPCIface(nullptr), 0);
}

// --- the dialog itself ---

TEST_F(ConnectionDialog, LayoutOfThisProgram)
{
    DialogProbe* dialog = Open();
    EXPECT_EQ(dialog->GetTitle(), "Communication");
    EXPECT_EQ(dialog->GetName(), "dialog");
    EXPECT_EQ(dialog->Entries(), kDashes);
    // The button ids are fixed numbers; 1374 checks Help's id the same way.
    EXPECT_EQ(dialog->m_buttonCommOk->GetId(), 5100);
    EXPECT_EQ(dialog->m_buttonCommCancel->GetId(), 5101);
    ASSERT_NE(dialog->m_buttonCheck->GetToolTip(), nullptr);
    // kFlashpadLink tells which of the two program layouts this test binary expects.
    if (kFlashpadLink) {
        EXPECT_EQ(dialog->m_buttonCheck->GetToolTip()->GetTip(), "Connect Adapter and Click");
        EXPECT_EQ(dialog->m_choiceComPort->GetMinSize().GetWidth(), 100);
        ASSERT_NE(dialog->m_buttonCommHelp, nullptr);
        EXPECT_EQ(dialog->m_buttonCommHelp->GetId(), 5009);
        EXPECT_EQ(dialog->m_buttonCommHelp->GetParent(), dialog);
    } else {
        EXPECT_EQ(dialog->m_buttonCheck->GetToolTip()->GetTip(),
                  "Plug USB-Adapter to PC then click \"Check\" to find the interface");
        EXPECT_EQ(dialog->m_buttonCommHelp, nullptr);
        EXPECT_EQ(dialog->FindWindow(wxID_HELP), nullptr);
    }
}

TEST_F(ConnectionDialog, ControlsSitInTheCommunicationBoxInOrder)
{
    DialogProbe* dialog = Open();
    // The dialog's top sizer is the "Communication" static box, which holds every control.
    auto* box = dynamic_cast<wxStaticBoxSizer*>(dialog->GetSizer());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetOrientation(), wxVERTICAL);
    EXPECT_EQ(box->GetStaticBox()->GetLabel(), "Communication");
    EXPECT_EQ(dialog->m_staticTextInterfaceName->GetLabel(), "Interface name");
    EXPECT_EQ(dialog->m_staticTextInterfaceSelection->GetLabel(), "Interface Selection");
    EXPECT_FALSE(dialog->m_textCtrlConn->IsMultiLine());

    // The fourth item of the box is the 2x2 grid with the port list and Check.
    auto* grid = dynamic_cast<wxFlexGridSizer*>(box->GetItem(3)->GetSizer());
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->GetRows(), 2);
    EXPECT_EQ(grid->GetCols(), 2);
    EXPECT_EQ(grid->GetVGap(), 0);
    EXPECT_EQ(grid->GetHGap(), 0);

    struct Placement {
        const char* what;
        wxSizerItem* item;
        wxObject* holds;
        int proportion;
        int flags;  // sides with a border of 5, and wxEXPAND
    };
    auto itemOf = [](wxSizer* sizer, size_t index) { return sizer->GetItem(index); };
    const Placement placements[] = {
        {"name label", itemOf(box, 0), dialog->m_staticTextInterfaceName, 0, wxTOP | wxRIGHT | wxLEFT},
        {"name field", itemOf(box, 1), dialog->m_textCtrlConn, 0, wxEXPAND | wxBOTTOM | wxRIGHT | wxLEFT},
        {"selection label", itemOf(box, 2), dialog->m_staticTextInterfaceSelection, 0, wxALL},
        {"port grid", itemOf(box, 3), grid, 1, wxEXPAND},
        {"buttons", itemOf(box, 4), dialog->m_sdbSizerComm, 1, wxEXPAND},
        {"port list", itemOf(grid, 0), dialog->m_choiceComPort, 0, wxALL},
        {"check", itemOf(grid, 1), dialog->m_buttonCheck, 0, wxALL},
    };
    EXPECT_EQ(box->GetItemCount(), 5u);
    EXPECT_EQ(grid->GetItemCount(), 2u);
    for (const Placement& p : placements) {
        SCOPED_TRACE(p.what);
        ASSERT_NE(p.item, nullptr);
        // A sizer item holds either a window or a sizer; both are compared as wxObject pointers.
        wxObject* held = p.item->IsWindow() ? static_cast<wxObject*>(p.item->GetWindow())
                                            : static_cast<wxObject*>(p.item->GetSizer());
        EXPECT_EQ(held, p.holds);
        EXPECT_EQ(p.item->GetProportion(), p.proportion);
        // The mask ignores alignment bits, so only the bordered sides and expansion are compared.
        EXPECT_EQ(p.item->GetFlag() & (wxALL | wxEXPAND), p.flags);
        if (p.flags & wxALL) {
            EXPECT_EQ(p.item->GetBorder(), 5);
        }
    }
}

// A port named by the stable path of a common adapter can be read in the
// field without scrolling it.
TEST_F(ConnectionDialog, FieldShowsAStablePathWhole)
{
    DialogProbe* dialog = Open();
    dialog->Show();
    PumpEvents();
    // A typical stable adapter path of 63 characters must fit without scrolling.
    EXPECT_TRUE(ShowsWhole(dialog->m_textCtrlConn, "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0"));
}

// Typing in the field is taken by the dialog and goes no further.
TEST_F(ConnectionDialog, TypingInTheFieldIsHandledAndNotPassedOn)
{
    DialogProbe* dialog = Open();
    wxCommandEvent typed(wxEVT_TEXT, dialog->m_textCtrlConn->GetId());
    typed.SetEventObject(dialog->m_textCtrlConn);
    // ProcessEvent returns true when some handler took the event; GetSkipped is false when that
    // handler did not call Skip to pass it on.
    EXPECT_TRUE(dialog->m_textCtrlConn->GetEventHandler()->ProcessEvent(typed));
    EXPECT_FALSE(typed.GetSkipped());
}

TEST_F(ConnectionDialog, HelpButtonDoesNothing)
{
    if (!kFlashpadLink)
        GTEST_SKIP() << "only the updater's dialog has Help";
    WriteWholeFile(m_folder.File("comm.cfg"), "COM7");
    DialogProbe* dialog = Open();
    dialog->Show();
    dialog->Click(dialog->m_buttonCommHelp);
    PumpEvents();
    EXPECT_TRUE(IsTopLevelWindow(dialog));
    EXPECT_TRUE(dialog->IsShown());
    EXPECT_EQ(CommCfg(), "COM7");
}

TEST_F(ConnectionDialog, EachUseOpensAnotherDialogBesideTheWindow)
{
    // Each call makes a new dialog with no parent, shown and not modal. These dialogs are not in
    // m_dialogs, so TearDown never destroys them.
    ConfigDialogComm* first = ShowConnectionDialog();
    ConfigDialogComm* second = ShowConnectionDialog();
    ASSERT_NE(first, second);
    for (ConfigDialogComm* dialog : {first, second}) {
        EXPECT_EQ(dialog->GetParent(), nullptr);
        EXPECT_TRUE(dialog->IsShown());
        EXPECT_FALSE(dialog->IsModal());
    }

    // OK and Cancel destroy their own dialog only.
    Press(first->FindWindow(wxID_OK));
    EXPECT_TRUE(PumpUntil([&] { return !IsTopLevelWindow(first); }));
    EXPECT_TRUE(IsTopLevelWindow(second));
    EXPECT_TRUE(CommCfgExists());

    Press(second->FindWindow(wxID_CANCEL));
    EXPECT_TRUE(PumpUntil([&] { return !IsTopLevelWindow(second); }));
}

TEST_F(ConnectionDialog, CloseBoxOnlyHides)
{
    ConfigDialogComm* dialog = ShowConnectionDialog();
    // Let the window appear first: GTK marks a window shown again when it
    // maps after a hide, which no user's click can race.
    ASSERT_TRUE(PumpUntil([&] { return IsMapped(dialog); },
                          std::chrono::seconds(20)));
    // The close box only hides the dialog: it stays top-level and writes nothing.
    dialog->Close();
    PumpEvents();
    ASSERT_TRUE(IsTopLevelWindow(dialog));
    EXPECT_FALSE(dialog->IsShown());
    EXPECT_FALSE(CommCfgExists());
    // This dialog is not in m_dialogs, so the test must destroy it itself.
    dialog->Destroy();
    PumpEvents();
}

TEST_F(ConnectionDialog, OpenOrHiddenDialogsDoNotKeepTheProgramRunning)
{
    // With exit-on-frame-delete set, closing this frame should end MainLoop even while the two
    // dialogs exist.
    auto* window = new wxFrame(nullptr, wxID_ANY, "main");
    window->Show();
    ConfigDialogComm* open = ShowConnectionDialog();
    ConfigDialogComm* hidden = ShowConnectionDialog();
    ASSERT_TRUE(PumpUntil([&] { return IsMapped(hidden); }, std::chrono::seconds(20)));
    hidden->Close();

    // The program's main loop ends when its window closes; a watchdog ends it
    // otherwise.
    std::mutex mutex;
    std::condition_variable loopEnded;
    bool ended = false;
    std::atomic<bool> watchdogFired{false};
    // If the loop has not ended within ten seconds, the watchdog posts ExitMainLoop through
    // CallAfter and sets the flag that 1539 checks.
    std::thread watchdog([&] {
        std::unique_lock<std::mutex> lock(mutex);
        if (!loopEnded.wait_for(lock, std::chrono::seconds(10), [&] { return ended; })) {
            watchdogFired = true;
            wxTheApp->CallAfter([] { wxTheApp->ExitMainLoop(); });
        }
    });
    wxTheApp->SetExitOnFrameDelete(true);
    // Posted so that the close runs inside MainLoop, not before it starts.
    wxTheApp->CallAfter([window] { window->Close(true); });
    wxTheApp->MainLoop();
    {
        std::lock_guard<std::mutex> lock(mutex);
        ended = true;
    }
    loopEnded.notify_one();
    watchdog.join();
    // Restored so that frames in later tests do not end the loop.
    wxTheApp->SetExitOnFrameDelete(false);

    EXPECT_FALSE(watchdogFired);
    EXPECT_FALSE(open->IsShown());
    EXPECT_FALSE(CommCfgExists());
    for (ConfigDialogComm* dialog : {open, hidden}) {
        // Only dialogs still top-level are destroyed; any that closing the frame already removed
        // must not be touched.
        if (IsTopLevelWindow(dialog))
            dialog->Destroy();
    }
    PumpEvents();
}

}  // namespace
