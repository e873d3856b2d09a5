// File > Save in the window: the controls go into the record first, the name
// picks the format, and a save that did not reach the disk whole is reported
// with the system's reason.
#include "case_name.h"
#include "tunedesk_window_fixture.h"
#include "user_actions.h"

#include "ConfigFiles.h"
#include "file_size_limit.h"
#include "unprivileged_user.h"

#include <wx/filedlg.h>
#include <wx/spinctrl.h>

#include <cstring>
#include <filesystem>
#include <cstdio>
#include <optional>
#include <sys/stat.h>

namespace {

class FileSaveTest : public WindowTest {
protected:
    FileSaveTest() { ShowRecord(PlausibleRecord(0x74)); }

    // What a save of the window's record in this format holds.
    std::string Expected(ConfigFileFormat format)
    {
        FILE* file = std::tmpfile();
        WriteConfigStream(file, format, window->m_config);
        std::rewind(file);
        std::string bytes;
        for (int c; (c = std::fgetc(file)) != EOF;)
            bytes += char(c);
        std::fclose(file);
        return bytes;
    }
};

struct SaveCase {
    const char* name;
    const char* fileName;
    ConfigFileFormat format;
};
void PrintTo(const SaveCase& c, std::ostream* os) { *os << c.name; }

class SaveFormatTest : public FileSaveTest, public ::testing::WithParamInterface<SaveCase> {};

// Only the last four characters ".hex" or ".HEX" select Intel HEX.
const SaveCase kSaveCases[] = {
    {"Vkp", "setup.vkp", ConfigFileFormat::Raw},
    {"Hex", "setup.hex", ConfigFileFormat::IntelHex},
    {"UpperHex", "SETUP.HEX", ConfigFileFormat::IntelHex},
    {"MixedCaseHexIsRaw", "setup.Hex", ConfigFileFormat::Raw},
    {"NoExtension", "setup", ConfigFileFormat::Raw},
};

TEST_P(SaveFormatTest, WritesTheRecordInTheFormatOfTheName)
{
    const std::string path = folder.File(GetParam().fileName);
    window->m_spinCtrlStZero->SetValue(1234);
    ChooseFileNext(path);
    Save();

    EXPECT_EQ(fileDialogs, 1);
    EXPECT_EQ(fileDialogTitle, "Testing save file dialog");
    EXPECT_EQ(fileDialogWildcard, "VKP files (*.vkp)|*.vkp| Hex files (*.hex)|*.hex| All files(*.*)|*.*");
    EXPECT_EQ(fileDialogStyle & (wxFD_SAVE | wxFD_OVERWRITE_PROMPT), wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    EXPECT_TRUE(MessageBoxes().empty());
    EXPECT_EQ(window->m_config.StickZero, 1234);
    EXPECT_EQ(ReadWholeFile(path), Expected(GetParam().format));
}

INSTANTIATE_TEST_SUITE_P(Names, SaveFormatTest, ::testing::ValuesIn(kSaveCases),
                         CaseName());

TEST_F(FileSaveTest, CancelWritesNoFileButTheRecordHoldsTheControls)
{
    window->m_spinCtrlStZero->SetValue(1234);
    CancelFileNext();
    Save();

    EXPECT_EQ(fileDialogs, 1);
    EXPECT_TRUE(MessageBoxes().empty());
    EXPECT_EQ(window->m_config.StickZero, 1234);
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

TEST_F(FileSaveTest, AFolderThatIsGoneIsNamedInTheMessage)
{
    const std::string sub = folder.File("sub");
    mkdir(sub.c_str(), 0755);
    const std::string path = sub + "/setup.vkp";
    ChooseFileNext(path, [&] { rmdir(sub.c_str()); });
    Save();

    const auto boxes = MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].message, wxString::FromUTF8("Can't open " + path + "\nPath: " + sub + "\nName: setup.vkp\n\n" +
                                                   std::strerror(ENOENT) + "."));
    EXPECT_EQ(boxes[0].caption, "Selected file");
    EXPECT_TRUE(boxes[0].hasParent);
}

// The folder would let the user replace the file, but the file is not the
// user's to write: the box says so, and the file keeps its content.
TEST_F(FileSaveTest, AFileTheUserMayNotWriteIsKeptAndTheBoxSaysWhy)
{
    const std::string shared = folder.File("shared");
    chmod(folder.Path().c_str(), 0755);
    mkdir(shared.c_str(), 0777);
    chmod(shared.c_str(), 0777);
    const std::string path = shared + "/setup.vkp";
    WriteWholeFile(path, "earlier");
    chmod(path.c_str(), 0444);

    std::optional<AsUnprivilegedUser> asOrdinaryUser;
    ChooseFileNext(path, [&] { asOrdinaryUser.emplace(); });
    Save();
    asOrdinaryUser.reset();

    const auto boxes = MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].message, wxString::FromUTF8("Can't open " + path + "\nPath: " + shared +
                                                   "\nName: setup.vkp\n\n" + std::strerror(EACCES) + "."));
    EXPECT_EQ(boxes[0].caption, "Selected file");
    EXPECT_EQ(ReadWholeFile(path), "earlier");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(shared), std::filesystem::directory_iterator()), 1);
}

