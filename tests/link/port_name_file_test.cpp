// "comm.cfg" as the jobs and the dialog read it and as OK writes it, without
// the dialog.
#include "CommCfg.h"
#include "file_mount.h"
#include "file_size_limit.h"
#include "rename_refusal.h"
#include "temp_folder.h"
#include "unprivileged_user.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A stable adapter name of 63 bytes, and names at the limit and past it.
const std::string kById = "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0";
const std::string kLongest = "/dev/" + std::string(kPortNameMax - 5, 'p');
const std::string kOneTooLong = kLongest + "q";

struct FileCase {
    const char* what;
    bool exists;
    std::string content;
    std::string name;
};

void PrintTo(const FileCase& c, std::ostream* out)
{
    *out << c.what;
}

class PortNameFileRead : public testing::TestWithParam<FileCase> {};

TEST_P(PortNameFileRead, TakesTheFirstLineWithoutItsLineEndWhenItCanBeAName)
{
    TempWorkingFolder folder;
    const FileCase& c = GetParam();
    if (c.exists)
        WriteWholeFile(folder.File("comm.cfg"), c.content);
    EXPECT_EQ(ReadPortName(), c.name);
}

INSTANTIATE_TEST_SUITE_P(
    Contents, PortNameFileRead,
    testing::Values(FileCase{"missing", false, "", "no valid COM-Port"},
                    FileCase{"empty", true, "", "no valid COM-Port"},
                    FileCase{"plain", true, "COM7", "COM7"},
                    // An editor or `echo` ends the file with a line end.
                    FileCase{"line_end", true, "COM7\n", "COM7"},
                    FileCase{"crlf", true, "/dev/ttyUSB0\r\n", "/dev/ttyUSB0"},
                    FileCase{"one_line_end_only", true, "COM7\r\r\n", "COM7\r"},
                    FileCase{"first_line_only", true, "COM7\nCOM8\n", "COM7"},
                    FileCase{"empty_line", true, "\nCOM8\n", "no valid COM-Port"},
                    FileCase{"no_port_and_line_end", true, "no valid COM-Port\n", "no valid COM-Port"},
                    FileCase{"device_path", true, "/dev/ttyUSB0", "/dev/ttyUSB0"},
                    FileCase{"by_id_path", true, kById, kById},
                    FileCase{"longest_name", true, kLongest, kLongest},
                    FileCase{"longest_name_and_line_end", true, kLongest + "\n", kLongest},
                    FileCase{"longest_name_and_crlf", true, kLongest + "\r\nCOM8", kLongest},
                    // No job opens a part of a name: a line that cannot be a
                    // name names nothing, not even with a name after it.
                    FileCase{"one_byte_too_long", true, kOneTooLong, "no valid COM-Port"},
                    FileCase{"one_byte_too_long_and_line_end", true, kOneTooLong + "\nCOM8", "no valid COM-Port"},
                    FileCase{"carriage_return_within", true, kLongest + "\rCOM8\n", "no valid COM-Port"},
                    FileCase{"far_too_long", true, std::string(3 * kPortNameMax, 'x'), "no valid COM-Port"}),
    [](const testing::TestParamInfo<FileCase>& info) { return std::string(info.param.what); });

TEST(PortNameFileRead, UnreadableFileGivesThePresetName)
{
    TempWorkingFolder folder;
    std::filesystem::create_directory(folder.File("comm.cfg"));
    EXPECT_EQ(ReadPortName(), "no valid COM-Port");
}

