/*
 * Drives the serial functions against escsim's simulated controller. The tests cover opening by
 * mapped COM name or by path, the failure that ser_last_open_failure keeps and the message printed
 * to stderr, rate changes, read and drain time-outs, the pacing of long sends, and unplugging
 * mid-operation. Expected stderr goes through OpenMessage, because with kFlashpadLink those lines
 * are expected to be empty. Tests that need a working link use the SimLinkTest fixture and its
 * Connect; the others open and close their own ports, since a port is held exclusively. The
 * permission tests open in a forked child that gives up superuser rights.
 */
#include "case_name.h"
#include "link_fixture.h"
#include "stopwatch.h"

#include <cstdlib>
#include <cstring>
#include <future>
#include <memory>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace std::chrono_literals;
using escsim::Answer;
using escsim::Bytes;
using Clock = std::chrono::steady_clock;

namespace {

// Returns the expected stderr text, or an empty string in the flashpad build, which is expected to
// print none of these lines.
std::string OpenMessage(const std::string& text)
{
    return kFlashpadLink ? std::string() : text;
}

// A serial device map file that lives as long as the object and is named by
// ESC_SERIAL_MAP meanwhile.
class MapFile {
public:
    explicit MapFile(const escsim::SimController& sim, const std::string& com = "COM7")
    {
        // mkstemp fills in the XXXXXX in place, so pattern then holds the created file's name;
        // only the path is used afterwards, so the descriptor is closed at once.
        char pattern[] = "/tmp/esc-map-XXXXXX";
        int fd = mkstemp(pattern);
        close(fd);
        m_path = pattern;
        sim.WriteSerialMap(m_path, com);
        // Overwrite flag 1 replaces any value a previous test left behind.
        setenv("ESC_SERIAL_MAP", m_path.c_str(), 1);
    }
    ~MapFile()
    {
        unsetenv("ESC_SERIAL_MAP");
        // Undoes the constructor, so the next test starts with no map named and no file left
        // behind.
        unlink(m_path.c_str());
    }

private:
    std::string m_path;
};

}  // namespace

// ---- opening --------------------------------------------------------------

TEST(SerialOpenTest, ComNamesInAnyCaseOpenTheMappedDevice)
{
    escsim::SimController sim;
    MapFile map(sim);
    // Every spelling must open COM7's mapped device, so matching of the name ignores case.
    for (const char* name : {"COM7", "com7", "Com7"}) {
        SerPort port = kSerPortClosed;
        EXPECT_EQ(ser_open(name, 9600, &port), 1) << name;
        EXPECT_NE(port, kSerPortClosed);
        ser_close(&port);
        EXPECT_EQ(port, kSerPortClosed);
    }
}

TEST(SerialOpenTest, UnmappedComNameFailsWithTheCantOpenMessage)
{
    escsim::SimController sim;
    MapFile map(sim);
    // port starts at 5 rather than closed, to show that a failed open resets it to kSerPortClosed.
    SerPort port = 5;
    testing::internal::CaptureStderr();
    EXPECT_EQ(ser_open("COM8", 9600, &port), -1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              OpenMessage("ser_posix: ser_open(): can't open device \"COM8\": no such port in the serial device map\n"));
    EXPECT_EQ(port, kSerPortClosed);
    const SerOpenFailure& failure = ser_last_open_failure();
    EXPECT_EQ(failure.port, "COM8");
    // device stays empty because COM8 has no mapped device to name.
    EXPECT_EQ(failure.device, "");
    EXPECT_EQ(failure.reason, "no such port in the serial device map");
    EXPECT_EQ(failure.advice, "");

    // A good open forgets the failure.
    EXPECT_EQ(ser_open("COM7", 9600, &port), 1);
    EXPECT_EQ(ser_last_open_failure().reason, "");
    ser_close(&port);
}

