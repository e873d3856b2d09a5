// Parameter backups in the working folder: names, byte-exact content, the
// previous copy and who may read it, and what survives when a save or load
// goes wrong.
#include "ParamBackup.h"
#include "case_name.h"
#include "extended_attributes.h"
#include "file_size_limit.h"
#include "record_bytes.h"
#include "rename_refusal.h"
#include "temp_folder.h"
#include "unprivileged_user.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

Boot_Header_tag Controller(uint32_t sn, uint32_t id)
{
    Boot_Header_tag hw{};
    hw.SN = sn;
    hw.ID = id;
    return hw;
}

const Boot_Header_tag kController = Controller(1234, 0xABCDE);
const std::string kBackup = "1234#00000ABCDE.vkp";
const std::string kPrevious = "1234#00000ABCDE_old.vkp";

// A record whose bytes all differ from `seed`'s, with the bytes that text
// mode would translate or stop at (line feed, carriage return, end of file).
EEConfig_tag Record(uint8_t seed)
{
    EEConfig_tag record;
    auto* bytes = reinterpret_cast<uint8_t*>(&record);
    for (size_t i = 0; i < sizeof record; ++i)
        bytes[i] = static_cast<uint8_t>(seed + i);
    bytes[0] = kRecordIdValid;
    bytes[1] = 0x0A;
    bytes[2] = 0x0D;
    bytes[3] = 0x1A;
    bytes[4] = 0x0D;
    bytes[5] = 0x0A;
    bytes[sizeof record - 1] = 0x1A;
    return record;
}

struct Notices {
    std::vector<std::pair<std::string, std::string>> shown;
    BackupNotice Sink()
    {
        return [this](const wxString& message, const wxString& caption) {
            shown.emplace_back(message.utf8_string(), caption.utf8_string());
        };
    }
};

std::set<std::string> FilesIn(const std::string& folder)
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// ---------------------------------------------------------------------------

struct NameCase {
    uint32_t sn;
    uint32_t id;
    const char* backup;
    const char* previous;
};

TEST(BackupNames, SerialNumberSignedAndIdentifierInTenHexDigits)
{
    const NameCase cases[] = {
        {1234, 0xABCDE, "1234#00000ABCDE.vkp", "1234#00000ABCDE_old.vkp"},
        {0xFFFFFFF1, 0, "-15#0000000000.vkp", "-15#0000000000_old.vkp"},
        {0x80000000, 0xFFFFFFFF, "-2147483648#00FFFFFFFF.vkp", "-2147483648#00FFFFFFFF_old.vkp"},
        {0x7FFFFFFF, 0x1, "2147483647#0000000001.vkp", "2147483647#0000000001_old.vkp"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.backup);
        EXPECT_EQ(ParamBackupName(Controller(c.sn, c.id)), c.backup);
        EXPECT_EQ(PreviousParamBackupName(Controller(c.sn, c.id)), c.previous);
    }
}

// ---------------------------------------------------------------------------

class BackupTest : public testing::Test {
protected:
    // The working folder as the system names it.
    std::string CanonicalFolder() const { return std::filesystem::canonical(folder.Path()).string(); }

    TempWorkingFolder folder;
    Notices notices;
};

TEST_F(BackupTest, RecordIsStoredAsExactly386BytesAndLoadsBackUnchanged)
{
    const EEConfig_tag saved = Record(0x40);
    ASSERT_EQ(SaveParamBackup(kController, saved, notices.Sink()), 1);

    const std::string file = ReadWholeFile(folder.File(kBackup));
    EXPECT_EQ(file.size(), 386u);
    EXPECT_EQ(file, StringOf(saved));

    EEConfig_tag loaded = Record(0x99);
    ASSERT_EQ(LoadParamBackup(kController, loaded, notices.Sink()), 1);
    EXPECT_EQ(StringOf(loaded), StringOf(saved));
    EXPECT_TRUE(notices.shown.empty());
    EXPECT_EQ(FilesIn(folder.Path()), (std::set<std::string>{kBackup}));
}

