// Where a save lands: the file that the chosen name resolves to, whatever
// links lead there, with its mode and owner kept, and in place where its
// folder takes no new file.
#include "case_name.h"
#include "ConfigFiles.h"

#include "config_file_helpers.h"
#include "record_bytes.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <climits>
#include <csignal>
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::string LinkText(const std::string& path)
{
    char text[PATH_MAX];
    const ssize_t n = readlink(path.c_str(), text, sizeof text);
    return n < 0 ? std::string("(no link)") : std::string(text, static_cast<size_t>(n));
}

struct stat StatOf(const std::string& path)
{
    struct stat info {};
    EXPECT_EQ(stat(path.c_str(), &info), 0) << path;
    return info;
}

bool NoTemporaryLeft(const std::string& folder)
{
    for (const std::string& name : FolderEntries(folder))
        if (name.find(".tmp") != std::string::npos)
            return false;
    return true;
}

struct Link {
    const char* path;    // in the test folder
    const char* target;  // the link's text; "@" stands for the test folder
};

struct LinkCase {
    const char* name;
    std::vector<Link> links;
    const char* saveAs;
    const char* target;  // the file that must receive the record
    bool targetExists;
};

void PrintTo(const LinkCase& c, std::ostream* os)
{
    *os << c.name;
}

const LinkCase kLinkCases[] = {
    {"SameFolder", {{"link.vkp", "setup.vkp"}}, "link.vkp", "setup.vkp", true},
    {"IntoAnotherFolder", {{"link.vkp", "real/setup.vkp"}}, "link.vkp", "real/setup.vkp", true},
    {"RelativeToTheLinksFolder", {{"real/link.hex", "../setup.hex"}}, "real/link.hex", "setup.hex", true},
    {"Absolute", {{"link.vkp", "@/real/setup.vkp"}}, "link.vkp", "real/setup.vkp", true},
    {"Chain", {{"b.vkp", "real/setup.vkp"}, {"a.vkp", "b.vkp"}}, "a.vkp", "real/setup.vkp", true},
    {"ToANewFile", {{"link.vkp", "real/new.vkp"}}, "link.vkp", "real/new.vkp", false},
};

class SaveThroughLinkTest : public ::testing::TestWithParam<LinkCase> {
protected:
    std::string At(const std::string& relative) const { return folder.File(relative); }

    TempWorkingFolder folder;
    const EEConfig_tag saved = Filled(0x42);
};

} // namespace

TEST_P(SaveThroughLinkTest, WritesTheTargetAndKeepsTheLinks)
{
    const LinkCase& k = GetParam();
    mkdir(At("real").c_str(), 0755);
    if (k.targetExists) {
        WriteWholeFile(At(k.target), "the previous configuration");
        chmod(At(k.target).c_str(), 0640);
    }
    std::vector<std::string> texts;
    for (const Link& link : k.links) {
        std::string text = link.target;
        if (text[0] == '@')
            text = folder.Path() + text.substr(1);
        ASSERT_EQ(symlink(text.c_str(), At(link.path).c_str()), 0) << link.path;
        texts.push_back(text);
    }

    const ConfigFileResult result = SaveConfigFile(At(k.saveAs), saved);
    ASSERT_TRUE(result.Ok()) << result.message;

    for (size_t i = 0; i < k.links.size(); ++i)
        EXPECT_EQ(LinkText(At(k.links[i].path)), texts[i]) << k.links[i].path;
    EEConfig_tag loaded = Filled(0);
    ASSERT_TRUE(LoadConfigFile(At(k.target), loaded).Ok());
    EXPECT_EQ(StringOf(loaded), StringOf(saved));
    if (k.targetExists) {
        EXPECT_EQ(StatOf(At(k.target)).st_mode & 07777, 0640u);
    }
    EXPECT_TRUE(NoTemporaryLeft(folder.Path()));
    EXPECT_TRUE(NoTemporaryLeft(At("real")));
}

INSTANTIATE_TEST_SUITE_P(Links, SaveThroughLinkTest, ::testing::ValuesIn(kLinkCases),
                         CaseName());

namespace {

class SaveTargetTest : public ::testing::Test {
protected:
    TempWorkingFolder folder;
    const EEConfig_tag saved = Filled(0x42);
};

} // namespace

// The link names a full device: the failure is reported, and neither the
// link nor the device is replaced by a file.
TEST_F(SaveTargetTest, ALinkToAFullDeviceReportsTheFailure)
{
    ASSERT_EQ(symlink("/dev/full", folder.File("full.vkp").c_str()), 0);
    const ConfigFileResult result = SaveConfigFile(folder.File("full.vkp"), saved);
    EXPECT_EQ(result.status, ConfigFileStatus::WriteFailed);
    EXPECT_NE(result.message.find("The file was not saved."), std::string::npos) << result.message;
    EXPECT_EQ(LinkText(folder.File("full.vkp")), "/dev/full");
    EXPECT_TRUE(S_ISCHR(StatOf("/dev/full").st_mode));
    EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{"full.vkp"});
}

TEST_F(SaveTargetTest, ALinkLoopCannotBeOpened)
{
    ASSERT_EQ(symlink("b.vkp", folder.File("a.vkp").c_str()), 0);
    ASSERT_EQ(symlink("a.vkp", folder.File("b.vkp").c_str()), 0);
    const ConfigFileResult result = SaveConfigFile(folder.File("a.vkp"), saved);
    EXPECT_EQ(result.status, ConfigFileStatus::CannotOpen);
    EXPECT_EQ(result.message, CannotOpenMessage(folder.File("a.vkp")));
    EXPECT_EQ(LinkText(folder.File("a.vkp")), "b.vkp");
    EXPECT_EQ(LinkText(folder.File("b.vkp")), "a.vkp");
}

