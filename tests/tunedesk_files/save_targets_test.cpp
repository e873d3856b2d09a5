// Where a save lands: the file that the chosen name resolves to, whatever
// links lead there (as many as the system follows), with its mode, owner,
// group and extended attributes (access control lists among them) kept, and
// in place where a new file would not be the same file to others (another
// user's, one of a group the user is not in, one with a second name, one
// whose attributes it cannot take), its folder takes no new file or it cannot
// be renamed over; what it must not touch: a file this user may not write, a
// pipe nobody reads; and what others never see: a private file's content.
#include "case_name.h"
#include "ConfigFiles.h"

#include "config_file_helpers.h"
#include "extended_attributes.h"
#include "file_mount.h"
#include "file_size_limit.h"
#include "others_open_watch.h"
#include "record_bytes.h"
#include "rename_refusal.h"
#include "temp_folder.h"
#include "wait_bounds.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <future>
#include <map>
#include <optional>
#include <grp.h>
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
    EXPECT_EQ(result.error, ELOOP);
    EXPECT_EQ(result.message, CannotOpenMessage(folder.File("a.vkp"), ELOOP));
    EXPECT_EQ(LinkText(folder.File("a.vkp")), "b.vkp");
    EXPECT_EQ(LinkText(folder.File("b.vkp")), "a.vkp");
}

// A chain of links as long as the system follows leads the save to its end;
// one link more is refused, as the system refuses it.
TEST_F(SaveTargetTest, AsManyLinksAsTheSystemFollows)
{
    const std::string old = "the previous configuration";
    WriteWholeFile(folder.File("setup.vkp"), old);
    std::string previous = "setup.vkp";
    for (int n = 1; n <= 41; ++n) {
        const std::string name = "link" + std::to_string(n);
        ASSERT_EQ(symlink(previous.c_str(), folder.File(name).c_str()), 0) << name;
        previous = name;
    }
    const std::string link40 = folder.File("link40");
    const std::string link41 = folder.File("link41");
    const int opened = open(link40.c_str(), O_RDONLY);
    ASSERT_GE(opened, 0) << "the system follows 40 links";
    close(opened);
    ASSERT_LT(open(link41.c_str(), O_RDONLY), 0);
    ASSERT_EQ(errno, ELOOP) << "the system follows no more than 40 links";

    const ConfigFileResult tooMany = SaveConfigFile(link41, saved);
    EXPECT_EQ(tooMany.status, ConfigFileStatus::CannotOpen);
    EXPECT_EQ(tooMany.error, ELOOP);
    EXPECT_EQ(ReadWholeFile(folder.File("setup.vkp")), old);

    const ConfigFileResult result = SaveConfigFile(link40, saved);
    ASSERT_TRUE(result.Ok()) << result.message;
    EXPECT_EQ(ReadWholeFile(folder.File("setup.vkp")), StringOf(saved));
    EXPECT_EQ(LinkText(link40), "link39");
    EXPECT_TRUE(NoTemporaryLeft(folder.Path()));
}

// The new file beside the target needs a name of its own, even where the
// target's name takes all the bytes a name may have.
TEST_F(SaveTargetTest, ANameOfTheGreatestLength)
{
    const std::string name = std::string(NAME_MAX - 4, 'n') + ".vkp";
    const std::string path = folder.File(name);
    WriteWholeFile(path, "the previous configuration");
    ASSERT_EQ(ReadWholeFile(path), "the previous configuration");

    const ConfigFileResult result = SaveConfigFile(path, saved);
    ASSERT_TRUE(result.Ok()) << result.message;
    EXPECT_EQ(ReadWholeFile(path), StringOf(saved));
    EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{name});
}