TEST_F(BackupTest, EachSaveKeepsTheBackupItReplacedAsThePreviousCopy)
{
    const EEConfig_tag first = Record(1), second = Record(2), third = Record(3);

    ASSERT_EQ(SaveParamBackup(kController, first, notices.Sink()), 1);
    ASSERT_EQ(SaveParamBackup(kController, second, notices.Sink()), 1);
    EXPECT_EQ(ReadWholeFile(folder.File(kBackup)), StringOf(second));
    EXPECT_EQ(ReadWholeFile(folder.File(kPrevious)), StringOf(first));

    ASSERT_EQ(SaveParamBackup(kController, third, notices.Sink()), 1);
    EXPECT_EQ(ReadWholeFile(folder.File(kBackup)), StringOf(third));
    EXPECT_EQ(ReadWholeFile(folder.File(kPrevious)), StringOf(second));

    EXPECT_EQ(FilesIn(folder.Path()), (std::set<std::string>{kBackup, kPrevious}));
    EXPECT_TRUE(notices.shown.empty());
}

TEST_F(BackupTest, ControllersKeepBackupsOfTheirOwn)
{
    const Boot_Header_tag other = Controller(1235, 0xABCDE);
    ASSERT_EQ(SaveParamBackup(kController, Record(1), notices.Sink()), 1);
    ASSERT_EQ(SaveParamBackup(other, Record(2), notices.Sink()), 1);
    EXPECT_EQ(FilesIn(folder.Path()), (std::set<std::string>{kBackup, "1235#00000ABCDE.vkp"}));
    EXPECT_EQ(ReadWholeFile(folder.File(kBackup)), StringOf(Record(1)));
}

struct PreviousCopyRightsCase {
    const char* name;
    mode_t backupMode;
    std::string accessList;    // the backup's, when not empty
    bool readablePreviousCopy;  // a previous copy that all may read is there already
};

void PrintTo(const PreviousCopyRightsCase& c, std::ostream* os)
{
    *os << c.name;
}

using namespace access_list;

// The previous copy is open to whom the backup it keeps was open to, and to
// no one else, whatever the umask or the copy it replaces would allow.
const PreviousCopyRightsCase kPreviousCopyRightsCases[] = {
    {"PrivateBackup", 0600, "", false},
    {"PrivateBackupOverAReadablePreviousCopy", 0600, "", true},
    {"GroupReadableBackup", 0640, "", false},
    {"BackupWithAnAccessList", 0640,
     Bytes({{kOwner, 6}, {kUser, 4, 12345}, {kOwningGroup, 0}, {kMask, 4}, {kOthers, 0}}), false},
};

class PreviousCopyRightsTest : public BackupTest, public testing::WithParamInterface<PreviousCopyRightsCase> {};

