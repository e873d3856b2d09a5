// The real flashpad program, started with an update file on its command line,
// on an X display of its own against a simulated controller that runs in the
// test process, and typed at as a user would (its window also closed by its
// close box and destroyed from outside).
#include "case_name.h"
#include "child_process.h"
#include "port_release_watch.h"
#include "private_display.h"
#include "record_bytes.h"
#include "sim_controller.h"
#include "sim_firmware.h"
#include "sim_update_file.h"
#include "stopwatch.h"
#include "tab_stop_text.h"
#include "temp_folder.h"
#include "toolkit_criticals.h"
#include "wait_bounds.h"
#include "x_clipboard.h"
#include "x_keyboard.h"
#include "x_window_close.h"
#include "x_window_destroy.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

namespace {

using namespace std::chrono_literals;

// How the window ends while a job runs: Ctrl+Q answered Yes, its close box
// answered Yes, or its X window destroyed by another X client (as `xdotool
// windowclose` does), which asks nothing and leaves the program only the news
// that the window is gone.
enum class Closing { ExitAnsweredYes, CloseBoxAnsweredYes, WindowDestroyed };

class FlashpadProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (display.Name().empty())
            GTEST_SKIP() << "Xvfb could not start: " << ReadWholeFile(folder.File("xvfb.err"));
        keyboard = std::make_unique<XKeyboard>(display.Name());
        if (!keyboard->Usable())
            GTEST_SKIP() << "no XTest extension on " << display.Name();

        // The controller stays silent until the test applies its power.
        state.settings.powerOnDelayMs = -1;
        sim = std::make_unique<escsim::SimController>(state);
        ASSERT_TRUE(sim->WriteSerialMap(folder.File("serial.map"), "COM7"));
        WriteWholeFile(folder.File("comm.cfg"), "COM7");