TEST(SerialOpenTest, OtherNamesOpenAsTheyStand)
{
    struct Case {
        const char* name;
        std::string message;
        std::string reason;  // of the failure kept for the window's box
    };
    // Names outside the map go straight to the open. Upper-case NET: is tried as a path,
    // lower-case net: is refused as a network port, /dev/null opens but fails the terminal
    // settings, and a directory fails the open itself.
    const Case cases[] = {
        {"NET:host", "ser_posix: ser_open(): can't open device \"NET:host\": No such file or directory\n",
         "No such file or directory"},
        {"net:host", "ser_posix: ser_open(): network connects are currently notimplemented for Win32 environments\n",
         "network ports are not supported"},
        {"/dev/null", "ser_posix: ser_open(): can't set com-state for \"/dev/null\"\n",
         "not a serial port (Inappropriate ioctl for device)"},
        {"/tmp", "ser_posix: ser_open(): can't open device \"/tmp\": Is a directory\n", "Is a directory"},
    };
    for (const Case& c : cases) {
        // 7 again shows that a failed open leaves the handle closed.
        SerPort port = 7;
        testing::internal::CaptureStderr();
        EXPECT_EQ(ser_open(c.name, 9600, &port), -1) << c.name;
        EXPECT_EQ(testing::internal::GetCapturedStderr(), OpenMessage(c.message)) << c.name;
        EXPECT_EQ(port, kSerPortClosed) << c.name;
        EXPECT_EQ(ser_last_open_failure().port, c.name);
        EXPECT_EQ(ser_last_open_failure().device, "") << c.name << ": a path is its own device";
        EXPECT_EQ(ser_last_open_failure().reason, c.reason);
        ser_close(&port);  // closes nothing
    }
}

TEST(SerialOpenTest, APortIsOpenedExclusively)
{
    escsim::SimController sim;
    SerPort first = kSerPortClosed;
    SerPort second = kSerPortClosed;
    // The first open must succeed and stay open, so that the second open meets a busy device.
    ASSERT_EQ(ser_open(sim.PortPath().c_str(), 9600, &first), 1);
    testing::internal::CaptureStderr();
    EXPECT_EQ(ser_open(sim.PortPath().c_str(), 9600, &second), -1);
    std::string message = testing::internal::GetCapturedStderr();
    EXPECT_EQ(message, OpenMessage("ser_posix: ser_open(): can't open device \"" + sim.PortPath() +
                                   "\": Device or resource busy\n"));
    EXPECT_EQ(ser_last_open_failure().reason, "Device or resource busy");
    ser_close(&first);
    EXPECT_EQ(ser_open(sim.PortPath().c_str(), 9600, &second), 1) << "free again once closed";
    ser_close(&second);
}

namespace {

struct OpenAttempt {
    // True when the child saw ser_open return -1 with the port left closed.
    bool refused = false;
    // The child's stderr, read from the first pipe.
    std::string messages;
    std::string advice;  // of the failure kept for the window's box
};

// ser_open in a child process; a superuser child becomes "nobody" first, so
// that the permission bits hold for it.
OpenAttempt OpenWithoutPrivileges(const std::string& path)
{
    const passwd* nobody = getpwnam("nobody");
    const uid_t uid = nobody ? nobody->pw_uid : 65534;
    const gid_t gid = nobody ? nobody->pw_gid : 65534;
    // Two pipes, one for the child's stderr and one for the advice text, so the parent can tell
    // them apart.
    int pipeFds[2];
    int advicePipe[2];
    if (pipe(pipeFds) != 0)
        return {};
    if (pipe(advicePipe) != 0)
        return {};
    const pid_t child = fork();
    // In the child, stderr goes into the first pipe. Rights are dropped in the order setgroups,
    // setgid, setuid, because after setuid the process can no longer change its groups. Exit code
    // 2 marks a failed drop.
    if (child == 0) {
        close(pipeFds[0]);
        close(advicePipe[0]);
        dup2(pipeFds[1], STDERR_FILENO);
        if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(gid) != 0 || setuid(uid) != 0))
            _exit(2);
        SerPort port = kSerPortClosed;
        const bool refused = ser_open(path.c_str(), 9600, &port) == -1 && port == kSerPortClosed;
        // _exit does not flush stdio, so the message is flushed into the pipe first.
        fflush(stderr);
        const std::string& advice = ser_last_open_failure().advice;
        if (write(advicePipe[1], advice.data(), advice.size()) != static_cast<ssize_t>(advice.size()))
            _exit(3);
        // Exit 0 means refused, 1 means the open went through, and 3 means the advice could not be
        // written.
        _exit(refused ? 0 : 1);
    }
    // The parent closes its write ends so that each read loop sees end of file once the child
    // exits; otherwise the loops would block.
    close(pipeFds[1]);
    close(advicePipe[1]);
    OpenAttempt attempt;
    char buffer[512];
    ssize_t n;
    while ((n = read(pipeFds[0], buffer, sizeof buffer)) > 0)
        attempt.messages.append(buffer, static_cast<size_t>(n));
    close(pipeFds[0]);
    while ((n = read(advicePipe[0], buffer, sizeof buffer)) > 0)
        attempt.advice.append(buffer, static_cast<size_t>(n));
    close(advicePipe[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 2) << "could not drop the superuser's rights";
    attempt.refused = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return attempt;
}

