// The local command files: "./read.ini" for a raw load of "conf_in.vkp",
// between opening and reading the file; "./write.ini" after "conf_out.vkp"
// was saved. The test scripts record every run in a log file.
#include "case_name.h"
#include "tunedesk_window_fixture.h"

#include "ConfigFiles.h"
#include "LocalCommands.h"

#include <cstdio>
#include <sys/stat.h>

namespace {

// Each test gets a setups folder inside the working folder and starts with the window showing a
// known record.
class LocalCommandTest : public WindowTest {
protected:
    LocalCommandTest()
    {
        mkdir(folder.File("setups").c_str(), 0755);
        ShowRecord(PlausibleRecord(0x72));
    }

    // Writes a command file into the working folder with mode 0755 or 0644. The read cases expect
    // the command to run in both modes.
    void WriteScript(const char* name, const std::string& body, bool executable)
    {
        WriteWholeFile(folder.File(name), body);
        chmod(folder.File(name).c_str(), executable ? 0755 : 0644);
    }

    // Writes the record in the given format to any path, so the content and the name can disagree,
    // as with Intel HEX under conf_in.vkp. A failed ASSERT here ends only this helper.
    void WriteConfig(const std::string& path, ConfigFileFormat format, const EEConfig_tag& record)
    {
        FILE* file = std::fopen(path.c_str(), "wb");
        ASSERT_NE(file, nullptr);
        ASSERT_TRUE(WriteConfigStream(file, format, record));
        std::fclose(file);
    }

    // Returns the contents of a log that the scripts append to. A command that never ran leaves
    // the log unwritten, and the tests expect that to read as empty.
    std::string Runs(const char* log) { return ReadWholeFile(folder.File(log)); }
};

// One load case: the file name under setups, the format of its content, the mode of the command
// files, and whether read.ini must run.
struct ReadCase {
    const char* name;
    const char* fileName;
    ConfigFileFormat format;
    bool executableScript;
    bool runs;
};
// Lets gtest print each case by its name alone.
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class ReadCommandTest : public LocalCommandTest, public ::testing::WithParamInterface<ReadCase> {};

// Only the exact lower-case name conf_in.vkp with raw content runs the command. A different case,
// a different extension, a longer name, the other name, and Intel HEX content under the right name
// do not run it.
const ReadCase kReadCases[] = {
    {"RawConfInFromAnotherFolder", "conf_in.vkp", ConfigFileFormat::Raw, false, true},
    {"ExecutableScript", "conf_in.vkp", ConfigFileFormat::Raw, true, true},
    {"IntelHexUnderTheName", "conf_in.vkp", ConfigFileFormat::IntelHex, false, false},
    {"OtherCase", "Conf_in.vkp", ConfigFileFormat::Raw, false, false},
    {"OtherExtensionCase", "conf_in.VKP", ConfigFileFormat::Raw, false, false},
    {"LongerName", "my_conf_in.vkp", ConfigFileFormat::Raw, false, false},
    {"OtherName", "conf_out.vkp", ConfigFileFormat::Raw, false, false},
};

TEST_P(ReadCommandTest, RunsOnlyForARawConfIn)
{
    const ReadCase& c = GetParam();
    // write.ini is present too, so a load that wrongly ran it would show in write.log.
    WriteScript("read.ini", "echo read >> read.log\n", c.executableScript);
    WriteScript("write.ini", "echo write >> write.log\n", c.executableScript);
    const std::string path = folder.File(std::string("setups/") + c.fileName);
    WriteConfig(path, c.format, OtherRecord());

    ChooseFileNext(path);
    Load();

    EXPECT_EQ(Runs("read.log"), c.runs ? "read\n" : "");
    EXPECT_EQ(Runs("write.log"), "");
    // The record loads in every case, whether or not the command ran.
    EXPECT_TRUE(SameRecord(window->m_config, OtherRecord()));
}

INSTANTIATE_TEST_SUITE_P(Names, ReadCommandTest, ::testing::ValuesIn(kReadCases),
                         CaseName());

// The script changes the file it is run for: what the window loads shows
// whether it ran after the file was opened and before it was read.
TEST_F(LocalCommandTest, ReadCommandRunsAfterTheOpenAndBeforeTheRead)
{
    const std::string path = folder.File("setups/conf_in.vkp");
    // other.vkp sits in the working folder, where the scripts' relative paths start.
    WriteWholeFile(folder.File("other.vkp"), StringOf(OtherRecord()));
    EEConfig_tag first = PlausibleRecord(0x74);

    struct {
        const char* script;
        EEConfig_tag loaded;
    } cases[] = {
        // Rewrites the opened file in place: the read sees the new bytes.
        {"cat other.vkp > setups/conf_in.vkp\n", OtherRecord()},
        // Puts a new file in its place: the opened one is still read.
        {"cp other.vkp new.vkp && mv new.vkp setups/conf_in.vkp\n", first},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        WriteScript("read.ini", c.script, false);
        // The file is reset to first on every round, because the first script overwrote it.
        WriteWholeFile(path, StringOf(first));
        ChooseFileNext(path);
        Load();
        EXPECT_TRUE(SameRecord(window->m_config, c.loaded));
    }
}

TEST_F(LocalCommandTest, ReadCommandDoesNotRunWhenTheFileCannotBeOpened)
{
    WriteScript("read.ini", "echo read >> read.log\n", true);
    const std::string path = folder.File("setups/conf_in.vkp");
    WriteWholeFile(path, StringOf(OtherRecord()));
    // The file is removed in the callback given with the choice, so Load finds nothing to open.
    ChooseFileNext(path, [&] { std::remove(path.c_str()); });
    Load();

    // One message box reports the failed open. The command did not run, because it runs only after
    // a successful open.
    EXPECT_EQ(MessageBoxes().size(), 1u);
    EXPECT_EQ(Runs("read.log"), "");
}

// A short file still ran the command (it came before the read) but loads
// nothing.
TEST_F(LocalCommandTest, ReadCommandOfAShortFileRunsAndLoadsNothing)
{
    WriteScript("read.ini", "echo read >> read.log\n", false);
    const std::string path = folder.File("setups/conf_in.vkp");
    // The first 100 bytes are less than a whole record.
    WriteWholeFile(path, StringOf(OtherRecord()).substr(0, 100));
    const EEConfig_tag before = window->m_config;
    ChooseFileNext(path);
    Load();

    // The command ran, yet the message box and the unchanged record show that nothing was taken
    // from the short file.
    EXPECT_EQ(Runs("read.log"), "read\n");
    EXPECT_EQ(MessageBoxes().size(), 1u);
    EXPECT_TRUE(SameRecord(window->m_config, before));
}

struct WriteCase {
    const char* name;
    const char* fileName;
    bool runs;
};
void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.name; }