        image = escsim::FirmwareImage(state, escsim::NewerVersion(state), escsim::PatternImage(9000));
        const escsim::Bytes file = escsim::UpdateFile(image);
        updateFile = folder.File(escsim::UpdateFileName(state, ""));
        WriteWholeFile(updateFile, std::string(file.begin(), file.end()));
    }

    // Starts flashpad with the update file and waits for its window.
    std::unique_ptr<ChildProcess> StartFlashpad()
    {
        auto program = std::make_unique<ChildProcess>(
            std::vector<std::string>{FLASHPAD_BINARY, updateFile},
            std::vector<std::string>{"DISPLAY=" + display.Name(), "ESC_SERIAL_MAP=" + folder.File("serial.map")},
            folder.File("out.txt"), folder.File("err.txt"));
        if (!program->Started() || !WaitUntil([&] { return keyboard->FocusWindow("FW-Updater"); }, 30s))
            return nullptr;
        return program;
    }

    std::string ProgramOutput() const
    {
        return ReadWholeFile(folder.File("out.txt")) + ReadWholeFile(folder.File("err.txt"));
    }

    // Connects with "Save config(vkp)" ticked, which backs the parameters up,
    // and starts Update answering Yes to the restore of the saved parameters.
    void UpdateWithTheRestore()
    {
        ASSERT_NO_FATAL_FAILURE(ConnectWithTheBackup());
        ASSERT_NO_FATAL_FAILURE(UpdateChoosingTheRestore());
    }

    void ConnectWithTheBackup()
    {
        ASSERT_TRUE(sim->WaitForByte(escsim::kLogin, 1, 30000)) << "not waiting for the controller";

        // While it waits: tick "Save config(vkp)", two tabs from Connect (Update
        // is still off and takes no focus); then apply the power.
        keyboard->Press("Tab");
        keyboard->Press("Tab");
        keyboard->Press("space");
        std::this_thread::sleep_for(300ms);
        sim->PowerOn();

        // The backup shows the box was ticked; the success display before it
        // offered Update, which lies two tabs back from the check box.
        ASSERT_TRUE(WaitUntil([&] { return access(BackupPath().c_str(), F_OK) == 0; }, 30s))
            << "no backup: box not ticked?";
    }

    // Presses Update, the keyboard still at the check box, and answers Yes to
    // the restore of the saved parameters.
    void UpdateChoosingTheRestore()
    {
        std::this_thread::sleep_for(500ms);
        keyboard->Press("Tab", XKeyboard::kShift);
        keyboard->Press("Tab", XKeyboard::kShift);
        keyboard->Press("space");

        // Yes, the default button, restores the saved parameters after the firmware.
        ASSERT_TRUE(WaitUntil([&] { return keyboard->FocusWindow("Restoring parameters"); }, 10s))
            << "Update not reached";
        keyboard->Press("Return");
    }

    std::string BackupPath() const { return folder.File("4711#0000C0FFEE.vkp"); }

    // Slows the first records' answers, so that the keyboard acts while the
    // firmware goes out.
    void SlowTheFirstRecords()
    {
        for (int record = 0; record < 3; ++record)
            sim->Firmware().ScriptRecord(record, escsim::Answer({'n'}, 1200));
    }

    // Ctrl+Q, and its question "Exit" up. The keyboard goes back to the main
    // window first: a closed question box had it last.
    void AskToExit()
    {
        ASSERT_TRUE(keyboard->FocusWindow("FW-Updater"));
        keyboard->Press("q", XKeyboard::kControl);
        ASSERT_TRUE(WaitUntil([&] { return keyboard->FocusWindow("Exit"); }, 10s));
    }

    // Ctrl+Q answered Yes.
    void Exit()
    {
        ASSERT_NO_FATAL_FAILURE(AskToExit());
        keyboard->Press("Return");
    }

    // Ends the program's window as `closing` says; the close box while the
    // firmware goes out asks first. A window is destroyed at a moment when it
    // has nothing new to show: a window destroyed while it draws gets an X
    // error for the drawing, which the toolkit makes fatal. The window is
    // given the time to draw what it shows first.
    void Close(Closing closing)
    {
        if (closing == Closing::ExitAnsweredYes) {
            ASSERT_NO_FATAL_FAILURE(Exit());
            return;
        }
        if (closing == Closing::CloseBoxAnsweredYes) {
            ASSERT_TRUE(ClickCloseBox(display.Name(), "FW-Updater"));
            ASSERT_TRUE(WaitUntil([&] { return keyboard->FocusWindow("Close during the update"); }, 10s))
                << "the close asked nothing";
            keyboard->Press("y", XKeyboard::kAlt);  // No is the default
            return;
        }
        std::this_thread::sleep_for(300ms);
        ASSERT_TRUE(DestroyWindowTitled(display.Name(), "FW-Updater"));
    }

    TempWorkingFolder folder;
    PrivateDisplay display{folder};
    std::unique_ptr<XKeyboard> keyboard;
    escsim::State state = escsim::DefaultState();
    std::unique_ptr<escsim::SimController> sim;
    escsim::Bytes image;
    std::string updateFile;
};

TEST_F(FlashpadProgram, ConnectsAtOnceWithAnUpdateFile)
{
    auto program = StartFlashpad();
    ASSERT_TRUE(program) << ProgramOutput();
    // Login, rate change, hardware header, firmware header: no click needed.
    ASSERT_TRUE(sim->WaitForByte(escsim::kLogin, 1, 30000));
    sim->PowerOn();
    EXPECT_TRUE(sim->WaitForByte(escsim::kFwInfo, 1, 30000));
    EXPECT_EQ(sim->Snapshot().agreedBaud, 57600u);
}

TEST_F(FlashpadProgram, UpdatesTheFirmwareAndRestoresTheParameters)
{
    auto program = StartFlashpad();
    ASSERT_TRUE(program) << ProgramOutput();
    ASSERT_NO_FATAL_FAILURE(UpdateWithTheRestore());

    ASSERT_TRUE(WaitUntil([&] { return sim->Snapshot().eepromWrites == 1; }, 60s)) << ProgramOutput();
    std::this_thread::sleep_for(1s);

    // Ctrl+Q answered Yes ends the program.
    ASSERT_NO_FATAL_FAILURE(Exit());
    EXPECT_EQ(program->WaitForExit(20s), 0) << ProgramOutput();

    EXPECT_EQ(sim->Firmware().Image(0x1000), image);
    EXPECT_EQ(sim->Firmware().Completed(), 1);
    // The record backed up at the connect went back after the firmware.
    const std::string record = StringOf(state.eeprom);
    EXPECT_EQ(ReadWholeFile(BackupPath()), record);
    const escsim::State after = sim->Snapshot();
    EXPECT_EQ(after.eepromWrites, 1);
    EXPECT_EQ(std::string(after.lastWrite.begin(), after.lastWrite.end()), record);
}