std::string GroupOf(const std::string& path)
{
    // If stat fails, info stays zeroed and group id 0 is looked up. A group with no entry is given
    // by its number.
    struct stat info {};
    stat(path.c_str(), &info);
    const group* entry = getgrgid(info.st_gid);
    return entry ? entry->gr_name : std::to_string(info.st_gid);
}

// A port the user may not open: a terminal device (or a plain file) whose
// owner bits give the user nothing and whose group may or may not use it.
struct PermissionCase {
    const char* name;
    // True for a pseudo-terminal device, false for a temporary plain file.
    bool terminal;
    mode_t groupBits;
    // Whether group advice is expected after the message; the cases expect it only for a terminal
    // whose group may both read and write.
    bool hint;
};

class PortWithoutPermission : public testing::TestWithParam<PermissionCase> {};

TEST_P(PortWithoutPermission, SaysWhyAndHowToGetIt)
{
    const PermissionCase& c = GetParam();
    // The superuser child opens as "nobody", who is neither owner nor in
    // the group; any other user is the owner, whose bits are cleared.
    const mode_t mode = c.groupBits | (geteuid() == 0 ? S_IRUSR | S_IWUSR : 0);
    int master = -1;
    std::string path;
    if (c.terminal) {
        // The master end is kept open so the slave device named by ptsname exists for the whole
        // test.
        master = posix_openpt(O_RDWR | O_NOCTTY);
        ASSERT_GE(master, 0);
        ASSERT_EQ(grantpt(master), 0);
        ASSERT_EQ(unlockpt(master), 0);
        path = ptsname(master);
    } else {
        char pattern[] = "/tmp/esc-port-XXXXXX";
        close(mkstemp(pattern));
        path = pattern;
    }
    ASSERT_EQ(chmod(path.c_str(), mode), 0);

    const OpenAttempt attempt = OpenWithoutPrivileges(path);
    EXPECT_TRUE(attempt.refused);
    std::string expected = "ser_posix: ser_open(): can't open device \"" + path + "\": Permission denied";
    std::string advice;
    // With a hint, the advice names the device's group and is appended in parentheses to the
    // console message.
    if (c.hint) {
        const std::string group = GroupOf(path);
        advice = "the device belongs to group \"" + group + "\": add your user to that group, e.g. sudo usermod -aG " +
                 group + " $USER, then log in again";
        expected += " (" + advice + ")";
    }
    EXPECT_EQ(attempt.messages, OpenMessage(expected + "\n"));
    // Both programs' boxes carry the advice; only the configuration program
    // prints the console line.
    EXPECT_EQ(attempt.advice, advice);

    // A terminal goes away when its master is closed; a plain file has to be unlinked.
    if (master >= 0)
        close(master);
    else
        unlink(path.c_str());
}