// Nobody reads the pipe: the save fails at once instead of waiting for a
// reader, and the pipe stays.
TEST_F(SaveTargetTest, APipeWithoutReaderFailsAtOnce)
{
    const std::string pipePath = folder.File("pipe.vkp");
    ASSERT_EQ(mkfifo(pipePath.c_str(), 0600), 0);
    auto save = std::async(std::launch::async, [&] { return SaveConfigFile(pipePath, saved); });
    if (save.wait_for(std::chrono::milliseconds(kMustHappenWithinMs)) != std::future_status::ready) {
        // A reader lets the waiting save go, so that the test ends.
        const int reader = open(pipePath.c_str(), O_RDONLY | O_NONBLOCK);
        save.wait();
        close(reader);
        FAIL() << "the save waited for a reader";
    }
    const ConfigFileResult result = save.get();
    EXPECT_EQ(result.status, ConfigFileStatus::CannotOpen);
    EXPECT_EQ(result.error, ENXIO);
    struct stat info {};
    EXPECT_EQ(lstat(pipePath.c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{"pipe.vkp"});
}

TEST_F(SaveTargetTest, APipeWithAReaderReceivesTheRecord)
{
    const std::string pipePath = folder.File("pipe.hex");
    ASSERT_EQ(mkfifo(pipePath.c_str(), 0600), 0);
    const int reader = open(pipePath.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);

    const ConfigFileResult result = SaveConfigFile(pipePath, saved);
    ASSERT_TRUE(result.Ok()) << result.message;
    std::string received;
    char buffer[4096];
    for (ssize_t n; (n = read(reader, buffer, sizeof buffer)) > 0;)
        received.append(buffer, static_cast<size_t>(n));
    close(reader);
    ASSERT_TRUE(SaveConfigFile(folder.File("file.hex"), saved).Ok());
    EXPECT_EQ(received, ReadWholeFile(folder.File("file.hex")));
}

namespace {

// The user that the saves below run as: "nobody" when the tests run as root,
// for whom no permission counts, else the user running them.
uid_t OrdinaryUser()
{
    return geteuid() == 0 ? 65534 : geteuid();
}

// The group of that user's files: one of its own, given it as a
// supplementary group where the tests run as root.
constexpr gid_t kSharedGroup = 12346;
gid_t OrdinaryUsersGroup()
{
    return geteuid() == 0 ? kSharedGroup : getegid();
}

// What a save told: its status, the system's reason and whether the message
// says the file lost its earlier content.
struct Outcome {
    ConfigFileStatus status;
    int error;
    bool cut = false;
    bool operator==(const Outcome& other) const
    {
        return status == other.status && error == other.error && cut == other.cut;
    }
};

void PrintTo(const Outcome& o, std::ostream* os)
{
    *os << "{status " << static_cast<int>(o.status) << ", " << (o.error ? std::strerror(o.error) : "no error")
        << (o.cut ? ", cut" : "") << "}";
}

bool SaysTheFileIsCut(const ConfigFileResult& result)
{
    return result.message.find("no longer holds its earlier content") != std::string::npos;
}

constexpr Outcome kSaved{ConfigFileStatus::Ok, 0};

// Runs `saves` in a child process as the ordinary user, a member of `groups`
// as well where the tests run as root, and returns what each save told.
std::vector<Outcome> AsOrdinaryUser(const std::function<std::vector<ConfigFileResult>()>& saves,
                                    const std::vector<gid_t>& groups = {})
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return {};
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        const uid_t nobody = OrdinaryUser();
        if (geteuid() == 0 && (setgroups(groups.size(), groups.data()) != 0 || setgid(nobody) != 0 ||
                               setuid(nobody) != 0))
            _exit(2);
        for (const ConfigFileResult& result : saves()) {
            const char bytes[3] = {static_cast<char>(result.status), static_cast<char>(result.error),
                                   SaysTheFileIsCut(result)};
            if (write(pipeEnds[1], bytes, 3) != 3)
                _exit(3);
        }
        _exit(0);
    }
    close(pipeEnds[1]);
    std::vector<Outcome> outcomes;
    char bytes[3];
    while (read(pipeEnds[0], bytes, 3) == 3)
        outcomes.push_back(
            {static_cast<ConfigFileStatus>(bytes[0]), static_cast<unsigned char>(bytes[1]), bytes[2] != 0});
    close(pipeEnds[0]);
    int exitStatus = 0;
    waitpid(child, &exitStatus, 0);
    EXPECT_TRUE(WIFEXITED(exitStatus) && WEXITSTATUS(exitStatus) == 0) << exitStatus;
    return outcomes;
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
    const auto outcomes = AsOrdinaryUser([&] {
        return std::vector<ConfigFileResult>{SaveConfigFile(file, saved), SaveConfigFile(locked + "/new.vkp", saved)};
    });
    EXPECT_EQ(outcomes, (std::vector<Outcome>{kSaved, {ConfigFileStatus::CannotOpen, EACCES}}));
    EXPECT_EQ(ReadWholeFile(file), StringOf(saved));
    EXPECT_EQ(StatOf(file).st_ino, inode);
    EXPECT_EQ(StatOf(file).st_mode & 07777, 0666u);
    EXPECT_EQ(FolderEntries(locked), std::vector<std::string>{"setup.vkp"});
}

