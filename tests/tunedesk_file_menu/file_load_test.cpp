// File > Load in the window: a whole record fills the record and the controls
// and enables Write; anything less leaves the window as it was.
#include "case_name.h"
#include "tunedesk_window_fixture.h"

#include "ConfigFiles.h"
#include "ModePresets.h"
#include "unprivileged_user.h"

#include <wx/filedlg.h>

#include <cstdio>
#include <cstring>
#include <optional>
#include <sys/stat.h>

namespace {

// Shows PlausibleRecord(0x72) and keeps a copy of m_config, so a Load that takes nothing can be
// checked against what the window held before.
class FileLoadTest : public WindowTest {
protected:
    FileLoadTest()
    {
        // Creates the setups folder that every case puts its file in.
        mkdir(folder.File("setups").c_str(), 0755);
        ShowRecord(PlausibleRecord(0x72));
        before = window->m_config;
    }

    // Nothing of the file reached the record or the controls.
    void ExpectWindowUntouched()
    {
        EXPECT_TRUE(SameRecord(window->m_config, before));
        // Item 1 is the mode item the fixture's record leaves selected. Write is disabled until a
        // whole record is loaded.
        EXPECT_EQ(window->m_radioBoxModeSetting->GetSelection(), 1);
        EXPECT_FALSE(window->m_buttonWrite->IsEnabled());
        // Pages are disabled after construction (see CancelOnlyEnablesThePages), so this also
        // checks that Load enabled them.
        EXPECT_TRUE(PagesEnabled());
    }

    EEConfig_tag before;
};

// fileName is only the name the file is saved under; format decides how its bytes are written.
struct LoadCase {
    const char* name;
    const char* fileName;
    ConfigFileFormat format;
};
// Gives each parameterized case its readable name in test output.
void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }

class WholeRecordLoadTest : public FileLoadTest, public ::testing::WithParamInterface<LoadCase> {};

// The first byte decides the format, not the name.
const LoadCase kWholeRecordCases[] = {
    {"Raw", "setup.vkp", ConfigFileFormat::Raw},
    {"IntelHex", "setup.hex", ConfigFileFormat::IntelHex},
    {"IntelHexUnderAnyName", "setup.vkp", ConfigFileFormat::IntelHex},
    {"RawUnderAHexName", "setup.hex", ConfigFileFormat::Raw},
};

TEST_P(WholeRecordLoadTest, FillsTheRecordAndTheControlsAndEnablesWrite)
{
    const LoadCase& c = GetParam();
    const std::string path = folder.File(std::string("setups/") + c.fileName);
    FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    // ASSERT stops the case before Load if the file could not be written.
    ASSERT_TRUE(WriteConfigStream(file, c.format, OtherRecord()));
    // The file is closed before Load so that its bytes are flushed to disk for the window to read.
    std::fclose(file);

    ChooseFileNext(path);
    Load();

    // Exactly one open dialog, with this title and wildcard, and no message box for any whole
    // record.
    EXPECT_EQ(fileDialogs, 1);
    EXPECT_EQ(fileDialogTitle, "Open Velkor Config-File");
    EXPECT_EQ(fileDialogWildcard, "VKP files (*.vkp)|*.vkp| Hex files (*.hex)|*.hex| All files(*.*)|*.*");
    EXPECT_TRUE(fileDialogStyle & wxFD_OPEN);
    EXPECT_TRUE(MessageBoxes().empty());
    EXPECT_TRUE(SameRecord(window->m_config, OtherRecord()));
    // The mode selection must follow the loaded ProgrammedMode, not the fixture's item 1.
    EXPECT_EQ(window->m_radioBoxModeSetting->GetSelection(), ModeIndexOfCode(OtherRecord().ProgrammedMode));
    EXPECT_TRUE(window->m_buttonWrite->IsEnabled());
    EXPECT_TRUE(PagesEnabled());
}

INSTANTIATE_TEST_SUITE_P(Formats, WholeRecordLoadTest, ::testing::ValuesIn(kWholeRecordCases),
                         CaseName());

struct PartialCase {
    const char* name;
    // The exact file bytes, which may be empty.
    std::string content;
};
void PrintTo(const PartialCase& c, std::ostream* os) { *os << c.name; }

class PartialLoadTest : public FileLoadTest, public ::testing::WithParamInterface<PartialCase> {};

// Writes the record through WriteConfigStream into a temporary file, rewinds it and reads it back
// one byte at a time, giving the exact text a save in Intel HEX would hold.
std::string IntelHexOf(const EEConfig_tag& record)
{
    FILE* file = std::tmpfile();
    WriteConfigStream(file, ConfigFileFormat::IntelHex, record);
    std::rewind(file);
    std::string text;
    for (int c; (c = std::fgetc(file)) != EOF;)
        text += char(c);
    std::fclose(file);
    return text;
}