TEST_P(PreviousCopyRightsTest, AreTheBackupsRights)
{
    const PreviousCopyRightsCase& c = GetParam();
    ASSERT_EQ(SaveParamBackup(kController, Record(1), notices.Sink()), 1);
    chmod(kBackup.c_str(), c.backupMode);
    if (!c.accessList.empty() &&
        setxattr(kBackup.c_str(), "system.posix_acl_access", c.accessList.data(), c.accessList.size(), 0) != 0) {
        if (errno == ENOTSUP)
            GTEST_SKIP() << "this file system keeps no access lists";
        FAIL() << std::strerror(errno);
    }
    if (c.readablePreviousCopy) {
        WriteWholeFile(kPrevious, "an older backup");
        chmod(kPrevious.c_str(), 0644);
    }
    const std::map<std::string, std::string> attributes = ExtendedAttributes(kBackup);

    ASSERT_EQ(SaveParamBackup(kController, Record(2), notices.Sink()), 1);
    EXPECT_EQ(ReadWholeFile(folder.File(kPrevious)), StringOf(Record(1)));
    struct stat previous {};
    ASSERT_EQ(stat(kPrevious.c_str(), &previous), 0);
    EXPECT_EQ(previous.st_mode & 07777, c.backupMode);
    EXPECT_EQ(ExtendedAttributes(kPrevious), attributes);
    EXPECT_TRUE(notices.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(Backups, PreviousCopyRightsTest, testing::ValuesIn(kPreviousCopyRightsCases), CaseName());

enum class CopyTrouble { PreviousCopyIsAFolder, FolderTakesNoNewFile, DiskFullForTheCopy };

struct PreviousCopyLostCase {
    const char* name;
    CopyTrouble trouble;
    const char* reason;
};

void PrintTo(const PreviousCopyLostCase& c, std::ostream* os)
{
    *os << c.name;
}

// The new record is what an update writes back: it replaces the backup all
// the same, and the log line says that the earlier one is gone, and why.
const PreviousCopyLostCase kPreviousCopyLostCases[] = {
    {"PreviousCopyCannotBeReplaced", CopyTrouble::PreviousCopyIsAFolder, "Is a directory"},
    {"FolderTakesNoNewFile", CopyTrouble::FolderTakesNoNewFile, "Permission denied"},
    {"DiskFullForTheCopy", CopyTrouble::DiskFullForTheCopy, "File too large"},
};

class PreviousCopyLostTest : public BackupTest, public testing::WithParamInterface<PreviousCopyLostCase> {};

TEST_P(PreviousCopyLostTest, StillLetsTheNewBackupInAndSaysWhy)
{
    const PreviousCopyLostCase& c = GetParam();
    ASSERT_EQ(SaveParamBackup(kController, Record(1), notices.Sink()), 1);
    switch (c.trouble) {
    case CopyTrouble::PreviousCopyIsAFolder:
        std::filesystem::create_directories(folder.File(kPrevious + "/blocker"));
        break;
    case CopyTrouble::FolderTakesNoNewFile:
        // The backup is the superuser's, and others may write it.
        chmod(kBackup.c_str(), 0666);
        chmod(folder.Path().c_str(), 0555);
        break;
    case CopyTrouble::DiskFullForTheCopy:
        // Room for the new record, not for the longer earlier backup.
        WriteWholeFile(kBackup, StringOf(Record(1)) + std::string(600, 'x'));
        break;
    }
    wxString lost;
    int result;
    {
        std::optional<AsUnprivilegedUser> ordinaryUser;
        if (c.trouble == CopyTrouble::FolderTakesNoNewFile) {
            ASSERT_TRUE(ordinaryUser.emplace().Ok());
        }
        std::optional<FileSizeLimit> fullDisk;
        if (c.trouble == CopyTrouble::DiskFullForTheCopy) {
            ASSERT_TRUE(fullDisk.emplace(500).Ok());
        }
        result = SaveParamBackup(kController, Record(2), notices.Sink(), &lost);
    }
    chmod(folder.Path().c_str(), 0700);

    EXPECT_EQ(result, 1);
    EXPECT_EQ(ReadWholeFile(folder.File(kBackup)), StringOf(Record(2)));
    EXPECT_EQ(lost.utf8_string(),
              "The earlier backup could not be kept as 1234#00000ABCDE_old.vkp: " + std::string(c.reason) + "\n");
    EXPECT_TRUE(notices.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(Troubles, PreviousCopyLostTest, testing::ValuesIn(kPreviousCopyLostCases), CaseName());

// A previous copy that a new file cannot replace, and the backup it is to
// receive, as an ordinary user keeps them: owner, group, permissions and
// access list of each.
struct InPlaceCase {
    const char* name;
    gid_t backupGroup;  // kUsersGroup or kGroupNotTheUsers
    mode_t backupMode;
    std::string backupList;  // an access list, where not empty
    uid_t previousOwner;     // kTheUser or kAnotherUser
    gid_t previousGroup;
    mode_t previousMode;
    std::string previousList;
    bool secondName;            // the previous copy has another hard link
    bool folderTakesNoNewFile;  // the folder lets the user write files, not make them
    const char* lost;           // the log's reason, after the name; "" where the copy goes in place
};

void PrintTo(const InPlaceCase& c, std::ostream* os)
{
    *os << c.name;
}

// Placeholders that the test turns into the ids of the ordinary user.
constexpr uid_t kTheUser = 0, kAnotherUser = 12345;
constexpr gid_t kUsersGroup = 0, kGroupNotTheUsers = 12347;

const std::string kColleagueReads =
    Bytes({{kOwner, 6}, {kUser, 4, kAnotherUser}, {kOwningGroup, 4}, {kMask, 4}, {kOthers, 0}});
const char kOpenToMore[] = "that file may be read or changed by more people than the backup";

// Written over in place, the previous copy would keep its own rights: it is
// only where they let no one do more than the backup's.
const InPlaceCase kInPlaceCases[] = {
    {"SecondNameReadableByAll", kUsersGroup, 0600, "", kTheUser, kUsersGroup, 0644, "", true, false,
     "(it has a second name)"},
    {"AnotherUsersFile", kUsersGroup, 0660, "", kAnotherUser, kUsersGroup, 0660, "", false, false,
     "(it is another user's file)"},
    {"BackupOfAGroupTheUserIsNotIn", kGroupNotTheUsers, 0640, "", kTheUser, kUsersGroup, 0640, "", false, false,
     "(a new file cannot take the backup's group, permissions or access list)"},
    {"AccessListOfItsOwn", kUsersGroup, 0640, "", kTheUser, kUsersGroup, 0640, kColleagueReads, false, true,
     "(its folder takes no new file)"},
    {"SecondNamePrivate", kUsersGroup, 0644, "", kTheUser, kUsersGroup, 0600, "", true, false, ""},
    {"GroupTheUserIsNotInGivenNoRights", kGroupNotTheUsers, 0640, "", kTheUser, kUsersGroup, 0600, "", false, false,
     ""},
    {"TheBackupsAccessList", kUsersGroup, 0640, kColleagueReads, kTheUser, kUsersGroup, 0640, kColleagueReads, false,
     true, ""},
};

class PreviousCopyInPlaceTest : public BackupTest, public testing::WithParamInterface<InPlaceCase> {};

TEST_P(PreviousCopyInPlaceTest, OnlyWherePreviousCopyIsOpenToNoOneMore)
{
    const InPlaceCase& c = GetParam();
    if (!AsUnprivilegedUser::Superuser())
        GTEST_SKIP() << "files of another user, or of a group the user is not in, need root to set up";
    const uid_t user = AsUnprivilegedUser::UserId();
    const gid_t usersGroup = AsUnprivilegedUser::GroupId();
    const auto give = [&](const std::string& file, uid_t owner, gid_t group, mode_t mode, const std::string& list) {
        ASSERT_EQ(chown(file.c_str(), owner == kTheUser ? user : owner, group == kUsersGroup ? usersGroup : group), 0);
        ASSERT_EQ(chmod(file.c_str(), mode), 0);
        if (!list.empty() && setxattr(file.c_str(), "system.posix_acl_access", list.data(), list.size(), 0) != 0) {
            if (errno == ENOTSUP)
                GTEST_SKIP() << "this file system keeps no access lists";
            FAIL() << std::strerror(errno);
        }
    };
    WriteWholeFile(kBackup, StringOf(Record(1)));
    give(kBackup, kTheUser, c.backupGroup, c.backupMode, c.backupList);
    WriteWholeFile(kPrevious, "an older backup");
    give(kPrevious, c.previousOwner, c.previousGroup, c.previousMode, c.previousList);
    if (HasFatalFailure() || IsSkipped())
        return;
    if (c.secondName) {
        ASSERT_EQ(link(kPrevious.c_str(), "second name.vkp"), 0);
    }
    chmod(folder.Path().c_str(), c.folderTakesNoNewFile ? 0755 : 0777);
    const std::map<std::string, std::string> attributes = ExtendedAttributes(kPrevious);
    struct stat before {};
    ASSERT_EQ(stat(kPrevious.c_str(), &before), 0);

    wxString lost;
    int result;
    {
        AsUnprivilegedUser ordinaryUser;
        ASSERT_TRUE(ordinaryUser.Ok());
        result = SaveParamBackup(kController, Record(2), notices.Sink(), &lost);
    }
    chmod(folder.Path().c_str(), 0700);

    EXPECT_EQ(result, 1);
    EXPECT_EQ(ReadWholeFile(folder.File(kBackup)), StringOf(Record(2)));
    const bool inPlace = std::string(c.lost).empty();
    EXPECT_EQ(ReadWholeFile(folder.File(kPrevious)), inPlace ? StringOf(Record(1)) : "an older backup");
    EXPECT_EQ(lost.utf8_string(), inPlace ? std::string()
                                          : "The earlier backup could not be kept as 1234#00000ABCDE_old.vkp: " +
                                                std::string(kOpenToMore) + " " + c.lost + "\n");
    struct stat after {};
    ASSERT_EQ(stat(kPrevious.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(ExtendedAttributes(kPrevious), attributes);
    EXPECT_TRUE(notices.shown.empty());
    EXPECT_EQ(FilesIn(folder.Path()).size(), c.secondName ? 3u : 2u);
}

INSTANTIATE_TEST_SUITE_P(PreviousCopies, PreviousCopyInPlaceTest, testing::ValuesIn(kInPlaceCases), CaseName());

// ---------------------------------------------------------------------------

TEST_F(BackupTest, ShortBackupFillsOnlyTheBytesItHolds)
{
    const EEConfig_tag source = Record(7);
    WriteWholeFile(folder.File(kBackup), StringOf(source).substr(0, 100));

    const EEConfig_tag before = Record(0x80);
    EEConfig_tag loaded = before;
    EXPECT_EQ(LoadParamBackup(kController, loaded, notices.Sink()), 0);
    EXPECT_EQ(StringOf(loaded).substr(0, 100), StringOf(source).substr(0, 100));
    EXPECT_EQ(StringOf(loaded).substr(100), StringOf(before).substr(100));
    EXPECT_TRUE(notices.shown.empty());
}

TEST_F(BackupTest, LongerFileLoadsItsFirst386Bytes)
{
    const EEConfig_tag source = Record(9);
    WriteWholeFile(folder.File(kBackup), StringOf(source) + "trailing bytes");

    EEConfig_tag loaded = Record(0x80);
    EXPECT_EQ(LoadParamBackup(kController, loaded, notices.Sink()), 1);
    EXPECT_EQ(StringOf(loaded), StringOf(source));
}

TEST_F(BackupTest, MissingBackupIsReportedAndLeavesTheRecordAlone)
{
    const EEConfig_tag before = Record(5);
    EEConfig_tag loaded = before;
    EXPECT_EQ(LoadParamBackup(kController, loaded, notices.Sink()), -1);
    EXPECT_EQ(StringOf(loaded), StringOf(before));
    ASSERT_EQ(notices.shown.size(), 1u);
    EXPECT_EQ(notices.shown[0].first, "Can't open for Read: 1234#00000ABCDE.vkp\n\nPath: " + CanonicalFolder() +
                                          "\nNo such file or directory.");
    EXPECT_EQ(notices.shown[0].second, "Selected file");
}

// A working folder that no longer exists cannot take files, whoever runs
// the test.
TEST_F(BackupTest, UnwritableFolderIsReported)
{
    const std::string gone = folder.File("gone");
    ASSERT_EQ(mkdir(gone.c_str(), 0700), 0);
    ASSERT_EQ(chdir(gone.c_str()), 0);
    ASSERT_EQ(rmdir(gone.c_str()), 0);

    const int result = SaveParamBackup(kController, Record(1), notices.Sink());
    ASSERT_EQ(chdir(folder.Path().c_str()), 0);

    EXPECT_EQ(result, -1);
    ASSERT_EQ(notices.shown.size(), 1u);
    EXPECT_EQ(notices.shown[0].first,
              "Can't open for Write 1234#00000ABCDE.vkp\n\nPath: the current folder\nNo such file or directory.");
    EXPECT_EQ(notices.shown[0].second, "Selected file");
}

// What an ordinary user meets: a folder that takes no new file, a backup that
// may not be read. The boxes name the folder and the system's reason.
TEST_F(BackupTest, RefusalsNameTheFolderAndTheReason)
{
    ASSERT_EQ(SaveParamBackup(kController, Record(1), notices.Sink()), 1);
    chmod(kBackup.c_str(), 0200);
    chmod(folder.Path().c_str(), 0555);
    int saved, loaded;
    {
        AsUnprivilegedUser asOrdinaryUser;
        ASSERT_TRUE(asOrdinaryUser.Ok());
        saved = SaveParamBackup(kController, Record(2), notices.Sink());
        EEConfig_tag record{};
        loaded = LoadParamBackup(kController, record, notices.Sink());
    }
    chmod(folder.Path().c_str(), 0700);

    EXPECT_EQ(saved, -1);
    EXPECT_EQ(loaded, -1);
    const std::string where = "\n\nPath: " + CanonicalFolder() + "\nPermission denied.";
    EXPECT_EQ(notices.shown, (std::vector<std::pair<std::string, std::string>>{
                                 {"Can't open for Write 1234#00000ABCDE.vkp" + where, "Selected file"},
                                 {"Can't open for Read: 1234#00000ABCDE.vkp" + where, "Selected file"}}));
}

TEST_F(BackupTest, WriteThatComesOutShortKeepsBothEarlierCopies)
{
    ASSERT_EQ(SaveParamBackup(kController, Record(1), notices.Sink()), 1);
    ASSERT_EQ(SaveParamBackup(kController, Record(2), notices.Sink()), 1);

    int result;
    {
        FileSizeLimit limit(100);
        ASSERT_TRUE(limit.Ok());
        result = SaveParamBackup(kController, Record(3), notices.Sink());
    }
    EXPECT_EQ(result, 0);
    EXPECT_EQ(notices.shown, (std::vector<std::pair<std::string, std::string>>{
                                 {"Can't write the whole record to 1234#00000ABCDE.vkp\n\nPath: " + CanonicalFolder() +
                                      "\nFile too large.",
                                  "Selected file"}}));
    EXPECT_EQ(ReadWholeFile(folder.File(kBackup)), StringOf(Record(2)));
    EXPECT_EQ(ReadWholeFile(folder.File(kPrevious)), StringOf(Record(1)));
    EXPECT_EQ(FilesIn(folder.Path()), (std::set<std::string>{kBackup, kPrevious}));

    // The backup that survived is still offered whole.
    EEConfig_tag loaded{};
    EXPECT_EQ(LoadParamBackup(kController, loaded, notices.Sink()), 1);
    EXPECT_EQ(StringOf(loaded), StringOf(Record(2)));
}

// The new record is whole but cannot take the backup's name: the box says so,
// and the earlier backup is still there under its name (and, as the save had
// got that far, as the previous copy too).
TEST_F(BackupTest, FailedRenameSaysSoAndKeepsTheEarlierBackupUnderItsName)
{
    ASSERT_EQ(SaveParamBackup(kController, Record(1), notices.Sink()), 1);
    int result;
    {
        RenameRefusal refused(kBackup, EIO);
        result = SaveParamBackup(kController, Record(2), notices.Sink());
    }
    EXPECT_EQ(result, -1);
    EXPECT_EQ(notices.shown, (std::vector<std::pair<std::string, std::string>>{
                                 {"Can't rename the new backup to 1234#00000ABCDE.vkp\n\nPath: " + CanonicalFolder() +
                                      "\nInput/output error.",
                                  "Selected file"}}));
    EXPECT_EQ(ReadWholeFile(folder.File(kBackup)), StringOf(Record(1)));
    EXPECT_EQ(ReadWholeFile(folder.File(kPrevious)), StringOf(Record(1)));
    EXPECT_EQ(FilesIn(folder.Path()), (std::set<std::string>{kBackup, kPrevious}));
}

// A backup that can only be written over (here: one that cannot be renamed
// over, as a file mounted on its own) is cut by a disk that fills up during
// the write: the box says so, and the earlier backup is in the previous copy.
TEST_F(BackupTest, BackupCutInPlaceSaysWhereTheEarlierOneIsKept)
{
    ASSERT_EQ(SaveParamBackup(kController, Record(1), notices.Sink()), 1);
    std::optional<FileSizeLimit> fullDisk;
    int result;
    {
        RenameRefusal refused(kBackup, EBUSY, [&] { fullDisk.emplace(100); });
        result = SaveParamBackup(kController, Record(2), notices.Sink());
    }
    fullDisk.reset();
    EXPECT_EQ(result, 0);
    EXPECT_EQ(notices.shown,
              (std::vector<std::pair<std::string, std::string>>{
                  {"Can't write the whole record to 1234#00000ABCDE.vkp\n\nPath: " + CanonicalFolder() +
                       "\nFile too large.\n\nIt was written over in place and no longer holds the earlier backup, "
                       "which is kept as 1234#00000ABCDE_old.vkp.",
                   "Selected file"}}));
    EXPECT_EQ(ReadWholeFile(folder.File(kPrevious)), StringOf(Record(1)));
}

// A backup that is a link into another folder is saved there, and a failure
// there names that folder.
TEST_F(BackupTest, BackupBehindALinkIsSavedWhereItLeads)
{
    std::filesystem::create_directory(folder.File("kept"));
    ASSERT_EQ(symlink(("kept/" + kBackup).c_str(), kBackup.c_str()), 0);
    ASSERT_EQ(SaveParamBackup(kController, Record(1), notices.Sink()), 1);
    EXPECT_EQ(ReadWholeFile(folder.File("kept/" + kBackup)), StringOf(Record(1)));

    int result;
    {
        FileSizeLimit limit(100);
        ASSERT_TRUE(limit.Ok());
        result = SaveParamBackup(kController, Record(2), notices.Sink());
    }
    EXPECT_EQ(result, 0);
    ASSERT_EQ(notices.shown.size(), 1u);
    EXPECT_EQ(notices.shown[0].first, "Can't write the whole record to 1234#00000ABCDE.vkp\n\nPath: " +
                                          CanonicalFolder() + "/kept\nFile too large.");
}

}  // namespace