// A file that is not the saving user's alone is written over in place, as an
// editor writes it: another owner's file that the user may write through a
// shared group keeps its owner, group and mode, and a file with a second name
// stays one file under both. The shared folder would let the user replace
// either.
TEST_F(FileSaveTest, AFileNotTheUsersAloneIsWrittenInPlace)
{
    struct Case {
        const char* what;
        uid_t owner;
        mode_t mode;
        bool secondLink;
    };
    std::vector<Case> cases = {{"a file with a second name", AsUnprivilegedUser::UserId(), 0640, true}};
    if (AsUnprivilegedUser::Superuser())
        cases.push_back({"another owner's group-writable file", 12345, 0660, false});
    const gid_t group = AsUnprivilegedUser::GroupId();
    const std::string shared = folder.File("shared");
    chmod(folder.Path().c_str(), 0755);
    mkdir(shared.c_str(), 0770);
    ASSERT_EQ(chown(shared.c_str(), static_cast<uid_t>(-1), group), 0);
    chmod(shared.c_str(), 02770);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = shared + "/setup.vkp";
        const std::string otherName = shared + "/other name.vkp";
        WriteWholeFile(path, "earlier");
        ASSERT_EQ(chown(path.c_str(), c.owner, group), 0);
        chmod(path.c_str(), c.mode);
        if (c.secondLink) {
            ASSERT_EQ(link(path.c_str(), otherName.c_str()), 0);
        }
        struct stat before {};
        ASSERT_EQ(stat(path.c_str(), &before), 0);

        std::optional<AsUnprivilegedUser> asOrdinaryUser;
        ChooseFileNext(path, [&] { asOrdinaryUser.emplace(); });
        Save();
        asOrdinaryUser.reset();

        EXPECT_TRUE(MessageBoxes().empty());
        struct stat after {};
        ASSERT_EQ(stat(path.c_str(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_uid, c.owner);
        EXPECT_EQ(after.st_gid, group);
        EXPECT_EQ(after.st_mode & 07777, c.mode);
        EXPECT_EQ(ReadWholeFile(path), Expected(ConfigFileFormat::Raw));
        if (c.secondLink) {
            EXPECT_TRUE(std::filesystem::equivalent(path, otherName));
        }
        std::filesystem::remove(path);
        std::filesystem::remove(otherName);
    }
}

TEST_F(FileSaveTest, AFullDeviceSaysWhy)
{
    ChooseFileNext("/dev/full");
    Save();

    const auto boxes = MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].message, wxString::FromUTF8(std::string("Can't write /dev/full: ") + std::strerror(ENOSPC) +
                                                   ".\nThe file was not saved."));
    EXPECT_EQ(boxes[0].caption, "Selected file");
    EXPECT_TRUE(boxes[0].style & wxICON_ERROR);
}