class WriteCommandTest : public LocalCommandTest, public ::testing::WithParamInterface<WriteCase> {};

const WriteCase kWriteCases[] = {
    {"ConfOut", "conf_out.vkp", true},
    {"OtherCase", "Conf_out.vkp", false},
    {"IntelHexName", "conf_out.hex", false},
    {"OtherExtensionCase", "conf_out.VKP", false},
    {"OtherName", "conf_in.vkp", false},
};

// The script copies the saved file: it must find it complete, under its name.
TEST_P(WriteCommandTest, RunsOnlyForConfOutOnceTheFileIsComplete)
{
    const WriteCase& c = GetParam();
    const std::string path = folder.File(std::string("setups/") + c.fileName);
    // The script copies the saved file to seen, using the path quoted exactly as given.
    WriteScript("write.ini", "echo write >> write.log; cp '" + path + "' seen\n", false);
    WriteScript("read.ini", "echo read >> read.log\n", false);
    ChooseFileNext(path);
    Save();

    // No case shows an error, whether the command runs or not.
    EXPECT_TRUE(MessageBoxes().empty());
    EXPECT_EQ(Runs("write.log"), c.runs ? "write\n" : "");
    EXPECT_EQ(Runs("read.log"), "");
    if (c.runs) {
        // seen equals the saved record, so the file was complete and under its final name when the
        // script ran.
        EXPECT_EQ(ReadWholeFile(folder.File("seen")), StringOf(window->m_config));
    }
}

INSTANTIATE_TEST_SUITE_P(Names, WriteCommandTest, ::testing::ValuesIn(kWriteCases),
                         CaseName());

TEST_F(LocalCommandTest, WriteCommandDoesNotRunWhenNothingWasSaved)
{
    WriteScript("write.ini", "echo write >> write.log\n", true);
    const std::string sub = folder.File("gone");
    mkdir(sub.c_str(), 0755);
    // The folder is removed after the choice, so the save has nowhere to create the file and the
    // command must not run.
    ChooseFileNext(sub + "/conf_out.vkp", [&] { rmdir(sub.c_str()); });
    Save();

    EXPECT_EQ(MessageBoxes().size(), 1u);
    EXPECT_EQ(Runs("write.log"), "");
}

// An executable command file runs as the program its "#!" line names.
TEST_F(LocalCommandTest, ExecutableCommandFileRunsWithItsOwnInterpreter)
{
    // [[ and BASH_VERSION work only in bash, so the log line proves that the #! interpreter ran
    // the file.
    WriteScript("write.ini", "#!/bin/bash\nif [[ -n $BASH_VERSION ]]; then echo bash >> write.log; fi\n", true);
    ChooseFileNext(folder.File("conf_out.vkp"));
    Save();
    EXPECT_EQ(Runs("write.log"), "bash\n");
}

TEST_F(LocalCommandTest, AMissingCommandFileIsNoError)
{
    // No command file exists here, yet the save must succeed with no message and write the exact
    // record bytes.
    ChooseFileNext(folder.File("conf_out.vkp"));
    Save();
    EXPECT_TRUE(MessageBoxes().empty());
    EXPECT_EQ(ReadWholeFile(folder.File("conf_out.vkp")), StringOf(window->m_config));
}

} // namespace