TEST(PortNameFileWrite, ReplacesTheFileWithTheWholeNameAndNoLineEnd)
{
    TempWorkingFolder folder;
    WriteWholeFile(folder.File("comm.cfg"), "a much longer name that was here before");
    for (const std::string& name : {std::string("COM7"), kById, kLongest, std::string("COM8")}) {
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

TEST(PortNameFileWrite, ReportsAFileThatCannotBeCreated)
{
    TempWorkingFolder folder;
    std::filesystem::create_directory(folder.File("comm.cfg"));
    EXPECT_FALSE(WritePortName("COM7"));
}

std::vector<std::string> FilesIn(const TempWorkingFolder& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        names.push_back(entry.path().filename().string());
    return names;
}

std::string LinkText(const std::string& path)
{
    char text[PATH_MAX];
    const ssize_t n = readlink(path.c_str(), text, sizeof text);
    return n < 0 ? std::string("(no link)") : std::string(text, static_cast<size_t>(n));
}

// A disk that fills up while OK writes: the name that was there stays.
TEST(PortNameFileWrite, AFailedWriteKeepsTheEarlierNameByteForByte)
{
    TempWorkingFolder folder;
    const std::string earlier = "/dev/serial/by-id/usb-\xE4" "dapter\r\n";
    WriteWholeFile(folder.File("comm.cfg"), earlier);
    PortNameNotSaved why;
    {
        FileSizeLimit limit(8);
        ASSERT_TRUE(limit.Ok());
        EXPECT_FALSE(WritePortName("/dev/ttyUSB1", &why));
    }
    EXPECT_EQ(why.error, EFBIG);
    EXPECT_FALSE(why.earlierNameLost);
    EXPECT_EQ(ReadWholeFile(folder.File("comm.cfg")), earlier);
    EXPECT_EQ(FilesIn(folder), std::vector<std::string>{"comm.cfg"});
}

// Written over in place (it has a second name), comm.cfg cannot keep its name
// through a full disk: the caller learns that it is cut; a replaced one is not.
TEST(PortNameFileWrite, AFailedWriteInPlaceTellsThatTheEarlierNameIsLost)
{
    for (const bool secondName : {false, true}) {
        SCOPED_TRACE(secondName ? "a second name" : "one name");
        TempWorkingFolder folder;
        WriteWholeFile(folder.File("comm.cfg"), "/dev/ttyUSB0");
        if (secondName) {
            ASSERT_EQ(link("comm.cfg", "other.cfg"), 0);
        }
        PortNameNotSaved why;
        why.earlierNameLost = !secondName;
        {
            FileSizeLimit limit(8);
            ASSERT_TRUE(limit.Ok());
            EXPECT_FALSE(WritePortName("/dev/ttyUSB1", &why));
        }
        EXPECT_EQ(why.error, EFBIG);
        EXPECT_EQ(why.earlierNameLost, secondName);
        EXPECT_EQ(ReadWholeFile(folder.File("comm.cfg")) == "/dev/ttyUSB0", !secondName);
    }
}

TEST(PortNameFileWrite, ALinkStaysALinkAndItsTargetGetsTheName)
{
    TempWorkingFolder folder;
    std::filesystem::create_directory(folder.File("ports"));
    WriteWholeFile(folder.File("ports/usb.cfg"), "COM7");
    ASSERT_EQ(symlink("ports/usb.cfg", "comm.cfg"), 0);
    ASSERT_TRUE(WritePortName("/dev/ttyUSB1"));
    EXPECT_EQ(LinkText("comm.cfg"), "ports/usb.cfg");
    EXPECT_EQ(ReadWholeFile(folder.File("ports/usb.cfg")), "/dev/ttyUSB1");

    std::filesystem::remove("comm.cfg");
    ASSERT_EQ(symlink("/dev/full", "comm.cfg"), 0);
    PortNameNotSaved why;
    EXPECT_FALSE(WritePortName("COM8", &why));
    EXPECT_EQ(why.error, ENOSPC);
    EXPECT_EQ(why.folder, "/dev");
    EXPECT_EQ(LinkText("comm.cfg"), "/dev/full");
}

// OK replaces comm.cfg by a new file only where the new one is the same file
// to others, with the same owner, group and mode; elsewhere it writes over it in
// place, as an editor would, as an ordinary user: another owner's file that
// the user may write through a shared group, an own file of a group the user
// is not in (a new file would get the user's group and open the name to its
// members), a file with a second name, a writable file in a folder the user
// may not change.
TEST(PortNameFileWrite, IsReplacedOnlyWhereTheNewFileKeepsOwnerGroupAndMode)
{
    struct Case {
        const char* what;
        uid_t owner;
        gid_t group;
        mode_t mode;
        bool secondLink;
        mode_t folderMode;
        bool inPlace;
    };
    const uid_t user = AsUnprivilegedUser::UserId();
    const gid_t group = AsUnprivilegedUser::GroupId();
    constexpr gid_t kGroupNotTheUsers = 12347;
    std::vector<Case> cases = {{"an own file of the user's group", user, group, 0640, false, 02770, false},
                               {"a file with a second name", user, group, 0640, true, 02770, true},
                               {"a writable file in a locked folder", user, group, 0644, false, 0555, true}};
    if (AsUnprivilegedUser::Superuser()) {
        cases.push_back({"another owner's group-writable file", 12345, group, 0660, false, 02770, true});
        cases.push_back({"an own file of a group the user is not in", user, kGroupNotTheUsers, 0640, false, 02770, true});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempWorkingFolder folder;
        WriteWholeFile("comm.cfg", "COM7");
        ASSERT_EQ(chown("comm.cfg", c.owner, c.group), 0);
        chmod("comm.cfg", c.mode);
        if (c.secondLink) {
            ASSERT_EQ(link("comm.cfg", "other.cfg"), 0);
        }
        ASSERT_EQ(chown(folder.Path().c_str(), user, group), 0);
        chmod(folder.Path().c_str(), c.folderMode);
        struct stat before {};
        ASSERT_EQ(stat("comm.cfg", &before), 0);
        {
            AsUnprivilegedUser asOrdinaryUser;
            ASSERT_TRUE(asOrdinaryUser.Ok());
            EXPECT_TRUE(WritePortName("/dev/ttyUSB1"));
        }
        chmod(folder.Path().c_str(), 0700);
        struct stat after {};
        ASSERT_EQ(stat("comm.cfg", &after), 0);
        EXPECT_EQ(after.st_ino == before.st_ino, c.inPlace);
        EXPECT_EQ(after.st_uid, c.owner);
        EXPECT_EQ(after.st_gid, c.group);
        EXPECT_EQ(after.st_mode & 07777, c.mode);
        EXPECT_EQ(ReadWholeFile("comm.cfg"), "/dev/ttyUSB1");
        if (c.secondLink) {
            EXPECT_TRUE(std::filesystem::equivalent("comm.cfg", "other.cfg"));
        }
        EXPECT_EQ(FilesIn(folder).size(), c.secondLink ? 2u : 1u);
    }
}

// A comm.cfg that cannot be renamed over (mounted on its own, or on another
// file system than its folder's entry) is written in place; a disk that fills
// up then cuts it, and the caller learns so.
TEST(PortNameFileWrite, AFileThatCannotBeRenamedOverIsWrittenInPlace)
{
    for (const int refusal : {EBUSY, EXDEV}) {
        SCOPED_TRACE(std::strerror(refusal));
        TempWorkingFolder folder;
        WriteWholeFile("comm.cfg", "COM7");
        struct stat before {};
        ASSERT_EQ(stat("comm.cfg", &before), 0);
        {
            RenameRefusal refused("comm.cfg", refusal);
            EXPECT_TRUE(WritePortName("/dev/ttyUSB1"));
            EXPECT_EQ(refused.Refused(), 1);
        }
        struct stat after {};
        ASSERT_EQ(stat("comm.cfg", &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(ReadWholeFile("comm.cfg"), "/dev/ttyUSB1");
        EXPECT_EQ(FilesIn(folder), std::vector<std::string>{"comm.cfg"});

        // The new file was whole before the rename was refused.
        std::optional<FileSizeLimit> fullDisk;
        PortNameNotSaved why;
        {
            RenameRefusal refused("comm.cfg", refusal, [&] { fullDisk.emplace(2); });
            EXPECT_FALSE(WritePortName("/dev/ttyUSB0", &why));
        }
        fullDisk.reset();
        EXPECT_EQ(why.error, EFBIG);
        EXPECT_TRUE(why.earlierNameLost);
        EXPECT_EQ(FilesIn(folder), std::vector<std::string>{"comm.cfg"});
    }
}

// As a container mounts a single file: the name goes into the mounted file.
TEST(PortNameFileWrite, ACommCfgMountedOnItsOwnIsWrittenThroughTheMount)
{
    TempWorkingFolder folder;
    WriteWholeFile("mounted.cfg", "COM7");
    WriteWholeFile("comm.cfg", "the mount point");
    const MountedRun run = RunWithFileMountedOver(folder.File("mounted.cfg"), folder.File("comm.cfg"), [] {
        PortNameNotSaved why;
        return WritePortName("/dev/ttyUSB1", &why) ? 0 : why.error;
    });
    if (!run.refused.empty()) {
        GTEST_SKIP() << "no file can be mounted here: " << run.refused;
    }
    EXPECT_EQ(run.result, 0) << std::strerror(run.result);
    EXPECT_EQ(ReadWholeFile("mounted.cfg"), "/dev/ttyUSB1");
    EXPECT_EQ(ReadWholeFile("comm.cfg"), "the mount point");
    EXPECT_EQ(FilesIn(folder).size(), 2u);
}

}  // namespace
