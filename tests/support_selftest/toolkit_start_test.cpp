// The start of the toolkit in a test program: a display that cannot be
// reached is tried again a few times, each failure says why, and the tests
// run once the display is there.
#include "child_process.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <cstring>
#include <string>

namespace {

using namespace std::chrono_literals;

// Runs this selftest binary again as a child, filtered to one test that needs a window, so only
// the toolkit's start decides whether the child passes.
const std::vector<std::string> kGuiTest = {SUPPORT_SELFTEST_BINARY, "--gtest_filter=TestHarness.PumpDeliversQueuedEvents"};

bool ServerListensOn(int number)
{
    const std::string name = "/tmp/.X11-unix/X" + std::to_string(number);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // address{} leaves sun_path[0] zero, which makes this an abstract-namespace address; the name
    // is not null-terminated, so the length given to connect counts exactly the leading zero byte
    // and the name.
    std::memcpy(address.sun_path + 1, name.data(), name.size());  // the abstract name
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const bool listens =
        connect(fd, reinterpret_cast<sockaddr*>(&address), offsetof(sockaddr_un, sun_path) + 1 + name.size()) == 0;
    close(fd);
    return listens;
}

// A display number no server has, far from where servers that pick their own
// number start (0 for -displayfd, 99 for xvfb-run).
int UnusedDisplayNumber()
{
    struct stat info {};
    // The start offset from the process id lets test processes running at once pick different
    // numbers; a number is taken only when it has no lock file and nothing listens on its abstract
    // socket.
    for (int number = 5000 + getpid() % 4000;; ++number) {
        if (stat(("/tmp/.X" + std::to_string(number) + "-lock").c_str(), &info) != 0 && !ServerListensOn(number))
            return number;
    }
}

size_t CountOf(const std::string& text, const std::string& part)
{
    size_t count = 0;
    // Searching again from one past each match counts overlapping matches too; a text without the
    // part gives 0.
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

TEST(ToolkitStart, WaitsForADisplayThatComesLate)
{
    TempWorkingFolder folder;
    const std::string display = ":" + std::to_string(UnusedDisplayNumber());
    ChildProcess tests(kGuiTest, {"DISPLAY=" + display}, folder.File("out.txt"), folder.File("err.txt"));
    ASSERT_TRUE(tests.Started());
    // Waits until the child reports its first failed attempt, so the server below starts only
    // after the display was refused at least once.
    ASSERT_TRUE(WaitUntil([&] { return ReadWholeFile(folder.File("err.txt")).find("attempt 1 of") != std::string::npos; },
                          60s))
        << ReadWholeFile(folder.File("err.txt"));

    ChildProcess server({"Xvfb", display, "-nolisten", "tcp", "-screen", "0", "640x480x24"}, {},
                        folder.File("xvfb.out"), folder.File("xvfb.err"));
    ASSERT_TRUE(server.Started());
    // The child's pause doubles after each failure, so the server only has to come up before the
    // last attempt for the child to run its test and exit 0.
    EXPECT_EQ(tests.WaitForExit(60s), 0) << ReadWholeFile(folder.File("err.txt"))
                                         << ReadWholeFile(folder.File("xvfb.err"));
    const std::string err = ReadWholeFile(folder.File("err.txt"));
    EXPECT_NE(err.find("cannot start the toolkit (attempt 1 of 5): display \"" + display +
                       "\": no connection ("),
              std::string::npos)
        << err;
    EXPECT_NE(ReadWholeFile(folder.File("out.txt")).find("[  PASSED  ] 1 test"), std::string::npos);
}

TEST(ToolkitStart, GivesUpAfterAFewAttemptsSayingWhyEachFailed)
{
    TempWorkingFolder folder;
    // An empty DISPLAY makes every attempt fail, so the child should give up after all five
    // attempts with status 2 and give the reason each time.
    ChildProcess tests(kGuiTest, {"DISPLAY="}, folder.File("out.txt"), folder.File("err.txt"));
    ASSERT_TRUE(tests.Started());
    EXPECT_EQ(tests.WaitForExit(60s), 2);
    const std::string err = ReadWholeFile(folder.File("err.txt"));
    EXPECT_EQ(CountOf(err, "cannot start the toolkit (attempt "), 5u) << err;
    EXPECT_EQ(CountOf(err, "): display \"\": not a display name\n"), 5u) << err;
    EXPECT_NE(err.find("(attempt 5 of 5)"), std::string::npos) << err;
}

}  // namespace