// A controller whose rate proposal the program refuses stays at 9600 baud, on
// a line as slow as a serial line at that rate: a 2048-byte record takes over
// two seconds on the wire, longer than the wait for its answer, which counts
// from the moment the record has left.
TEST_F(FlashpadProgram, UpdatesAControllerThatKeeps9600Baud)
{
    sim->Update([](escsim::State& s) {
        s.settings.proposedBaud = 230400;  // above 115200: refused
        s.settings.lineBaud = 9600;
    });
    auto program = StartFlashpad();
    ASSERT_TRUE(program) << ProgramOutput();
    ASSERT_NO_FATAL_FAILURE(UpdateWithTheRestore());

    // The restore's record, or a firmware transfer that ended without its last record.
    ASSERT_TRUE(WaitUntil(
        [&] {
            return sim->Snapshot().eepromWrites == 1 ||
                   (sim->Firmware().Ended() > 0 && sim->Firmware().Completed() == 0);
        },
        90s))
        << ProgramOutput();
    ASSERT_EQ(sim->Firmware().Completed(), 1) << "the firmware write failed after "
                                               << sim->Firmware().Records().size() << " records";
    ASSERT_TRUE(WaitUntil([&] { return sim->Snapshot().eepromWrites == 1; }, 30s)) << ProgramOutput();
    std::this_thread::sleep_for(1s);
    ASSERT_NO_FATAL_FAILURE(Exit());
    EXPECT_EQ(program->WaitForExit(20s), 0) << ProgramOutput();

    EXPECT_EQ(sim->Snapshot().agreedBaud, 0u);
    EXPECT_EQ(sim->LineBaud(), 9600);
    EXPECT_GT(sim->Firmware().Records().size(), 2u);
    EXPECT_EQ(sim->Firmware().Image(0x1000), image);
    const escsim::State after = sim->Snapshot();
    EXPECT_EQ(after.eepromWrites, 1);
    EXPECT_EQ(std::string(after.lastWrite.begin(), after.lastWrite.end()), StringOf(state.eeprom));
}

// Ctrl+Q answered Yes while the controller still stores the restored
// parameters: the program ends once the record is whole, and not before.
TEST_F(FlashpadProgram, ExitDuringTheRestoreEndsRightAfterTheWholeRecord)
{
    sim->Update([](escsim::State& s) { s.settings.writeAckDelayMs = 10; });  // about 4 s for the record
    auto program = StartFlashpad();
    ASSERT_TRUE(program) << ProgramOutput();
    ASSERT_NO_FATAL_FAILURE(UpdateWithTheRestore());
    ASSERT_TRUE(WaitUntil([&] { return sim->Firmware().Completed() == 1; }, 60s)) << ProgramOutput();
    const size_t received = sim->ReceivedBytes().size();
    ASSERT_TRUE(sim->WaitReceived(received + 1 + 20, 30000)) << ProgramOutput();  // 'W' and 20 record bytes
    PortReleaseWatch portWatch(*program, sim->PortPath());

    ASSERT_NO_FATAL_FAILURE(Exit());
    std::chrono::steady_clock::time_point portReleasedAt;
    ASSERT_TRUE(portWatch.WaitForRelease(60s, portReleasedAt)) << "the port stayed open";
    ASSERT_EQ(program->WaitForExit(60s), 0) << ProgramOutput();
    const auto endedAt = std::chrono::steady_clock::now();

    const escsim::State after = sim->Snapshot();
    EXPECT_EQ(after.eepromWrites, 1);
    EXPECT_EQ(std::string(after.lastWrite.begin(), after.lastWrite.end()), StringOf(state.eeprom));
    const auto lastByteAt = sim->Received().back().time;
    EXPECT_LT(SecondsBetween(lastByteAt, portReleasedAt), 2.0) << "the job went on after the record";
    EXPECT_LT(SecondsBetween(portReleasedAt, endedAt), kToolkitPromptWithinSec) << "the program ended late";
    EXPECT_EQ(ProgramOutput().find("CRITICAL"), std::string::npos) << ProgramOutput();
}