// A newer firmware's setup holds values that no item of their controls
// stands for: loaded and saved again without an edit, the file keeps them.
TEST_F(FileSaveTest, ValuesNoControlShowsSurviveLoadAndSave)
{
    EEConfig_tag newer = PlausibleRecord(0x72);
    newer.Timing = 7;
    newer.CutOffVoltageNr = 9;
    newer.InitialTorque = 6;
    newer.SigInType = 8;
    newer.LiCellCount = 2;
    newer.FuncModeID2 = 5;
    newer.BattType = 6;
    newer.DisableGovMode = 3;
    WriteWholeFile(folder.File("newer.vkp"), StringOf(newer));
    ChooseFileNext(folder.File("newer.vkp"));
    Load();
    ChooseFileNext(folder.File("again.vkp"));
    Save();

    const std::string bytes = ReadWholeFile(folder.File("again.vkp"));
    const auto saved = RecordFrom<EEConfig_tag>(std::vector<uint8_t>(bytes.begin(), bytes.end()));
    EXPECT_EQ(bytes.size(), sizeof saved);
    EXPECT_EQ(saved.Timing, 7);
    EXPECT_EQ(saved.CutOffVoltageNr, 9);
    EXPECT_EQ(saved.InitialTorque, 6);
    EXPECT_EQ(saved.SigInType, 8);
    EXPECT_EQ(saved.LiCellCount, 2);
    EXPECT_EQ(saved.FuncModeID2, 5);
    EXPECT_EQ(saved.BattType, 6);
    EXPECT_EQ(saved.DisableGovMode, 3);
}

// An Autotiming that the check box cannot show, loaded while the box is ticked
// from the record before: saved unedited, the file is the loaded one byte for
// byte; toggled by the user, the box's state is saved.
TEST_F(FileSaveTest, AnAutotimingTheBoxCannotShowIsSavedUntilTheUserTogglesIt)
{
    EEConfig_tag ticked = SampleRecord();
    ticked.Autotiming = 1;
    for (const uint8_t value : {uint8_t{2}, uint8_t{0xFF}}) {
        SCOPED_TRACE(int(value));
        ShowRecord(ticked);
        EEConfig_tag loaded = SampleRecord();  // a record the controls give back unchanged
        loaded.Autotiming = value;
        WriteWholeFile(folder.File("loaded.vkp"), StringOf(loaded));
        ChooseFileNext(folder.File("loaded.vkp"));
        Load();
        ASSERT_TRUE(window->m_checkBoxAutotiming->GetValue());

        ChooseFileNext(folder.File("unedited.vkp"));
        Save();
        EXPECT_EQ(ReadWholeFile(folder.File("unedited.vkp")), StringOf(loaded));

        Tick(window->m_checkBoxAutotiming, false);
        ChooseFileNext(folder.File("toggled.vkp"));
        Save();
        EEConfig_tag toggled = loaded;
        toggled.Autotiming = 0;
        EXPECT_EQ(ReadWholeFile(folder.File("toggled.vkp")), StringOf(toggled));
    }
    EXPECT_TRUE(MessageBoxes().empty());
}

// A disk that fills up during the save: the user hears of it. A file of the
// user's own keeps its earlier content; a file written in place (here: one
// with a second name) has lost it, which the box says.
TEST_F(FileSaveTest, AFullDiskIsReportedWithWhatBecameOfTheEarlierFile)
{
    struct Case {
        const char* name;
        bool secondName;
        const char* outcome;
        const char* content;
    };
    const Case cases[] = {
        {"setup.hex", false, "The file was not saved.", "earlier"},
        {"linked.vkp", true, "The file was not saved whole and no longer holds its earlier content.", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = folder.File(c.name);
        WriteWholeFile(path, "earlier");
        if (c.secondName) {
            ASSERT_EQ(link(path.c_str(), folder.File("other name").c_str()), 0);
        }
        ChooseFileNext(path);
        {
            FileSizeLimit limit(200);
            ASSERT_TRUE(limit.Ok());
            Save();
        }

        const auto boxes = MessageBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].caption, "Selected file");
        EXPECT_EQ(boxes[0].message,
                  wxString::FromUTF8("Can't write " + path + ": " + std::strerror(EFBIG) + ".\n" + c.outcome));
        EXPECT_TRUE(boxes[0].style & wxICON_ERROR);
        if (c.content) {
            EXPECT_EQ(ReadWholeFile(path), c.content);
        }
        answers.Clear();
    }
}

} // namespace