TEST_F(LockedFolderTest, AFailedWriteInPlaceSaysTheFileIsCut)
{
    const auto outcomes = AsOrdinaryUser([&] {
        FileSizeLimit limit(100);
        return std::vector<ConfigFileResult>{SaveConfigFile(file, saved)};
    });
    EXPECT_EQ(outcomes, (std::vector<Outcome>{{ConfigFileStatus::WriteFailed, EFBIG, true}}));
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

    const auto outcomes = AsOrdinaryUser([&] { return std::vector<ConfigFileResult>{SaveConfigFile(path, saved)}; });
    EXPECT_EQ(outcomes, std::vector<Outcome>{kSaved});
    EEConfig_tag loaded = Filled(0);
    ASSERT_TRUE(LoadConfigFile(path, loaded).Ok());
    EXPECT_EQ(StringOf(loaded), StringOf(saved));
    EXPECT_EQ(StatOf(path).st_uid, 0u);
    EXPECT_EQ(FolderEntries(shared), std::vector<std::string>{"common.hex"});
}

namespace {

// A folder that all may write, without the sticky bit: its rights let the
// ordinary user replace any file in it.
class OpenFolderTest : public SaveTargetTest {
protected:
    OpenFolderTest()
    {
        chmod(folder.Path().c_str(), 0755);
        mkdir(openFolder.c_str(), 0755);
        chmod(openFolder.c_str(), 0777);
    }

    // A file in the folder with the previous configuration, its owner, group and mode.
    std::string File(const char* name, uid_t owner, gid_t group, mode_t mode)
    {
        const std::string path = openFolder + "/" + name;
        WriteWholeFile(path, kPrevious);
        EXPECT_EQ(chown(path.c_str(), owner, group), 0) << path;
        chmod(path.c_str(), mode);
        return path;
    }

    const std::string openFolder = folder.File("open");
    const std::string kPrevious = "the previous configuration";
};

} // namespace

// The folder would let the ordinary user replace the file, but the file is
// not theirs to write: it keeps its content and nothing else appears.
TEST_F(OpenFolderTest, AFileThisUserMayNotWriteIsKept)
{
    std::vector<std::string> files = {File("own.vkp", OrdinaryUser(), getegid(), 0444)};
    if (geteuid() == 0)
        files.push_back(File("theirs.hex", 12345, 12346, 0644));
    std::vector<ino_t> inodes;
    for (const std::string& path : files)
        inodes.push_back(StatOf(path).st_ino);

    const auto outcomes = AsOrdinaryUser([&] {
        std::vector<ConfigFileResult> results;
        for (const std::string& path : files)
            results.push_back(SaveConfigFile(path, saved));
        return results;
    });
    EXPECT_EQ(outcomes, (std::vector<Outcome>(files.size(), {ConfigFileStatus::CannotOpen, EACCES})));
    for (size_t i = 0; i < files.size(); ++i) {
        EXPECT_EQ(ReadWholeFile(files[i]), kPrevious) << files[i];
        EXPECT_EQ(StatOf(files[i]).st_ino, inodes[i]) << files[i];
    }
    EXPECT_EQ(FolderEntries(openFolder).size(), files.size());
}