// Only a terminal whose group has both read and write gets the hint; write-only group access and a
// plain file get the bare message.
INSTANTIATE_TEST_SUITE_P(Devices, PortWithoutPermission,
                         testing::Values(PermissionCase{"GroupMayUseIt", true, S_IRGRP | S_IWGRP, true},
                                         PermissionCase{"GroupMayOnlyWrite", true, S_IWGRP, false},
                                         PermissionCase{"PlainFile", false, S_IRGRP | S_IWGRP, false}),
                         CaseName());

}  // namespace

TEST(SerialOpenTest, OpensAtTheRateAndChangesIt)
{
    escsim::SimController sim;
    SerPort port = kSerPortClosed;
    // The open itself sets the line rate, which the simulator reports as LineBaud.
    ASSERT_EQ(ser_open(sim.PortPath().c_str(), 19200, &port), 1);
    EXPECT_EQ(sim.LineBaud(), 19200);
    for (long rate : {1200L, 2400L, 4800L, 9600L, 38400L, 57600L, 115200L}) {
        EXPECT_EQ(ser_setspeed(&port, rate), 0);
        EXPECT_EQ(sim.LineBaud(), rate);
    }
    ser_close(&port);
}

TEST(SerialDeathTest, UnknownRateEndsTheProcess)
{
    // The threadsafe style runs the death check in a freshly started copy of the test binary, so
    // it does not fork a process that already has threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The flashpad build is expected to exit without a message, so its pattern matches an empty
    // stderr.
    const std::string message = kFlashpadLink ? "^$" : "ser_posix: serial_baud_lookup\\(\\): unknown baud rate: 10000";
    escsim::SimController sim;
    SerPort port = kSerPortClosed;
    ASSERT_EQ(ser_open(sim.PortPath().c_str(), 9600, &port), 1);
    // Both setting 10000 on an open port and opening at 10000 must end the process with exit code
    // 1.
    EXPECT_EXIT(ser_setspeed(&port, 10000), ::testing::ExitedWithCode(1), message);
    ser_close(&port);
    EXPECT_EXIT(ser_open(sim.PortPath().c_str(), 10000, &port), ::testing::ExitedWithCode(1), message);
}

// ---- receiving and draining -----------------------------------------------

class SerialIoTest : public SimLinkTest {};

TEST_F(SerialIoTest, OneByteOnASilentLineTimesOutAfterAboutTwoSeconds)
{
    Connect();
    unsigned char byte = 0x55;
    const auto start = Clock::now();
    // No byte comes, so the read returns -1 after about two seconds and leaves the byte untouched.
    EXPECT_EQ(ser_recv(&link->m_port, &byte, 1), -1);
    EXPECT_GT(SecondsSince(start), 1.8);
    EXPECT_LT(SecondsSince(start), 3.0);
    EXPECT_EQ(byte, 0x55);
}

TEST_F(SerialIoTest, ShortReadEndsOneSecondAfterTheLastByte)
{
    Connect();
    escsim::Reply ten{Bytes(10, 0x31), 0, 50};  // ten bytes over half a second
    sim->Script('?', ten);
    unsigned char request = '?';
    ser_send(&link->m_port, &request, 1);
    unsigned char buf[48];
    memset(buf, 0xAB, sizeof buf);
    const auto start = Clock::now();
    // Only 10 of the 48 bytes arrive. The read still returns 0 once a second passes without a
    // byte, and the rest of buf keeps its 0xAB fill.
    EXPECT_EQ(ser_recv(&link->m_port, buf, 48), 0);
    const double took = SecondsSince(start);
    EXPECT_GT(took, 1.3);  // the bytes took about 0.45 s, then one second of silence
    EXPECT_LT(took, 2.5);
    EXPECT_EQ(Bytes(buf, buf + 10), Bytes(10, 0x31));
    EXPECT_EQ(Bytes(buf + 10, buf + 48), Bytes(38, 0xAB));
}

