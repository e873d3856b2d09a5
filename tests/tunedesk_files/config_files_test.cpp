/*
 * Tests the configuration-file layer without the window: choosing the save format from a name,
 * saving and loading raw and Intel HEX files, the hook between open and read, and how short,
 * malformed, unreadable or unwritable files are reported. Each test works in a temporary working
 * folder and compares whole records as byte strings. A failed load must leave the passed record as
 * it was. A failed save must leave the old file unchanged and no extra file behind.
 */
#include "ConfigFiles.h"

#include "config_file_helpers.h"
#include "record_bytes.h"
#include "temp_folder.h"
#include "wait_bounds.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <future>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class ConfigFilesTest : public testing::Test {
protected:
    TempWorkingFolder folder;
    // saved is what gets written. windowRecord stands for the window's record before a load; its
    // different seed makes it differ from saved in every byte, so any change made by a failed load
    // shows.
    const EEConfig_tag saved = Filled(0x21);
    EEConfig_tag windowRecord = Filled(0x90);
};

TEST_F(ConfigFilesTest, FormatChosenByTheExactEnding)
{
    // Intel HEX is chosen only when the path ends in .hex, all lower case or all upper case.
    // a.Hex, a.hex/b and a.hex.vkp save raw, while .hex alone counts.
    struct { const char* path; ConfigFileFormat format; } cases[] = {
        {"a.hex", ConfigFileFormat::IntelHex},  {"/x/y/A.HEX", ConfigFileFormat::IntelHex},
        {"a.Hex", ConfigFileFormat::Raw},       {"a.vkp", ConfigFileFormat::Raw},
        {"hex", ConfigFileFormat::Raw},         {".hex", ConfigFileFormat::IntelHex},
        {"a.hex/b", ConfigFileFormat::Raw},     {"a.hex.vkp", ConfigFileFormat::Raw},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SaveFormatForName(c.path), c.format) << c.path;
}

TEST_F(ConfigFilesTest, SaveAndLoadBothFormats)
{
    // set.Hex saves raw, while the other hex names save Intel HEX. All four names exist as
    // separate files.
    for (const char* name : {"set.vkp", "set.hex", "set.HEX", "set.Hex"}) {
        const ConfigFileResult save = SaveConfigFile(folder.File(name), saved);
        ASSERT_TRUE(save.Ok()) << name << ": " << save.message;
        const std::string content = ReadWholeFile(folder.File(name));
        if (save.format == ConfigFileFormat::IntelHex) {
            // A hex file starts with a 16-byte data line at address 0 and ends with the
            // end-of-file record, whose 11 characters plus a newline make up the last 12.
            EXPECT_EQ(content.substr(0, 9), ":10000000") << name;
            EXPECT_EQ(content.substr(content.size() - 12), ":00000001FF\n") << name;
        } else {
            EXPECT_EQ(content, StringOf(saved)) << name;
        }

        EEConfig_tag loaded = windowRecord;
        const ConfigFileResult load = LoadConfigFile(folder.File(name), loaded);
        ASSERT_TRUE(load.Ok()) << name << ": " << load.message;
        EXPECT_EQ(load.format, save.format) << name;
        EXPECT_EQ(StringOf(loaded), StringOf(saved)) << name;
    }
    // The listing shows that each save created only its own file.
    EXPECT_EQ(FolderEntries(folder.Path()), (std::vector<std::string>{"set.HEX", "set.Hex", "set.hex", "set.vkp"}));
}

