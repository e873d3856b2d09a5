// Choosing the update file, its judgement against the controller, and the
// checks and questions of the Update button before anything is sent.
#include "case_name.h"
#include "app_fixture.h"

#include "ComThread.h"

#include <wx/filedlg.h>

#include <filesystem>

namespace {

class UpdateFileTest : public FlashpadAppTest {
protected:
    // The window as after a connect to the default simulated controller.
    void PretendConnected(uint32_t deviceVersion = 103300)
    {
        // Fills in the headers and flags a real connect would set, without any controller or
        // serial line. With m_deviceFwValid set, a file's version is compared against
        // deviceVersion.
        const escsim::State state = escsim::DefaultState();
        frame->m_bootHeader = state.hw;
        frame->m_deviceFwHeader = state.fw;
        frame->m_deviceFwHeader.Version = deviceVersion;
        frame->m_deviceFwValid = true;
        frame->m_connected = true;
    }

    // Returns the caption of each dialog shown, in the order they appeared. Tests compare the
    // whole sequence, so an extra or missing question fails.
    std::vector<wxString> Captions() const
    {
        std::vector<wxString> captions;
        for (const ShownDialog& shown : boxes->Shown())
            captions.push_back(shown.caption);
        return captions;
    }
};

struct Judgement {
    const char* name;
    uint32_t fileVersion;
    // The background expected in the update-version field: yellow for an equal version, green for
    // a newer one, red for an older one, as the cases below give.
    unsigned char r, g, b;
};

class FileJudgement : public UpdateFileTest, public testing::WithParamInterface<Judgement> {};

TEST_P(FileJudgement, ShowsTheVersionInItsColour)
{
    OpenWindow();
    PretendConnected(103300);
    const std::string path = WriteUpdateFile("4711#0000C0FFEE.vkf", FittingHeader(GetParam().fileVersion), "image");
    frame->SetFilePath(path, false);

    EXPECT_EQ(frame->m_textCtrlFileName->GetValue(), path);
    // The version is shown as major and five-digit minor: 103300 gives "1.03300", and 99999 gives
    // "0.99999".
    EXPECT_EQ(frame->m_textCtrlUpdateVersion->GetValue(), wxString::Format("%u.%5.5u", GetParam().fileVersion / 100000,
                                                                              GetParam().fileVersion % 100000));
    EXPECT_TRUE(HasBackground(frame->m_textCtrlUpdateVersion, GetParam().r, GetParam().g, GetParam().b));
    EXPECT_TRUE(frame->m_fileSelected);
    // Judging the file must leave the frame idle, with no command started.
    EXPECT_TRUE(frame->Idle());  // choosing a file starts nothing
}

INSTANTIATE_TEST_SUITE_P(Versions, FileJudgement,
                         testing::Values(Judgement{"Equal", 103300, 255, 255, 0}, Judgement{"Newer", 103301, 0, 255, 0},
                                         Judgement{"Older", 103299, 255, 0, 0},
                                         Judgement{"OlderMajor", 99999, 255, 0, 0}),
                         CaseName());

// A path runs far past a file name's 255 bytes: the file deep in folders is
// read and judged by its whole path, not by a cut one that names nothing.
TEST_F(UpdateFileTest, AFileDeepInFoldersIsJudgedByItsWholePath)
{
    OpenWindow();
    PretendConnected(103300);
    std::string deep;
    // Six folder levels of 60 letters plus a slash each make 366 characters before the file name.
    // Together with the test folder this pushes the whole path past the 400 checked below.
    for (int level = 0; level < 6; ++level)
        deep += std::string(60, static_cast<char>('a' + level)) + "/";
    std::filesystem::create_directories(folder->File(deep));
    const std::string path = WriteUpdateFile(deep + "4711#0000C0FFEE.vkf", FittingHeader(103301), "image");
    ASSERT_GT(path.size(), 400u);
    frame->SetFilePath(path, false);

    EXPECT_EQ(frame->m_textCtrlFileName->GetValue(), path);
    EXPECT_EQ(frame->m_textCtrlUpdateVersion->GetValue(), "1.03301");
    EXPECT_TRUE(HasBackground(frame->m_textCtrlUpdateVersion, 0, 255, 0));
}

// A file given on the command line is read before the controller is known;
// the connect that start-up begins judges it once the controller answered.
struct StartUpCase {
    const char* name;
    // A missing file is read from "missing.vkf" in the test folder and never written.
    const char* file;  // nullptr: a file that does not exist
    // Added to the header's ID so the file belongs to other hardware, which start-up shows as "Not
    // loaded".
    uint32_t idOffset;
    uint32_t fileVersion;
    const char* shown;
    unsigned char r, g, b;
};

class StartUpFile : public UpdateFileTest, public testing::WithParamInterface<StartUpCase> {};

TEST_P(StartUpFile, IsJudgedOnceTheControllerIsKnown)
{
    const StartUpCase& c = GetParam();
    StartController();
    OpenWindow();
    std::string path = folder->File("missing.vkf");
    if (c.file) {
        FW_Header_tag header = FittingHeader(c.fileVersion);
        header.ID += c.idOffset;
        path = WriteUpdateFile(c.file, header, "image");
    }
    // The second argument makes the call also begin the connect, so the file is judged only after
    // the simulated controller has answered.
    frame->SetFilePath(path, true);  // as start-up does with the first argument
    ASSERT_TRUE(Settle());

    // The connect begun by SetFilePath has finished, so the button reads "Reconnect" and Update is
    // enabled even for a file that was not loaded.
    EXPECT_EQ(frame->m_buttonConnect->GetLabel(), "Reconnect");
    EXPECT_EQ(frame->m_textCtrlFileName->GetValue(), path);
    EXPECT_EQ(frame->m_textCtrlUpdateVersion->GetValue(), c.shown);
    EXPECT_TRUE(HasBackground(frame->m_textCtrlUpdateVersion, c.r, c.g, c.b));
    EXPECT_EQ(frame->m_textCtrlActualVersion->GetValue(), "1.03300");
    EXPECT_TRUE(frame->m_buttonUpdate->IsEnabled());
    EXPECT_TRUE(boxes->Shown().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Files, StartUpFile,
    testing::Values(StartUpCase{"Newer", "4711#0000C0FFEE.vkf", 0, 105000, "1.05000", 0, 255, 0},
                    StartUpCase{"Equal", "4711#0000C0FFEE.vkf", 0, 103300, "1.03300", 255, 255, 0},
                    StartUpCase{"Older", "4711#0000C0FFEE.vkf", 0, 103200, "1.03200", 255, 0, 0},
                    StartUpCase{"OtherHardware", "other.vkf", 1, 105000, "Not loaded", 255, 0, 0},
                    StartUpCase{"Missing", nullptr, 0, 0, "Not loaded", 255, 0, 0}),
    CaseName());

TEST_F(UpdateFileTest, FileOfOtherHardwareOrMissingIsTakenButNotJudged)
{
    OpenWindow();
    PretendConnected();
    FW_Header_tag foreign = FittingHeader(105000);
    foreign.ID += 1;
    frame->SetFilePath(WriteUpdateFile("other.vkf", foreign, "image"), false);
    // Outside start-up, a file for other hardware shows dashes, yet its header is still kept in
    // m_fileFwHeader.
    EXPECT_EQ(frame->m_textCtrlUpdateVersion->GetValue(), "----------");
    EXPECT_EQ(frame->m_fileFwHeader.ID, foreign.ID);

    const std::string missing = folder->File("missing.vkf");
    frame->SetFilePath(missing, false);
    EXPECT_EQ(frame->m_textCtrlFileName->GetValue(), missing);
    // A file that cannot be opened leaves m_fileFwHeader untouched but is still taken as the
    // selected file, with no dialog shown.
    EXPECT_EQ(frame->m_fileFwHeader.ID, foreign.ID);  // the last header read stays
    EXPECT_TRUE(frame->m_fileSelected);
    EXPECT_TRUE(boxes->Shown().empty());
}

TEST_F(UpdateFileTest, ShortFileReplacesOnlyTheBytesItHolds)
{
    OpenWindow();
    PretendConnected();
    frame->SetFilePath(WriteUpdateFile("full.vkf", FittingHeader(105000), "image"), false);
    const FW_Header_tag before = frame->m_fileFwHeader;
    // Eight bytes of 0x11 overwrite only ID and SN in the header read. Version keeps the value
    // from the full file read before.
    WriteWholeFile(folder->File("short.vkf"), std::string(8, '\x11'));
    frame->SetFilePath(folder->File("short.vkf"), false);
    EXPECT_EQ(frame->m_fileFwHeader.ID, 0x11111111u);
    EXPECT_EQ(frame->m_fileFwHeader.SN, 0x11111111u);
    EXPECT_EQ(frame->m_fileFwHeader.Version, before.Version);
}

TEST_F(UpdateFileTest, DialogListsOnlyTheControllersFiles)
{
    OpenWindow();
    struct NameCase {
        uint32_t sn;
        uint32_t id;
        const char* wildcard;
    };
    // The wildcard shows the serial as signed decimal and the ID as ten hex digits. So 0x80000000
    // appears as -2147483648 and 0xFFFFFFFF as 00FFFFFFFF.
    for (const NameCase& c : {NameCase{1234, 0xABCDE, "Specific file (Serial#Id.vkf)|*1234#00000ABCDE.vkf"},
                              NameCase{0x80000000u, 0xFFFFFFFFu, "Specific file (Serial#Id.vkf)|*-2147483648#00FFFFFFFF.vkf"}}) {
        frame->m_bootHeader.SN = c.sn;
        frame->m_bootHeader.ID = c.id;
        wxString wildcard, message;
        // Every dialog is cancelled; only the file dialog's wildcard and message are recorded.
        boxes->onDialog = [&](wxDialog* dialog) {
            if (auto* files = dynamic_cast<wxFileDialog*>(dialog)) {
                wildcard = files->GetWildcard();
                message = files->GetMessage();
            }
            return wxID_CANCEL;
        };
        const wxString before = frame->m_textCtrlFileName->GetValue();
        wxCommandEvent load(wxEVT_MENU, frame->m_menuItemLoad->GetId());
        frame->GetEventHandler()->ProcessEvent(load);
        EXPECT_EQ(wildcard, c.wildcard);
        EXPECT_EQ(message, "Open Velkor-Firmware-Update-File");
        EXPECT_EQ(frame->m_textCtrlFileName->GetValue(), before);  // cancelled: nothing taken
        EXPECT_FALSE(frame->m_fileSelected);
    }
}

TEST_F(UpdateFileTest, ConnectForgetsTheChosenFile)
{
    // Pressing Connect clears the chosen file and disables Update even though this connect fails
    // at once.
    OpenWindow();  // no "comm.cfg": the connect fails at once
    frame->SetFilePath(WriteUpdateFile("a.vkf", FittingHeader(105000), "image"), false);
    Press(frame->m_buttonConnect);
    EXPECT_EQ(frame->m_textCtrlFileName->GetValue(), "No Update File!");
    EXPECT_FALSE(frame->m_fileSelected);
    EXPECT_FALSE(frame->m_buttonUpdate->IsEnabled());
    EXPECT_EQ(gBaud.load(), 9600);
    ASSERT_TRUE(Settle());
}

TEST_F(UpdateFileTest, UpdateRefusesAFileForAnotherController)
{
    OpenWindow();
    PretendConnected();
    FW_Header_tag otherSerial = FittingHeader(105000);
    otherSerial.SN += 1;
    frame->SetFilePath(WriteUpdateFile("x.vkf", otherSerial, "image"), false);
    // The version is judged by the ID alone, so a file whose serial differs still shows its
    // version. The serial mismatch is caught only when Update is pressed.
    EXPECT_EQ(frame->m_textCtrlUpdateVersion->GetValue(), "1.05000");  // judged by identifier only

    Press(frame->m_buttonUpdate);
    ASSERT_EQ(boxes->Shown().size(), 1u);
    EXPECT_EQ(boxes->Shown()[0].message,
              "The selected firmware does not fit to the connected hardware!\nUpdate will not be proceeded\nPlease check "
              "your file!");
    EXPECT_EQ(boxes->Shown()[0].caption, "Attention!");
    EXPECT_TRUE(boxes->Shown()[0].style & wxICON_WARNING);
    // The warning box has no parent, unlike the "Selected file" box about a missing backup.
    EXPECT_FALSE(boxes->Shown()[0].hasParent);
    EXPECT_TRUE(frame->Idle());
}

TEST_F(UpdateFileTest, DowngradeAnsweredNoStartsNothing)
{
    OpenWindow();
    PretendConnected(103300);
    frame->SetFilePath(WriteUpdateFile("old.vkf", FittingHeader(103200), "image"), false);
    // The answer is queued before the press, so the downgrade question gets No and nothing starts.
    boxes->Answer(wxID_NO);
    Press(frame->m_buttonUpdate);
    ASSERT_EQ(boxes->Shown().size(), 1u);
    EXPECT_EQ(boxes->Shown()[0].message, "Do you really want to downgrade your actual firmware?");
    EXPECT_EQ(boxes->Shown()[0].caption, "Attention!");
    EXPECT_TRUE(boxes->Shown()[0].style & wxYES_NO);
    EXPECT_TRUE(frame->Idle());
}

// Which questions Update asks before the write starts (the write itself fails
// here: there is no "comm.cfg").
struct QuestionCase {
    const char* name;
    uint32_t fileVersion;
    bool deviceFirmwareValid;
    bool ticked;
    // Any other value is written into the first byte of a record of sizeof(EEConfig_tag) bytes,
    // each of the other bytes being 0x05. As the cases show, 0xFA leads to the restore question
    // and 0xFB to no question.
    int backupFirstByte;  // -1: no backup file
    std::vector<const char*> captions;
    bool restore;
};

class UpdateQuestions : public UpdateFileTest, public testing::WithParamInterface<QuestionCase> {};

TEST_P(UpdateQuestions, BeforeTheWrite)
{
    const QuestionCase& c = GetParam();
    OpenWindow();
    PretendConnected(103300);
    frame->m_deviceFwValid = c.deviceFirmwareValid;
    Tick(c.ticked);
    if (c.backupFirstByte >= 0) {
        std::string record(sizeof(EEConfig_tag), '\x05');
        record[0] = static_cast<char>(c.backupFirstByte);
        WriteWholeFile(folder->File("4711#0000C0FFEE.vkp"), record);
    }
    frame->SetFilePath(WriteUpdateFile("u.vkf", FittingHeader(c.fileVersion), "image"), false);
    // Set beforehand so the test can see whether Update clears it when no restore is chosen.
    frame->m_restoreParams = true;  // left over from an earlier update

    Press(frame->m_buttonUpdate);
    EXPECT_EQ(frame->m_restoreParams, c.restore);
    std::vector<wxString> expected(c.captions.begin(), c.captions.end());
    EXPECT_EQ(Captions(), expected);
    for (const ShownDialog& shown : boxes->Shown()) {
        // Of these questions, only the "Selected file" box is shown with the frame as parent.
        EXPECT_EQ(shown.hasParent, shown.caption == "Selected file") << shown.caption;
        if (shown.caption == "Selected file") {
            // The missing backup is named by the controller's serial and ID, with the canonical
            // folder path.
            EXPECT_EQ(shown.message, "Can't open for Read: 4711#0000C0FFEE.vkp\n\nPath: " +
                                         std::filesystem::canonical(folder->Path()).string() +
                                         "\nNo such file or directory.");
        }
    }
    // The write has started once the questions are past; Settle then waits for it to fail without
    // "comm.cfg".
    EXPECT_EQ(frame->m_buttonConnect->GetLabel(), "Abort");
    EXPECT_FALSE(frame->m_buttonUpdate->IsEnabled());
    ASSERT_TRUE(Settle());
}

// Restoring is asked only when the box is ticked, a backup exists and passes its check, and the
// update is no downgrade. A downgrade counts only while the controller's firmware is marked valid,
// as the last case shows.
INSTANTIATE_TEST_SUITE_P(
    Cases, UpdateQuestions,
    testing::Values(
        QuestionCase{"RestoreOffered", 105000, true, true, 0xFA, {"Restoring parameters"}, true},
        QuestionCase{"NoBackup", 105000, true, true, -1, {"Selected file"}, false},
        QuestionCase{"BackupNotValid", 105000, true, true, 0xFB, {}, false},
        QuestionCase{"BoxUnticked", 105000, true, false, 0xFA, {}, false},
        QuestionCase{"SameVersionIsNoDowngrade", 103300, true, true, 0xFA, {"Restoring parameters"}, true},
        QuestionCase{"DowngradeNeverRestores", 103200, true, true, 0xFA, {"Attention!"}, false},
        QuestionCase{"OlderThanAnInvalidFirmwareIsNoDowngrade", 103200, false, true, 0xFA, {"Restoring parameters"}, true}),
    CaseName());

TEST_F(UpdateFileTest, UpdateWaitsForNoRunningCommand)
{
    escsim::State state = escsim::DefaultState();
    // A negative power-on delay keeps the connect waiting, so the connect command stays running
    // while Update is pressed.
    state.settings.powerOnDelayMs = -1;  // the connect keeps waiting
    StartController(state);
    OpenWindow();
    PretendConnected();
    Press(frame->m_buttonConnect);
    // Waits until the connect command, which sets m_cmd to 1, is running.
    ASSERT_TRUE(PumpUntil([&] { return frame->m_cmd == 1; }));
    frame->SetFilePath(WriteUpdateFile("u.vkf", FittingHeader(105000), "image"), false);

    Press(frame->m_buttonUpdate);
    // Update is ignored while a command runs: no question is asked and the command stays that of
    // the connect.
    EXPECT_EQ(frame->m_cmd.load(), 1);  // still the connect
    EXPECT_TRUE(boxes->Shown().empty());

    Press(frame->m_buttonConnect);  // abort
    ASSERT_TRUE(Settle());
    // Every byte the simulator received is a login try, proving that Update sent nothing of its
    // own.
    for (uint8_t byte : sim->ReceivedBytes())
        EXPECT_EQ(byte, escsim::kLogin);  // nothing but the login tries
}

}  // namespace

namespace {

class FileDialogChoice : public UpdateFileTest {};

TEST_F(FileDialogChoice, ConnectedWindowOffersUpdate)
{
    OpenWindow();
    PretendConnected();
    const std::string path = WriteUpdateFile("4711#0000C0FFEE.vkf", FittingHeader(105000), "image");
    // Picks the file through the Load menu's dialog rather than by calling SetFilePath directly.
    LoadThroughTheDialog(path);
    EXPECT_EQ(frame->m_textCtrlFileName->GetValue(), path);
    EXPECT_TRUE(frame->m_buttonUpdate->IsEnabled());
    EXPECT_TRUE(frame->m_textCtrlFileName->IsEnabled());
    // The file-name field stays enabled but read-only, so a path can be changed only through the
    // dialog.
    EXPECT_FALSE(frame->m_textCtrlFileName->IsEditable());
    EXPECT_EQ(frame->m_textCtrlUpdateVersion->GetValue(), "1.05000");
}

TEST_F(FileDialogChoice, UnconnectedWindowAndUnreadableFile)
{
    OpenWindow();
    frame->m_textCtrlProgress->ChangeValue("earlier text");
    const std::string path = folder->File("gone.vkf");
    LoadThroughTheDialog(path);

    ASSERT_EQ(boxes->Shown().size(), 1u);
    EXPECT_EQ(boxes->Shown()[0].message,
              wxString::Format("Can't open %s\nPath: %s\nName: %s", path, folder->Path(), "gone.vkf"));
    EXPECT_EQ(boxes->Shown()[0].caption, "Selected file");
    EXPECT_TRUE(boxes->Shown()[0].hasParent);
    EXPECT_EQ(frame->m_textCtrlFileName->GetValue(), path);  // taken all the same
    EXPECT_TRUE(frame->m_fileSelected);
    EXPECT_FALSE(frame->m_buttonUpdate->IsEnabled());
    // Loading through the dialog clears the progress log even when the file cannot be read and no
    // controller is connected.
    EXPECT_EQ(frame->m_textCtrlProgress->GetValue(), "");
}

}  // namespace