// Intel HEX without its first record (address 0) or without its last.
std::string IntelHexWithoutLine(const EEConfig_tag& record, size_t line)
{
    std::string text = IntelHexOf(record);
    size_t begin = 0;
    for (size_t i = 0; i < line; ++i)
        begin = text.find('\n', begin) + 1;
    return text.erase(begin, text.find('\n', begin) + 1 - begin);
}

const PartialCase kPartialCases[] = {
    {"ShortRaw", StringOf(OtherRecord()).substr(0, 100)},
    {"RawOneByteShort", StringOf(OtherRecord()).substr(0, sizeof(EEConfig_tag) - 1)},
    {"EmptyFile", ""},
    {"IntelHexWithoutAddressZero", IntelHexWithoutLine(OtherRecord(), 0)},
    {"IntelHexWithoutTheLastBytes", IntelHexWithoutLine(OtherRecord(), 24)},
};

TEST_P(PartialLoadTest, IsReportedAndLeavesTheWindowAsItWas)
{
    const std::string path = folder.File("setups/partial.vkp");
    // Every partial content is written under a .vkp name, so the content alone must be what gets
    // refused.
    WriteWholeFile(path, GetParam().content);

    ChooseFileNext(path);
    Load();

    const auto boxes = MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Selected file");
    // The box must name the full path and say that nothing was loaded; ExpectWindowUntouched then
    // shows no partial bytes reached the record.
    EXPECT_TRUE(boxes[0].message.Contains(wxString::FromUTF8(path)));
    EXPECT_TRUE(boxes[0].message.Contains("Nothing was loaded."));
    EXPECT_TRUE(boxes[0].hasParent);
    ExpectWindowUntouched();
}

INSTANTIATE_TEST_SUITE_P(Files, PartialLoadTest, ::testing::ValuesIn(kPartialCases),
                         CaseName());

TEST_F(FileLoadTest, CancelOnlyEnablesThePages)
{
    // Pages start disabled, so the Cancel path is what enables them; the record, the mode item and
    // Write stay as they were.
    ASSERT_FALSE(PagesEnabled());
    CancelFileNext();
    Load();

    EXPECT_EQ(fileDialogs, 1);
    EXPECT_TRUE(MessageBoxes().empty());
    ExpectWindowUntouched();
}

TEST_F(FileLoadTest, AFileThatCannotBeOpenedIsNamedInTheMessage)
{
    const std::string path = folder.File("setups/gone.vkp");
    WriteWholeFile(path, StringOf(OtherRecord()));
    // The file goes away between the choice and the load.
    ChooseFileNext(path, [&] { std::remove(path.c_str()); });
    Load();

    const auto boxes = MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    // The message gives the full path, the folder, the bare name and the system's reason for
    // ENOENT, ending in a full stop.
    EXPECT_EQ(boxes[0].message, wxString::FromUTF8("Can't open " + path + "\nPath: " + folder.File("setups") +
                                                   "\nName: gone.vkp\n\n" + std::strerror(ENOENT) + "."));
    EXPECT_EQ(boxes[0].caption, "Selected file");
    // Only OK is set among these bits; the box asks no yes/no question.
    EXPECT_EQ(boxes[0].style & (wxOK | wxYES_NO), wxOK);
    ExpectWindowUntouched();
}

TEST_F(FileLoadTest, AFileTheUserMayNotReadSaysWhy)
{
    // The folder is made 0755 so that the ordinary user can reach the file; mode 0 on the file
    // then makes the open itself fail with EACCES.
    chmod(folder.Path().c_str(), 0755);
    const std::string path = folder.File("setups/private.vkp");
    WriteWholeFile(path, StringOf(OtherRecord()));
    chmod(path.c_str(), 0);

    std::optional<AsUnprivilegedUser> asOrdinaryUser;
    // The ordinary user is taken on in the callback, so only the open inside Load runs without
    // privileges; reset ends it once Load has returned.
    ChooseFileNext(path, [&] { asOrdinaryUser.emplace(); });
    Load();
    asOrdinaryUser.reset();

    const auto boxes = MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].message, wxString::FromUTF8("Can't open " + path + "\nPath: " + folder.File("setups") +
                                                   "\nName: private.vkp\n\n" + std::strerror(EACCES) + "."));
    EXPECT_EQ(boxes[0].caption, "Selected file");
    ExpectWindowUntouched();
}

} // namespace