// Loading goes by the first byte, not by the name.
TEST_F(ConfigFilesTest, LoadDecidesByTheFirstByte)
{
    ASSERT_TRUE(SaveConfigFile(folder.File("text.hex"), saved).Ok());
    // A hex file renamed to .vkp still loads as Intel HEX.
    std::rename(folder.File("text.hex").c_str(), folder.File("text.vkp").c_str());
    EEConfig_tag loaded = windowRecord;
    ConfigFileResult load = LoadConfigFile(folder.File("text.vkp"), loaded);
    EXPECT_TRUE(load.Ok());
    EXPECT_EQ(load.format, ConfigFileFormat::IntelHex);
    EXPECT_EQ(StringOf(loaded), StringOf(saved));

    EEConfig_tag raw = Filled(0x33);
    // With its first byte set to 0xFA, the raw content still loads as raw even under a .hex name.
    reinterpret_cast<unsigned char*>(&raw)[0] = 0xFA;
    WriteWholeFile(folder.File("bytes.hex"), StringOf(raw));
    load = LoadConfigFile(folder.File("bytes.hex"), loaded);
    EXPECT_TRUE(load.Ok());
    EXPECT_EQ(load.format, ConfigFileFormat::Raw);
    EXPECT_EQ(StringOf(loaded), StringOf(raw));
}

TEST_F(ConfigFilesTest, HookRunsForRawFilesBetweenOpenAndRead)
{
    WriteWholeFile(folder.File("conf_in.vkp"), StringOf(saved));
    EEConfig_tag loaded = windowRecord;
    int calls = 0;
    // The hook may replace the file's content: the opened file is still read.
    const ConfigFileResult load = LoadConfigFile(folder.File("conf_in.vkp"), loaded, [&] {
        ++calls;
        // Inside the hook the record is still untouched, so the hook runs before anything is read
        // into it.
        EXPECT_EQ(StringOf(loaded), StringOf(windowRecord));
    });
    EXPECT_TRUE(load.Ok());
    EXPECT_EQ(calls, 1);

    ASSERT_TRUE(SaveConfigFile(folder.File("conf_in.hex"), saved).Ok());
    // A hex file does not call the hook, so calls stays at 1.
    LoadConfigFile(folder.File("conf_in.hex"), loaded, [&] { ++calls; });
    EXPECT_EQ(calls, 1);
}

TEST_F(ConfigFilesTest, RawFileLongerThanTheRecordGivesItsStart)
{
    // Only the first sizeof-record bytes count, and the trailing text is ignored.
    WriteWholeFile(folder.File("long.vkp"), StringOf(saved) + "more bytes");
    EEConfig_tag loaded = windowRecord;
    EXPECT_TRUE(LoadConfigFile(folder.File("long.vkp"), loaded).Ok());
    EXPECT_EQ(StringOf(loaded), StringOf(saved));
}

// A file that does not give the whole record leaves the window's record as it was.
TEST_F(ConfigFilesTest, PartialFilesLoadNothing)
{
    // The comma expression saves full.hex first, then reads its text back.
    const std::string hex = ReadWholeFile((SaveConfigFile(folder.File("full.hex"), saved), folder.File("full.hex")));
    // Cutting at the line that starts with :02018000 drops that line and everything after it,
    // including the end record.
    const std::string withoutLastRecord = hex.substr(0, hex.find(":02018000"));
    std::string badLine = hex;
    // Puts a non-hex character into the address field of the second line.
    badLine[hex.find('\n') + 5] = 'X';

    // Missing data gives Incomplete: a short raw file, an empty file, a cut hex file, one data
    // line at address 0x10 that leaves the start uncovered, or the end record alone. Bad
    // characters or a stray text line give Malformed. Offset 44 is the length of one 16-byte data
    // line with its newline, so the text line lands between the first and second lines.
    struct { const char* name; std::string content; ConfigFileStatus status; } cases[] = {
        {"short.vkp", StringOf(saved).substr(0, 100), ConfigFileStatus::Incomplete},
        {"empty.vkp", "", ConfigFileStatus::Incomplete},
        {"cut.hex", withoutLastRecord, ConfigFileStatus::Incomplete},
        {"offset.hex", ":10001000000102030405060708090A0B0C0D0E0F68\n:00000001FF\n", ConfigFileStatus::Incomplete},
        {"end.hex", ":00000001FF\n", ConfigFileStatus::Incomplete},
        {"bad.hex", badLine, ConfigFileStatus::Malformed},
        {"text.hex", hex.substr(0, 44) + "no record\n" + hex.substr(44), ConfigFileStatus::Malformed},
    };
    for (const auto& c : cases) {
        WriteWholeFile(folder.File(c.name), c.content);
        EEConfig_tag loaded = windowRecord;
        const ConfigFileResult load = LoadConfigFile(folder.File(c.name), loaded);
        EXPECT_EQ(load.status, c.status) << c.name;
        // Every failure message says that nothing was loaded, and the record stays as it was.
        EXPECT_NE(load.message.find("Nothing was loaded."), std::string::npos) << c.name << ": " << load.message;
        EXPECT_EQ(StringOf(loaded), StringOf(windowRecord)) << c.name;
    }
}