namespace {

struct OwnerCase {
    const char* name;
    bool anotherOwners;     // the file belongs to another user, in the ordinary user's group
    bool groupNotTheUsers;  // the file is the ordinary user's, of a group that user is not in
    bool secondLink;        // the file has a second hard link beside it
    bool inPlace;           // the save writes the file itself rather than a new one
};

void PrintTo(const OwnerCase& c, std::ostream* os)
{
    *os << c.name;
}

// Only the ordinary user's own file with one name, of one of that user's
// groups, is replaced: a new file would belong to that user, take that user's
// group (and open the content to its members), or part the file from its
// other name.
const OwnerCase kOwnerCases[] = {
    {"OwnFile", false, false, false, false},
    {"OwnFileWithASecondLink", false, false, true, true},
    {"OwnFileOfAGroupNotTheUsers", false, true, false, true},
    {"AnotherOwnersGroupSharedFile", true, false, false, true},
    {"AnotherOwnersFileWithASecondLink", true, false, true, true},
};

class SaveByOwnerTest : public OpenFolderTest, public ::testing::WithParamInterface<OwnerCase> {};

constexpr gid_t kGroupNotTheUsers = 12347;

} // namespace

TEST_P(SaveByOwnerTest, KeepsOwnerGroupModeAndLinks)
{
    const OwnerCase& c = GetParam();
    if ((c.anotherOwners || c.groupNotTheUsers) && geteuid() != 0)
        GTEST_SKIP() << "a file of another user, or of a group this user is not in, needs root to set up";
    const uid_t owner = c.anotherOwners ? 12345 : OrdinaryUser();
    const gid_t group = c.groupNotTheUsers ? kGroupNotTheUsers : OrdinaryUsersGroup();
    const std::string path = File("setup.vkp", owner, group, c.anotherOwners ? 0660 : 0640);
    const std::string otherName = openFolder + "/other.vkp";
    if (c.secondLink) {
        ASSERT_EQ(link(path.c_str(), otherName.c_str()), 0);
    }
    const struct stat before = StatOf(path);

    const auto outcomes = AsOrdinaryUser([&] { return std::vector<ConfigFileResult>{SaveConfigFile(path, saved)}; },
                                         {kSharedGroup});
    EXPECT_EQ(outcomes, std::vector<Outcome>{kSaved});
    const struct stat after = StatOf(path);
    EXPECT_EQ(after.st_uid, owner);
    EXPECT_EQ(after.st_gid, group);
    EXPECT_EQ(after.st_mode & 07777, before.st_mode & 07777);
    EXPECT_EQ(after.st_ino == before.st_ino, c.inPlace);
    EXPECT_EQ(ReadWholeFile(path), StringOf(saved));
    if (c.secondLink) {
        EXPECT_EQ(StatOf(otherName).st_ino, after.st_ino);
        EXPECT_EQ(after.st_nlink, 2u);
    }
    EXPECT_TRUE(NoTemporaryLeft(openFolder));
}

INSTANTIATE_TEST_SUITE_P(Owners, SaveByOwnerTest, ::testing::ValuesIn(kOwnerCases), CaseName());

// Another user who opens each new file in the folder the moment it appears
// opens none while this user saves a private file, time after time: the new
// file is private before it takes the file's permissions.
TEST_F(OpenFolderTest, APrivateFileIsNeverOpenToOthersWhileSaved)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "watching as another user needs root";
    const std::string path = File("private.vkp", geteuid(), getegid(), 0600);
    constexpr int kSaves = 200;
    OthersOpenWatch others(openFolder);
    ASSERT_TRUE(others.Ok());
    for (int i = 0; i < kSaves; ++i)
        ASSERT_TRUE(SaveConfigFile(path, saved).Ok()) << i;
    const OthersOpenWatch::Seen seen = others.Stop();

    EXPECT_GT(seen.made, 0);  // the kernel merges the events of a name made again before they are read
    EXPECT_EQ(seen.opened, std::vector<std::string>{});
    EXPECT_EQ(StatOf(path).st_mode & 07777, 0600u);
    EXPECT_EQ(ReadWholeFile(path), StringOf(saved));
}