TEST_F(SerialIoTest, BytesLessThanASecondApartAreAllTaken)
{
    Connect();
    // 3 bytes asked, 0.8 s apart: the gaps never end the read early.
    sim->Script('?', escsim::Reply{Bytes(3, 0x41), 0, 800});
    unsigned char request = '?';
    ser_send(&link->m_port, &request, 1);
    unsigned char buf[3] = {0, 0, 0};
    const auto start = Clock::now();
    EXPECT_EQ(ser_recv(&link->m_port, buf, 3), 0);
    EXPECT_LT(SecondsSince(start), 2.5) << "all three came within 1.6 s";
    EXPECT_EQ(Bytes(buf, buf + 3), Bytes(3, 0x41));
}

TEST_F(SerialIoTest, DrainListsWhatItDiscards)
{
    Connect();
    sim->Script('?', Answer({0x62}));
    unsigned char request = '?';
    ser_send(&link->m_port, &request, 1);
    std::this_thread::sleep_for(100ms);
    testing::internal::CaptureStderr();
    const auto start = Clock::now();
    // The drain prints each discarded byte in hex between drain> and <drain; here it takes between
    // 0.45 and 1.5 s.
    EXPECT_EQ(ser_drain(&link->m_port, 1), 0);
    const double took = SecondsSince(start);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "drain>62 <drain\n");
    EXPECT_GT(took, 0.45);
    EXPECT_LT(took, 1.5);
}

TEST_F(SerialIoTest, SendOfNothingWritesNothing)
{
    Connect();
    // A null buffer with length 0 is accepted and writes nothing, which the single X received
    // below confirms.
    EXPECT_EQ(ser_send(&link->m_port, nullptr, 0), 0);
    unsigned char x = 'X';
    EXPECT_EQ(ser_send(&link->m_port, &x, 1), 0);
    ASSERT_TRUE(sim->WaitReceived(1, kMustHappenWithinMs));
    EXPECT_EQ(sim->ReceivedBytes(), Bytes{'X'});
}

// ---- answers to what the line still carries ---------------------------------
// write() returns once the bytes are in the kernel's buffer; the simulated
// controller takes them at the line's pace, as a real line carries them.

namespace {

// Makes the simulator take bytes at baud, so receiving a record lasts as long as it would on a
// real line.
escsim::State PacedAt(long baud, escsim::State state = escsim::DefaultState())
{
    state.settings.lineBaud = baud;
    return state;
}

// Ten bit times per byte: 2054 bytes at 9600 take about 2.14 s.
double SecondsOnTheWire(int bytes, long baud)
{
    return bytes * 10.0 / baud;
}

struct LongSendCase {
    const char* name;
    long openedAt;  // the port's rate at the open, then changed to lineRate
    long lineRate;
    int bytes;      // a firmware record: address, length word, data, CRC
};

class AnswerAfterALongSend : public SimLinkTest, public testing::WithParamInterface<LongSendCase> {};

TEST_P(AnswerAfterALongSend, IsReceived)
{
    const LongSendCase& c = GetParam();
    // Opening at openedAt and then switching to lineRate covers a rate change; the last case opens
    // at 115200 and sends at 9600.
    Connect(PacedAt(c.lineRate), c.openedAt);
    ASSERT_EQ(ser_setspeed(&link->m_port, c.lineRate), 0);
    // The peer answers once it has the whole record.
    auto taken = std::make_shared<int>(0);
    sim->SetRawHook([taken, bytes = c.bytes](escsim::Line& line, uint8_t) {
        // Counts every byte the peer takes and answers 'n' only after the last byte of the record.
        if (++*taken == bytes)
            line.Send('n');
        return true;
    });
    const Bytes record(c.bytes, 0x5A);
    const auto start = Clock::now();
    ASSERT_EQ(ser_send(&link->m_port, record.data(), c.bytes), 0);
    unsigned char answer = 0;
    // The one-byte read must outlast the record's time on the wire and still get the answer, so
    // its time-out must not run while the record is still going out.
    EXPECT_EQ(ser_recv(&link->m_port, &answer, 1), 0);
    EXPECT_EQ(answer, 'n');
    // At least the wire time minus 0.1 s; for example, 3076 bytes at 9600 take about 3.20 s.
    EXPECT_GT(SecondsSince(start), SecondsOnTheWire(c.bytes, c.lineRate) - 0.1) << "the line was not paced";
}

INSTANTIATE_TEST_SUITE_P(Records, AnswerAfterALongSend,
                         testing::Values(LongSendCase{"Record2048At9600", 9600, 9600, 2054},
                                         LongSendCase{"Record1024At4800", 4800, 4800, 1030},
                                         LongSendCase{"Record3070AfterAChangeTo9600", 115200, 9600, 3076}),
                         CaseName());

}  // namespace