// Only root can give a file another owner to begin with.
TEST_F(SaveTargetTest, ReplacingKeepsTheOwner)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "giving a file another owner needs root";
    const std::string path = folder.File("theirs.vkp");
    WriteWholeFile(path, "old");
    ASSERT_EQ(chown(path.c_str(), 12345, 12346), 0);
    chmod(path.c_str(), 0640);
    ASSERT_TRUE(SaveConfigFile(path, saved).Ok());
    const struct stat info = StatOf(path);
    EXPECT_EQ(info.st_uid, 12345u);
    EXPECT_EQ(info.st_gid, 12346u);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(ReadWholeFile(path), StringOf(saved));
}

namespace {

// Runs `saves` in a child process as an ordinary user (the tests may run as
// root, for whom folder permissions do not count) and returns the statuses it
// reports, one per save.
std::vector<ConfigFileStatus> AsOrdinaryUser(const std::function<std::vector<ConfigFileStatus>()>& saves)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return {};
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        const uid_t nobody = 65534;
        if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(nobody) != 0 || setuid(nobody) != 0))
            _exit(2);
        for (ConfigFileStatus status : saves()) {
            const char byte = static_cast<char>(status);
            if (write(pipeEnds[1], &byte, 1) != 1)
                _exit(3);
        }
        _exit(0);
    }
    close(pipeEnds[1]);
    std::vector<ConfigFileStatus> statuses;
    char byte;
    while (read(pipeEnds[0], &byte, 1) == 1)
        statuses.push_back(static_cast<ConfigFileStatus>(byte));
    close(pipeEnds[0]);
    int exitStatus = 0;
    waitpid(child, &exitStatus, 0);
    EXPECT_TRUE(WIFEXITED(exitStatus) && WEXITSTATUS(exitStatus) == 0) << exitStatus;
    return statuses;
}

// A folder the ordinary user may enter and read but not change, holding a
// file that user may write.
class LockedFolderTest : public SaveTargetTest {
protected:
    LockedFolderTest()
    {
        chmod(folder.Path().c_str(), 0755);
        mkdir(locked.c_str(), 0755);
        WriteWholeFile(file, "the previous configuration");
        chmod(file.c_str(), 0666);
        chmod(locked.c_str(), 0555);
    }
    ~LockedFolderTest() override { chmod(locked.c_str(), 0755); }

    const std::string locked = folder.File("locked");
    const std::string file = locked + "/setup.vkp";
};

} // namespace

TEST_F(LockedFolderTest, AWritableFileIsSavedInPlace)
{
    const ino_t inode = StatOf(file).st_ino;
    const auto statuses = AsOrdinaryUser([&] {
        return std::vector<ConfigFileStatus>{SaveConfigFile(file, saved).status,
                                             SaveConfigFile(locked + "/new.vkp", saved).status};
    });
    EXPECT_EQ(statuses, (std::vector<ConfigFileStatus>{ConfigFileStatus::Ok, ConfigFileStatus::CannotOpen}));
    EXPECT_EQ(ReadWholeFile(file), StringOf(saved));
    EXPECT_EQ(StatOf(file).st_ino, inode);
    EXPECT_EQ(StatOf(file).st_mode & 07777, 0666u);
    EXPECT_EQ(FolderEntries(locked), std::vector<std::string>{"setup.vkp"});
}

TEST_F(LockedFolderTest, AFailedWriteInPlaceIsReported)
{
    const auto statuses = AsOrdinaryUser([&] {
        signal(SIGXFSZ, SIG_IGN);
        rlimit small{};
        getrlimit(RLIMIT_FSIZE, &small);
        small.rlim_cur = 100;
        setrlimit(RLIMIT_FSIZE, &small);
        return std::vector<ConfigFileStatus>{SaveConfigFile(file, saved).status};
    });
    EXPECT_EQ(statuses, std::vector<ConfigFileStatus>{ConfigFileStatus::WriteFailed});
}

// In a shared folder (sticky, like /tmp) a file of another user that all may
// write cannot be replaced, only written.
TEST_F(SaveTargetTest, AnotherUsersFileInAStickyFolderIsSavedInPlace)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "a file of another user needs root to set up";
    chmod(folder.Path().c_str(), 0755);
    const std::string shared = folder.File("shared");
    mkdir(shared.c_str(), 0755);
    chmod(shared.c_str(), 01777);
    const std::string path = shared + "/common.hex";
    WriteWholeFile(path, "old");
    chmod(path.c_str(), 0666);

    const auto statuses =
        AsOrdinaryUser([&] { return std::vector<ConfigFileStatus>{SaveConfigFile(path, saved).status}; });
    EXPECT_EQ(statuses, std::vector<ConfigFileStatus>{ConfigFileStatus::Ok});
    EEConfig_tag loaded = Filled(0);
    ASSERT_TRUE(LoadConfigFile(path, loaded).Ok());
    EXPECT_EQ(StringOf(loaded), StringOf(saved));
    EXPECT_EQ(StatOf(path).st_uid, 0u);
    EXPECT_EQ(FolderEntries(shared), std::vector<std::string>{"common.hex"});
}