// Ctrl+Q answered Yes once the firmware is written whole, while the program
// drains the line before it restores the parameters: the restore still runs
// to its end, the controller gets the whole saved record, and the program
// then ends.
TEST_F(FlashpadProgram, ExitBetweenTheFirmwareAndTheRestoreStillRestores)
{
    // Time for the question to come up while the firmware goes out.
    SlowTheFirstRecords();
    auto program = StartFlashpad();
    ASSERT_TRUE(program) << ProgramOutput();
    ASSERT_NO_FATAL_FAILURE(UpdateWithTheRestore());
    ASSERT_NO_FATAL_FAILURE(AskToExit());
    ASSERT_EQ(sim->Firmware().Completed(), 0) << "the firmware went out before the question came";

    // Once the firmware is whole, the line talks for 1.5 s, so that the
    // drain before the restore takes 2 s; Yes comes at its start.
    ASSERT_TRUE(WaitUntil([&] { return sim->Firmware().Completed() == 1; }, 60s)) << ProgramOutput();
    const auto firmwareWholeAt = std::chrono::steady_clock::now();
    const size_t receivedBeforeTheRestore = sim->ReceivedBytes().size();
    sim->Update([](escsim::State& s) { s.settings.talkEveryMs = 100; });
    keyboard->Press("Return");
    const auto answeredAt = std::chrono::steady_clock::now();
    std::this_thread::sleep_until(firmwareWholeAt + 1500ms);
    sim->Update([](escsim::State& s) { s.settings.talkEveryMs = 0; });

    ASSERT_EQ(program->WaitForExit(60s), 0) << ProgramOutput();
    const escsim::State after = sim->Snapshot();
    EXPECT_EQ(after.eepromWrites, 1);
    EXPECT_EQ(std::string(after.lastWrite.begin(), after.lastWrite.end()), StringOf(state.eeprom));
    const std::vector<escsim::ReceivedByte> received = sim->Received();
    ASSERT_GT(received.size(), receivedBeforeTheRestore);
    EXPECT_EQ(received[receivedBeforeTheRestore].value, escsim::kWriteEeprom);
    EXPECT_LT(answeredAt, received[receivedBeforeTheRestore].time) << "Yes came only after the restore had begun";
    EXPECT_EQ(ProgramOutput().find("CRITICAL"), std::string::npos) << ProgramOutput();
}

struct ClosingCase {
    const char* name;
    Closing closing;
};

void PrintTo(const ClosingCase& c, std::ostream* os)
{
    *os << c.name;
}

const ClosingCase kClosings[] = {
    {"ExitAnsweredYes", Closing::ExitAnsweredYes},
    {"CloseBoxAnsweredYes", Closing::CloseBoxAnsweredYes},
    {"WindowDestroyed", Closing::WindowDestroyed},
};

class FlashpadProgramClosing : public FlashpadProgram, public ::testing::WithParamInterface<ClosingCase> {
protected:
    std::string CriticalMessagesOfTheToolkit() const
    {
        return CriticalMessages(ProgramOutput(), GetParam().closing == Closing::WindowDestroyed);
    }
};

// The window closed while the firmware goes out: the write stops, and a box
// says that the controller now holds an incomplete firmware before the
// program ends.
TEST_P(FlashpadProgramClosing, DuringTheFirmwareWriteTellsItBeforeTheEnd)
{
    SlowTheFirstRecords();
    auto program = StartFlashpad();
    ASSERT_TRUE(program) << ProgramOutput();
    ASSERT_NO_FATAL_FAILURE(UpdateWithTheRestore());
    // The first record waits for its answer.
    ASSERT_TRUE(WaitUntil([&] { return !sim->Firmware().Records().empty(); }, 60s)) << ProgramOutput();

    ASSERT_NO_FATAL_FAILURE(Close(GetParam().closing));
    ASSERT_TRUE(WaitUntil([&] { return keyboard->FocusWindow("Firmware update incomplete"); }, 30s))
        << "no box; exit status (-1: still running) " << program->WaitForExit(0ms) << "\n" << ProgramOutput();
    EXPECT_EQ(program->WaitForExit(500ms), -1) << "the program ended before the box was answered";
    keyboard->Press("Return");
    ASSERT_EQ(program->WaitForExit(20s), 0) << ProgramOutput();
    EXPECT_EQ(sim->Firmware().Completed(), 0);
    EXPECT_EQ(sim->Snapshot().eepromWrites, 0);
    EXPECT_EQ(CriticalMessagesOfTheToolkit(), "");
}