TEST_F(ConfigFilesTest, FilesThatCannotBeOpenedOrRead)
{
    EEConfig_tag loaded = windowRecord;
    ConfigFileResult load = LoadConfigFile(folder.File("missing.vkp"), loaded);
    EXPECT_EQ(load.status, ConfigFileStatus::CannotOpen);
    EXPECT_EQ(load.error, ENOENT);
    // The message gives the full path, then the folder and the name on lines of their own, then
    // the system's error text with a full stop.
    EXPECT_EQ(load.message, "Can't open " + folder.File("missing.vkp") + "\nPath: " + folder.Path() +
                                "\nName: missing.vkp\n\n" + std::strerror(ENOENT) + ".");

    // A folder under a .vkp name fails with EISDIR and leaves the record alone.
    mkdir(folder.File("folder.vkp").c_str(), 0755);
    load = LoadConfigFile(folder.File("folder.vkp"), loaded);
    EXPECT_FALSE(load.Ok());
    EXPECT_EQ(load.error, EISDIR);
    EXPECT_EQ(StringOf(loaded), StringOf(windowRecord));

    const ConfigFileResult save = SaveConfigFile(folder.File("no/such/folder/x.vkp"), saved);
    EXPECT_EQ(save.status, ConfigFileStatus::CannotOpen);
    EXPECT_EQ(save.error, ENOENT);
    EXPECT_EQ(save.message, CannotOpenMessage(folder.File("no/such/folder/x.vkp"), ENOENT));

    // A folder cannot be opened for writing; nothing is left behind.
    const ConfigFileResult overFolder = SaveConfigFile(folder.File("folder.vkp"), saved);
    EXPECT_EQ(overFolder.status, ConfigFileStatus::CannotOpen);
    EXPECT_EQ(overFolder.error, EISDIR);
    // Only the folder remains, so a failed save over a folder leaves no file beside it.
    EXPECT_EQ(FolderEntries(folder.Path()), (std::vector<std::string>{"folder.vkp"}));
}

TEST(ConfigStream, FullDeviceIsReported)
{
    for (ConfigFileFormat format : {ConfigFileFormat::Raw, ConfigFileFormat::IntelHex}) {
        // Every write to /dev/full fails with ENOSPC. A buffered stream may see the error only
        // when it is flushed, yet the result must be false in both formats with errno left at
        // ENOSPC.
        FILE* full = std::fopen("/dev/full", "wb");
        ASSERT_NE(full, nullptr);
        errno = 0;
        EXPECT_FALSE(WriteConfigStream(full, format, Filled(1)));
        EXPECT_EQ(errno, ENOSPC);
        std::fclose(full);
    }
}