namespace {

using namespace access_list;

struct AttributeCase {
    const char* name;
    std::map<std::string, std::string> attributes;  // the file's, besides its permissions
    mode_t mode;
    bool folderHandsDownAList;  // new files in the folder get an access list of its own
    bool inPlace;
};

void PrintTo(const AttributeCase& c, std::ostream* os)
{
    *os << c.name;
}

// A colleague may read the file, and the owning group may not, though the
// permissions show read for the group: they show what the list allows at
// most.
const std::string kColleagueReads = Bytes({{kOwner, 6}, {kUser, 4, 12345}, {kOwningGroup, 4}, {kMask, 4}, {kOthers, 0}});
const std::string kGroupDenied = Bytes({{kOwner, 6}, {kUser, 4, 12345}, {kOwningGroup, 0}, {kMask, 4}, {kOthers, 0}});
const std::string kFolderDefault = Bytes({{kOwner, 7}, {kUser, 6, 12345}, {kOwningGroup, 5}, {kMask, 7}, {kOthers, 0}});

// A new file takes the file's attributes; where this user may not read one
// (a user attribute of a file they may only write), the file is written in
// place; a list that the folder hands down to new files does not come in.
const AttributeCase kAttributeCases[] = {
    {"AccessListLettingAColleagueRead", {{"system.posix_acl_access", kColleagueReads}}, 0640, false, false},
    {"AccessListDenyingTheOwningGroup", {{"system.posix_acl_access", kGroupDenied}}, 0640, false, false},
    {"UserAttribute", {{"user.bench", "test bench 3"}}, 0640, false, false},
    {"UserAttributeOfAFileThisUserMayOnlyWrite", {{"user.bench", "test bench 3"}}, 0200, false, true},
    {"NoListWhereTheFolderHandsOneDown", {}, 0640, true, false},
};

class SaveAttributesTest : public OpenFolderTest, public ::testing::WithParamInterface<AttributeCase> {};

} // namespace

TEST_P(SaveAttributesTest, KeepsTheExtendedAttributes)
{
    const AttributeCase& c = GetParam();
    const std::string path = File("setup.vkp", OrdinaryUser(), OrdinaryUsersGroup(), c.mode);
    for (const auto& [name, value] : c.attributes) {
        if (setxattr(path.c_str(), name.c_str(), value.data(), value.size(), 0) != 0) {
            if (errno == ENOTSUP)
                GTEST_SKIP() << "this file system keeps no " << name;
            FAIL() << name << ": " << std::strerror(errno);
        }
    }
    if (c.folderHandsDownAList &&
        setxattr(openFolder.c_str(), "system.posix_acl_default", kFolderDefault.data(), kFolderDefault.size(), 0) != 0) {
        if (errno == ENOTSUP)
            GTEST_SKIP() << "this file system keeps no access lists";
        FAIL() << std::strerror(errno);
    }
    const std::map<std::string, std::string> attributes = ExtendedAttributes(path);
    const struct stat before = StatOf(path);

    const auto outcomes = AsOrdinaryUser([&] { return std::vector<ConfigFileResult>{SaveConfigFile(path, saved)}; },
                                         {kSharedGroup});
    EXPECT_EQ(outcomes, std::vector<Outcome>{kSaved});
    const struct stat after = StatOf(path);
    EXPECT_EQ(ExtendedAttributes(path), attributes);
    EXPECT_EQ(after.st_mode & 07777, before.st_mode & 07777);
    EXPECT_EQ(after.st_gid, before.st_gid);
    EXPECT_EQ(after.st_ino == before.st_ino, c.inPlace);
    chmod(path.c_str(), 0600);
    EXPECT_EQ(ReadWholeFile(path), StringOf(saved));
    EXPECT_TRUE(NoTemporaryLeft(openFolder));
}