TEST_F(SerialIoTest, SilentPeerTimesOutAboutTwoSecondsAfterTheRecordHasLeft)
{
    Connect(PacedAt(9600, PoweredOff()));  // takes every byte, answers none
    const Bytes record(2054, 0x5A);
    const auto start = Clock::now();
    ASSERT_EQ(ser_send(&link->m_port, record.data(), 2054), 0);
    unsigned char answer = 0;
    // The time-out of about two seconds counts from when the record has left. 2054 bytes at 9600
    // take about 2.14 s, so the read ends between about 3.94 and 5.14 s.
    EXPECT_EQ(ser_recv(&link->m_port, &answer, 1), -1);
    const double left = SecondsOnTheWire(2054, 9600);
    EXPECT_GT(SecondsSince(start), left + 1.8);
    EXPECT_LT(SecondsSince(start), left + 3.0);
}

TEST_F(SerialIoTest, EachPortWaitsForItsOwnLine)
{
    Connect(PacedAt(9600, PoweredOff()));
    // A second silent simulated controller with its own port.
    escsim::SimController other(PacedAt(9600, PoweredOff()));
    SerPort otherPort = kSerPortClosed;
    ASSERT_EQ(ser_open(other.PortPath().c_str(), 9600, &otherPort), 1);

    const Bytes record(2054, 0x5A);
    ASSERT_EQ(ser_send(&link->m_port, record.data(), 2054), 0);
    const unsigned char request = '?';
    ASSERT_EQ(ser_send(&otherPort, &request, 1), 0);
    const auto start = Clock::now();
    unsigned char answer = 0;
    // otherPort sent only one byte, so its read must time out within 3 s instead of waiting for
    // the first port's 2.14 s record.
    EXPECT_EQ(ser_recv(&otherPort, &answer, 1), -1);
    EXPECT_LT(SecondsSince(start), 3.0) << "waited for the other port's record";
    ser_close(&otherPort);
}

// ---- a port that is not open, or breaks while in use -----------------------

TEST(SerialNotOpenTest, UseOfAClosedPortFailsWithItsMessage)
{
    SerPort port = kSerPortClosed;
    unsigned char byte = 0;
    testing::internal::CaptureStderr();
    // Each call on a closed port returns -1 and prints its own line. Only the send's line goes
    // through OpenMessage; the read and drain lines are expected in both builds.
    EXPECT_EQ(ser_send(&port, &byte, 0), -1);
    EXPECT_EQ(ser_recv(&port, &byte, 1), -1);
    EXPECT_EQ(ser_drain(&port, 0), -1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), OpenMessage("ser_posix: ser_send(): port not open\n") +
                                                           "ser_posix: ser_read(): port not open\n"
                                                           "ser_posix: ser_drain(): port not open\n");
}

TEST_F(SerialIoTest, UnpluggedAdapterFailsTheReadAndClosesThePort)
{
    Connect();
    // The read runs on another thread so the test can unplug the adapter while it waits.
    auto result = std::async(std::launch::async, [&] {
        unsigned char byte = 0;
        return ser_recv(&link->m_port, &byte, 1);
    });
    // 200 ms lets the read start waiting before the unplug.
    std::this_thread::sleep_for(200ms);
    testing::internal::CaptureStderr();
    sim->Unplug();
    EXPECT_EQ(result.get(), -1);
    // The read error also closes the port, setting the handle to kSerPortClosed.
    EXPECT_EQ(link->m_port, kSerPortClosed);
    // rfind at 0 checks that stderr starts with this prefix; the error text that follows varies.
    EXPECT_EQ(testing::internal::GetCapturedStderr().rfind("ser_posix: ser_recv(): read error: ", 0), 0u);
}