// A disk that fills up during the save: the old file stays as it was and no
// half-written file remains.
TEST_F(ConfigFilesTest, FailedSaveKeepsTheOldFile)
{
    const std::string old = "the previous configuration";
    WriteWholeFile(folder.File("keep.vkp"), old);
    WriteWholeFile(folder.File("keep.hex"), old);

    struct rlimit previous;
    getrlimit(RLIMIT_FSIZE, &previous);
    // SIGXFSZ is ignored so that going over the size limit makes the write fail with an error
    // instead of ending the process.
    auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = previous;
    // A 100-byte limit is less than one raw record, so both saves fail partway through.
    small.rlim_cur = 100;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const ConfigFileResult raw = SaveConfigFile(folder.File("keep.vkp"), saved);
    const ConfigFileResult hex = SaveConfigFile(folder.File("keep.hex"), saved);
    // The limit and the handler are restored before any check that could end the test early.
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);

    for (const ConfigFileResult* result : {&raw, &hex}) {
        EXPECT_EQ(result->status, ConfigFileStatus::WriteFailed);
        EXPECT_NE(result->message.find("The file was not saved."), std::string::npos) << result->message;
    }
    EXPECT_EQ(ReadWholeFile(folder.File("keep.vkp")), old);
    EXPECT_EQ(ReadWholeFile(folder.File("keep.hex")), old);
    // No half-written or temporary file remains beside the old ones.
    EXPECT_EQ(FolderEntries(folder.Path()), (std::vector<std::string>{"keep.hex", "keep.vkp"}));
}

TEST_F(ConfigFilesTest, ReplacingKeepsThePermissions)
{
    WriteWholeFile(folder.File("mode.vkp"), "old");
    // The old file's mode, 0640, must carry over to the saved file.
    chmod(folder.File("mode.vkp").c_str(), 0640);
    ASSERT_TRUE(SaveConfigFile(folder.File("mode.vkp"), saved).Ok());
    struct stat info;
    ASSERT_EQ(stat(folder.File("mode.vkp").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    EXPECT_EQ(ReadWholeFile(folder.File("mode.vkp")), StringOf(saved));
}

// A pipe that gives nothing, with or without a writer at its other end,
// must not hold the window: the load ends at once, and the window's record
// stays as it was.
TEST_F(ConfigFilesTest, LoadOfAPipeThatGivesNothingEndsAtOnce)
{
    for (const bool withWriter : {false, true}) {
        SCOPED_TRACE(withWriter ? "a writer that writes nothing" : "no writer");
        const std::string pipePath = folder.File(withWriter ? "quiet.vkp" : "lonely.vkp");
        ASSERT_EQ(mkfifo(pipePath.c_str(), 0600), 0);
        int writer = -1;
        if (withWriter) {
            // A non-blocking open of a fifo for writing fails unless a reader is open. A temporary
            // reader is opened first and closed once the writer holds the pipe.
            const int keepOpen = open(pipePath.c_str(), O_RDONLY | O_NONBLOCK);
            writer = open(pipePath.c_str(), O_WRONLY | O_NONBLOCK);
            ASSERT_GE(writer, 0);
            close(keepOpen);
        }
        EEConfig_tag loaded = windowRecord;
        // The load runs on another thread so that the test can tell it is waiting.
        auto load = std::async(std::launch::async, [&] { return LoadConfigFile(pipePath, loaded); });
        if (load.wait_for(std::chrono::milliseconds(kMustHappenWithinMs)) != std::future_status::ready) {
            // Lets the waiting load go, open after open, so that the test ends.
            if (writer >= 0)
                close(writer);
            writer = -1;
            // Each writer that opens and closes lets a load blocked in open or read go on, to end
            // of file, until the load returns.
            do {
                const int other = open(pipePath.c_str(), O_WRONLY | O_NONBLOCK);
                if (other >= 0)
                    close(other);
            } while (load.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready);
            ADD_FAILURE() << "the load waited for the pipe";
        }
        if (writer >= 0)
            close(writer);
        // In both cases the load fails and the record is unchanged.
        EXPECT_FALSE(load.get().Ok());
        EXPECT_EQ(StringOf(loaded), StringOf(windowRecord));
    }
}

}  // namespace