INSTANTIATE_TEST_SUITE_P(Closings, FlashpadProgramClosing, ::testing::ValuesIn(kClosings), CaseName());

struct AnswerCase {
    const char* name;
    const char* key;
};

void PrintTo(const AnswerCase& c, std::ostream* os)
{
    *os << c.name;
}

class FlashpadProgramAsking : public FlashpadProgram, public ::testing::WithParamInterface<AnswerCase> {};

// Another X client destroys the window while Ctrl+Q's question waits for its
// answer: the question stays, and once it is answered, either way, the
// program ends as a close does.
TEST_P(FlashpadProgramAsking, WindowDestroyedWhileExitAsksEndsOnceAnswered)
{
    auto program = StartFlashpad();
    ASSERT_TRUE(program) << ProgramOutput();
    ASSERT_TRUE(sim->WaitForByte(escsim::kLogin, 1, 30000)) << "not waiting for the controller";
    ASSERT_NO_FATAL_FAILURE(AskToExit());

    ASSERT_NO_FATAL_FAILURE(Close(Closing::WindowDestroyed));
    EXPECT_EQ(program->WaitForExit(1s), -1) << "the program ended while it asked";
    ASSERT_TRUE(keyboard->FocusWindow("Exit"));
    keyboard->Press(GetParam().key);
    EXPECT_EQ(program->WaitForExit(20s), 0) << ProgramOutput();
    EXPECT_EQ(CriticalMessages(ProgramOutput(), true), "");
}

const AnswerCase kAnswers[] = {
    {"Yes", "Return"},
    {"No", "Escape"},
};

INSTANTIATE_TEST_SUITE_P(Answers, FlashpadProgramAsking, ::testing::ValuesIn(kAnswers), CaseName());

}  // namespace

// How an update ends, as the program tells it in its progress log and its
// boxes: the texts are read as a user would copy them.
namespace {

using namespace std::chrono_literals;

class FlashpadUpdateEnd : public FlashpadProgram {
protected:
    void SetUp() override
    {
        FlashpadProgram::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        clipboard = std::make_unique<XClipboard>(display.Name());
        ASSERT_TRUE(clipboard->Usable());
    }

    // The progress log: the window's only text of several lines.
    std::string ProgressLog()
    {
        return CopyAtTabStops(*keyboard, *clipboard, "FW-Updater",
                              [](const std::string& text) { return text.find('\n') != std::string::npos; })
            .value_or("(no progress log copied)");
    }

    std::string BoxText(const std::string& title)
    {
        return CopyAtTabStops(*keyboard, *clipboard, title, [](const std::string& text) { return !text.empty(); })
            .value_or("(no text copied from the box)");
    }

    // Until the job's end lets go of the port, after the job's last log line.
    bool WaitForTheJobsEnd(const ChildProcess& program)
    {
        return WaitUntil([&] { return !program.HasOpen(sim->PortPath()); }, 120s);
    }

    // Answers the box titled `box` with its default button and waits until
    // it has gone: until then it takes the keys meant for the window.
    bool AnswerBox(const std::string& box)
    {
        keyboard->Press("Return");
        return WaitUntil([&] { return !keyboard->FocusWindow(box); }, 10s);
    }

    // The box titled `caption` that tells a failed update, read and
    // answered, and then the progress log. The box comes after the log's
    // lines.
    void ReadTheFailure(const std::string& caption, std::string& box, std::string& log)
    {
        ASSERT_TRUE(WaitUntil([&] { return keyboard->FocusWindow(caption); }, 60s)) << "no box " << caption;
        box = BoxText(caption);
        ASSERT_TRUE(AnswerBox(caption));
        log = ProgressLog();
    }

    // The line that follows `before` in `text`; empty when there is none.
    static std::string LineAfter(const std::string& text, const std::string& before)
    {
        const size_t at = text.find(before);
        if (at == std::string::npos)
            return "";
        const size_t begin = at + before.size();
        return text.substr(begin, text.find('\n', begin) - begin);
    }