INSTANTIATE_TEST_SUITE_P(Attributes, SaveAttributesTest, ::testing::ValuesIn(kAttributeCases), CaseName());

namespace {

enum class Left { Record, Previous, Cut };

struct RefusedRenameCase {
    const char* name;
    int refusal;
    bool diskFullThen;  // the disk fills up as the rename is refused
    Outcome outcome;
    Left left;          // what the file holds afterwards
};

void PrintTo(const RefusedRenameCase& c, std::ostream* os)
{
    *os << c.name;
}

// A file mounted on its own (as a container mounts a single file) or on
// another file system than its folder's entry cannot be renamed over, only
// written, and a write in place may cut it; any other refusal is a failed
// save that keeps the file.
const RefusedRenameCase kRefusedRenameCases[] = {
    {"MountPoint", EBUSY, false, kSaved, Left::Record},
    {"AnotherFileSystem", EXDEV, false, kSaved, Left::Record},
    {"MountPointOnAFullDisk", EBUSY, true, {ConfigFileStatus::WriteFailed, EFBIG, true}, Left::Cut},
    {"FailingDisk", EIO, false, {ConfigFileStatus::WriteFailed, EIO}, Left::Previous},
};

class RefusedRenameTest : public SaveTargetTest, public ::testing::WithParamInterface<RefusedRenameCase> {};

} // namespace

TEST_P(RefusedRenameTest, SavesInPlaceWhereTheFileCanOnlyBeWritten)
{
    const RefusedRenameCase& c = GetParam();
    const std::string path = folder.File("setup.vkp");
    const std::string previous = "the previous configuration";
    WriteWholeFile(path, previous);
    const ino_t inode = StatOf(path).st_ino;

    std::optional<FileSizeLimit> fullDisk;
    ConfigFileResult result;
    {
        RenameRefusal refused("setup.vkp", c.refusal, [&] {
            if (c.diskFullThen)
                fullDisk.emplace(100);
        });
        result = SaveConfigFile(path, saved);
        EXPECT_EQ(refused.Refused(), 1);
    }
    fullDisk.reset();

    EXPECT_EQ((Outcome{result.status, result.error, SaysTheFileIsCut(result)}), c.outcome) << result.message;
    if (c.left == Left::Record) {
        EXPECT_EQ(ReadWholeFile(path), StringOf(saved));
    }
    if (c.left == Left::Previous) {
        EXPECT_EQ(ReadWholeFile(path), previous);
    }
    EXPECT_EQ(StatOf(path).st_ino, inode);
    EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{"setup.vkp"});
}

INSTANTIATE_TEST_SUITE_P(Refusals, RefusedRenameTest, ::testing::ValuesIn(kRefusedRenameCases), CaseName());

// As a container mounts a single file: the record goes into the mounted file.
TEST_F(SaveTargetTest, AFileMountedOnItsOwnIsSavedThroughTheMount)
{
    const std::string mounted = folder.File("mounted.vkp");
    const std::string path = folder.File("setup.vkp");
    WriteWholeFile(mounted, "the previous configuration");
    WriteWholeFile(path, "the mount point");
    const MountedRun run = RunWithFileMountedOver(mounted, path, [&] {
        const ConfigFileResult result = SaveConfigFile(path, saved);
        return result.Ok() ? 0 : result.error;
    });
    if (!run.refused.empty()) {
        GTEST_SKIP() << "no file can be mounted here: " << run.refused;
    }
    EXPECT_EQ(run.result, 0) << std::strerror(run.result);
    EXPECT_EQ(ReadWholeFile(mounted), StringOf(saved));
    EXPECT_EQ(ReadWholeFile(path), "the mount point");
    EXPECT_EQ(FolderEntries(folder.Path()), (std::vector<std::string>{"mounted.vkp", "setup.vkp"}));
}