TEST_F(SerialIoTest, UnpluggedAdapterEndsTheDrainListingWithTheReadError)
{
    Connect();
    sim->Script('?', Answer({0x62}));
    unsigned char request = '?';
    ser_send(&link->m_port, &request, 1);
    std::this_thread::sleep_for(100ms);
    testing::internal::CaptureStderr();
    // The drain has already printed 62 when the unplug comes, so its listing ends with the read
    // error and a newline instead of <drain.
    auto result = std::async(std::launch::async, [&] { return ser_drain(&link->m_port, 1); });
    std::this_thread::sleep_for(200ms);
    sim->Unplug();
    EXPECT_EQ(result.get(), -1);
    EXPECT_EQ(link->m_port, kSerPortClosed);
    const std::string listing = testing::internal::GetCapturedStderr();
    const std::string expected = "drain>62 ser_posix: ser_drain(): read error: ";
    EXPECT_EQ(listing.substr(0, expected.size()), expected);
    EXPECT_EQ(listing.find("<drain"), std::string::npos);
    EXPECT_EQ(listing.back(), '\n');
}

TEST_F(SimLinkTest, UnpluggedDuringARecordReadEndsTheCommandNotTheProgram)
{
    escsim::State state = escsim::DefaultState();
    Connect(state);
    Bytes part{'r'};
    // 'r' followed by 50 bytes of 0x11 is far less than the parameter record, so ReadEeprom is
    // still reading when the unplug comes.
    part.insert(part.end(), 50, 0x11);
    sim->Script('R', Answer(part));
    auto result = std::async(std::launch::async, [&] {
        EEConfig_tag record{};
        return link->ReadEeprom(&record);
    });
    // Waits until the simulator has seen 'R', then 300 ms more so the partial answer has arrived.
    ASSERT_TRUE(sim->WaitForByte('R', 1, kMustHappenWithinMs));
    std::this_thread::sleep_for(300ms);
    testing::internal::CaptureStderr();
    sim->Unplug();
    // The unplug must end the read within 10 s with ReadEepromFailed, not end the process.
    ASSERT_EQ(result.wait_for(10s), std::future_status::ready);
    std::string messages = testing::internal::GetCapturedStderr();
    EXPECT_EQ(result.get(), ReadEepromFailed) << "like a time-out after the 50 bytes";
    EXPECT_EQ(link->m_port, kSerPortClosed);
    EXPECT_NE(messages.find("read error"), std::string::npos) << messages;
}

TEST_F(SimLinkTest, UnpluggedDuringTheLoginWaitFailsTheLogin)
{
    // A powered-off controller never answers, so Login stays in its wait until the unplug.
    Connect(PoweredOff());
    auto result = std::async(std::launch::async, [&] { return link->Login(); });
    ASSERT_TRUE(sim->WaitForByte(escsim::kLogin, 1, kMustHappenWithinMs));
    testing::internal::CaptureStderr();
    sim->Unplug();
    ASSERT_EQ(result.wait_for(5s), std::future_status::ready);
    // The captured stderr is thrown away; only the result is checked.
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(result.get(), LoginFailed);
}

TEST_F(SimLinkTest, WriteToAnUnpluggedAdapterEndsTheWrite)
{
    Connect();
    // Unplugged before the write begins, so the first serial operation of the write fails.
    sim->Unplug();
    EEConfig_tag record = escsim::DefaultState().eeprom;
    testing::internal::CaptureStderr();
    // stdout is captured and dropped too, so only stderr's messages are checked.
    testing::internal::CaptureStdout();
    EXPECT_EQ(link->WriteEeprom(&record), WriteEepromFailed);
    testing::internal::GetCapturedStdout();
    std::string messages = testing::internal::GetCapturedStderr();
    EXPECT_EQ(link->m_port, kSerPortClosed);
    EXPECT_NE(messages.find("ser_posix: "), std::string::npos) << messages;
}