    std::unique_ptr<XClipboard> clipboard;
};

// The adapter pulled while the firmware goes out: the log and the box say why
// the update failed, what the controller holds and where the parameters are,
// blame not the tool, and the program goes on.
TEST_F(FlashpadUpdateEnd, APulledAdapterMidFirmwareIsTold)
{
    SlowTheFirstRecords();
    auto program = StartFlashpad();
    ASSERT_TRUE(program) << ProgramOutput();
    ASSERT_NO_FATAL_FAILURE(UpdateWithTheRestore());
    ASSERT_TRUE(WaitUntil([&] { return sim->Firmware().Records().size() >= 2; }, 60s)) << ProgramOutput();
    sim->Unplug();

    std::string box, log;
    ASSERT_NO_FATAL_FAILURE(ReadTheFailure("Error", box, log));
    const std::string why = LineAfter(log, "Update failed!\n");
    const std::string wentAway = "The serial adapter or its line went away: ";
    EXPECT_EQ(why.rfind(wentAway, 0), 0u) << log << "\nThe program's output:\n" << ProgramOutput();
    EXPECT_GT(why.size(), wentAway.size()) << "no reason: " << log;
    EXPECT_NE(log.find("\nThe ESC now holds an incomplete firmware", log.find(wentAway)), std::string::npos) << log;
    EXPECT_NE(log.find("Your parameters are in the backup " + BackupPath() + "."), std::string::npos) << log;
    EXPECT_EQ(log.find("Tool to Old?"), std::string::npos) << log;
    EXPECT_EQ(box.rfind("Connection Error!", 0), 0u) << box;
    EXPECT_NE(box.find(why), std::string::npos) << box;
    EXPECT_NE(box.find("The ESC now holds an incomplete firmware"), std::string::npos) << box;
    EXPECT_EQ(sim->Firmware().Completed(), 0);

    EXPECT_EQ(program->WaitForExit(0ms), -1) << "the program ended";
    ASSERT_NO_FATAL_FAILURE(Exit());
    EXPECT_EQ(program->WaitForExit(20s), 0) << ProgramOutput();
}

// The update file removed after it was chosen: Update says that it could not
// be read, sends nothing of the firmware, and the program goes on.
TEST_F(FlashpadUpdateEnd, AnUpdateFileGoneBeforeUpdateIsTold)
{
    auto program = StartFlashpad();
    ASSERT_TRUE(program) << ProgramOutput();
    ASSERT_NO_FATAL_FAILURE(ConnectWithTheBackup());
    ASSERT_EQ(std::remove(updateFile.c_str()), 0);
    ASSERT_NO_FATAL_FAILURE(UpdateChoosingTheRestore());

    std::string box, log;
    ASSERT_NO_FATAL_FAILURE(ReadTheFailure("Update failed", box, log));
    const std::string why = LineAfter(log, "Update failed!\n");
    EXPECT_EQ(why.rfind("The update file ", 0), 0u) << log;
    EXPECT_NE(why.find(updateFile), std::string::npos) << log;
    EXPECT_NE(why.find("could not be read"), std::string::npos) << log;
    const std::string keeps = "Nothing of the new firmware was sent: the ESC keeps its firmware.";
    EXPECT_NE(log.find(keeps), std::string::npos) << log;
    EXPECT_NE(box.find(why), std::string::npos) << box;
    EXPECT_NE(box.find(keeps), std::string::npos) << box;
    EXPECT_EQ(sim->Firmware().Started(), 0);
    EXPECT_TRUE(sim->Firmware().Records().empty());

    ASSERT_NO_FATAL_FAILURE(Exit());
    EXPECT_EQ(program->WaitForExit(20s), 0) << ProgramOutput();
}

// How the question of a close while the firmware goes out is brought up,
// and its No.
enum class Asking { QuitButton, CloseBox };

struct QuestionCase {
    const char* name;
    Asking asking;
    const char* caption;
    const char* noKey;
    unsigned noModifiers;
};

void PrintTo(const QuestionCase& c, std::ostream* os)
{
    *os << c.name;
}

class FlashpadUpdateEndAsking : public FlashpadUpdateEnd, public ::testing::WithParamInterface<QuestionCase> {};

// A close asked for while the firmware goes out and answered No changes
// nothing: the update ends whole, the parameters restored. Once it has
// ended, the close box asks nothing.
TEST_P(FlashpadUpdateEndAsking, NoMidFirmwareLeavesTheUpdateAlone)
{
    const QuestionCase& c = GetParam();
    SlowTheFirstRecords();
    auto program = StartFlashpad();
    ASSERT_TRUE(program) << ProgramOutput();
    ASSERT_NO_FATAL_FAILURE(UpdateWithTheRestore());
    ASSERT_TRUE(WaitUntil([&] { return !sim->Firmware().Records().empty(); }, 60s)) << ProgramOutput();

    if (c.asking == Asking::QuitButton) {
        // Update, pressed last, is off while the update runs: Tab goes from
        // the first control, Abort, to Quit.
        ASSERT_TRUE(keyboard->FocusWindow("FW-Updater"));
        keyboard->Press("Tab");
        keyboard->Press("Tab");
        keyboard->Press("space");
    } else {
        ASSERT_TRUE(ClickCloseBox(display.Name(), "FW-Updater"));
    }
    ASSERT_TRUE(WaitUntil([&] { return keyboard->FocusWindow(c.caption); }, 10s)) << "no question";
    ASSERT_EQ(sim->Firmware().Completed(), 0) << "the firmware went out before the question came";
    keyboard->Press(c.noKey, c.noModifiers);

    ASSERT_TRUE(WaitForTheJobsEnd(*program)) << ProgramOutput();
    EXPECT_EQ(sim->Firmware().Completed(), 1);
    EXPECT_EQ(sim->Firmware().Image(0x1000), image);
    const escsim::State after = sim->Snapshot();
    EXPECT_EQ(after.eepromWrites, 1);
    EXPECT_EQ(std::string(after.lastWrite.begin(), after.lastWrite.end()), StringOf(state.eeprom));
    const std::string log = ProgressLog();
    const std::string success = "Update was successful!";
    EXPECT_TRUE(log.size() >= success.size() && log.compare(log.size() - success.size(), success.size(), success) == 0)
        << log;

    ASSERT_TRUE(ClickCloseBox(display.Name(), "FW-Updater"));
    EXPECT_EQ(program->WaitForExit(20s), 0) << ProgramOutput();
}

const QuestionCase kQuestions[] = {
    {"QuitButton", Asking::QuitButton, "Exit", "n", XKeyboard::kAlt},
    {"CloseBox", Asking::CloseBox, "Close during the update", "Return", XKeyboard::kNone},  // No is the default
};

INSTANTIATE_TEST_SUITE_P(Questions, FlashpadUpdateEndAsking, ::testing::ValuesIn(kQuestions), CaseName());

// A close while the restore waits for the controller's answer to its write
// command, which never comes: before the program ends, a box tells what the
// controller holds, the new firmware's factory defaults.
TEST_F(FlashpadUpdateEnd, ACloseWhileTheRestoreWaitsTellsTheFactoryDefaults)
{
    sim->Update([](escsim::State& s) { s.settings.silentOn = {escsim::kWriteEeprom}; });
    SlowTheFirstRecords();
    auto program = StartFlashpad();
    ASSERT_TRUE(program) << ProgramOutput();
    ASSERT_NO_FATAL_FAILURE(UpdateWithTheRestore());

    // The question comes while the firmware goes out; Yes once the restore
    // has sent its command, while it waits for the answer.
    ASSERT_NO_FATAL_FAILURE(AskToExit());
    ASSERT_EQ(sim->Firmware().Completed(), 0) << "the firmware went out before the question came";
    ASSERT_TRUE(WaitUntil([&] { return sim->Firmware().Completed() == 1; }, 60s)) << ProgramOutput();
    ASSERT_TRUE(sim->WaitHandled(escsim::kWriteEeprom, 1, 60000)) << ProgramOutput();
    keyboard->Press("Return");

    ASSERT_TRUE(WaitUntil([&] { return keyboard->FocusWindow("Parameter write failed"); }, 30s)) << "no box";
    EXPECT_EQ(program->WaitForExit(500ms), -1) << "the program ended before the box was answered";
    const std::string text = BoxText("Parameter write failed");
    EXPECT_NE(text.find("most likely holds the new firmware's factory defaults"), std::string::npos) << text;
    EXPECT_EQ(text.find("unchanged"), std::string::npos) << text;
    keyboard->Press("Return");
    ASSERT_EQ(program->WaitForExit(20s), 0) << ProgramOutput();
    EXPECT_EQ(sim->Firmware().Completed(), 1);
    EXPECT_EQ(sim->Snapshot().eepromWrites, 0);
}

}  // namespace
