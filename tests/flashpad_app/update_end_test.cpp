// How a firmware write that began ends, as the log tells it: at each moment
// (before the start command, after it, in the image) and by each end (Abort,
// Quit answered No, a pulled adapter, a boot loader that falls silent or
// refuses a record), the log says what the controller holds now, what to do
// and where the parameters are; only a refusal blames the tool's age. Quit
// answered No stops nothing.
#include "case_name.h"
#include "app_fixture.h"
#include "update_moment.h"

#include "ComThread.h"
#include "sim_firmware.h"

#include <wx/toplevel.h>

#include <filesystem>
#include <memory>

namespace {

using namespace std::chrono_literals;

enum class End { Abort, QuitAnsweredNo, PulledAdapter, NoAnswer, Refusal };

const char* const kUntouched = "Nothing of the new firmware was sent: the ESC keeps its firmware.";
const char* const kIncomplete =
    "The ESC now holds an incomplete firmware and starts only its boot loader, which takes a new update.";
const char* const kStopped = "You stopped the update.";
const char* const kLineGone = "The serial adapter or its line went away: ";
const char* const kSilent = "The ESC stopped answering";
const char* const kRefused = "The ESC refused a record of the firmware.";
const char* const kConnectionError = "Connection Error!\n\n";
const char* const kUpdateFailed = "";
const char* const kWhatToDo =
    "To update it, connect with \"Save config(vkp)\" unticked, load the update file (File > Load) and press Update.";

struct UpdateEnd {
    const char* name;
    Moment moment;
    End end;
    bool restoreChosen;  // else no backup at all
    int result;
    const char* holds;  // nullptr: the update succeeds
    bool toolTooOld;
    const char* why;  // the sentence right after "Update failed!" (its start), or nullptr
    const char* box;  // the start of the box the result shows, or nullptr
};

void PrintTo(const UpdateEnd& c, std::ostream* os)
{
    *os << c.name;
}

class UpdateEndTest : public FlashpadAppTest, public ::testing::WithParamInterface<UpdateEnd> {
protected:
    // Connects (with the backup when the restore is chosen), then starts the
    // update and returns at the moment.
    void StartUpdate(const UpdateEnd& c)
    {
        StartController();
        OpenWindow();
        Tick(c.restoreChosen);
        ConnectAndSettle();
        ASSERT_TRUE(frame->m_connected) << Log();
        frame->SetFilePath(WriteUpdateFile("4711#0000C0FFEE.vkf", FittingHeader(105000), PatternImage(6244)), false);
        frame->m_buttonUpdate->Enable();
        at = std::make_unique<UpdateMoment>(c.moment, *sim);
        // In the image, the boot loader ends it at the second record itself.
        const bool ownEnd = c.end == End::Refusal || c.end == End::NoAnswer || c.end == End::PulledAdapter;
        if (c.moment == Moment::InTheImage && ownEnd)
            sim->Firmware().ScriptRecord(1, c.end == End::Refusal ? escsim::Answer({'e'}) : escsim::Silence());
        if (c.restoreChosen)
            boxes->Answer(wxID_YES);
        Press(frame->m_buttonUpdate);
        ASSERT_TRUE(at->Reached());
    }

    void EndTheUpdate(End end)
    {
        switch (end) {
        case End::Abort:
            Press(frame->m_buttonConnect);  // reads "Abort"
            break;
        case End::QuitAnsweredNo:
            boxes->Answer(wxID_NO);
            Press(frame->m_buttonQuit);
            break;
        case End::PulledAdapter:
            sim->Unplug();
            break;
        case End::NoAnswer:
        case End::Refusal:
            break;  // the boot loader does it
        }
        at->Release();
    }

    std::unique_ptr<UpdateMoment> at;
};

TEST_P(UpdateEndTest, TellsWhatTheControllerHoldsAndWhatToDo)
{
    const UpdateEnd& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(StartUpdate(c));
    EndTheUpdate(c.end);
    ASSERT_TRUE(Settle(300, 60000));

    EXPECT_EQ(frame->m_result.load(), c.result) << Log();
    const std::string log = Log();
    std::vector<wxString> told;
    for (const ShownDialog& box : boxes->Shown()) {
        if (!(box.style & wxYES_NO))
            told.push_back(box.message);
    }
    ASSERT_EQ(told.size(), c.box ? 1u : 0u) << (told.empty() ? wxString() : told[0]);
    if (c.box) {
        // The box says it whole: why, what the controller holds, what to do.
        EXPECT_TRUE(told[0].StartsWith(c.box)) << told[0];
        const size_t why = told[0].find(c.why);
        EXPECT_NE(why, wxString::npos) << told[0];
        EXPECT_GT(told[0].find(wxString(c.holds) + "\n\n" + kWhatToDo), why) << told[0];
    }
    if (!c.holds) {
        EXPECT_NE(log.find("Update was successful!"), std::string::npos) << log;
        EXPECT_EQ(sim->Firmware().Completed(), 1);
        if (c.restoreChosen) {
            EXPECT_EQ(sim->Snapshot().eepromWrites, 1);
        }
        return;
    }
    EXPECT_EQ(sim->Firmware().Completed(), 0);
    EXPECT_TRUE(HasBackground(frame->m_textCtrlProgress, 255, 63, 0));
    const std::string why = std::string("Update failed!\n") + c.why;
    EXPECT_NE(log.find(why), std::string::npos) << log;
    const std::string tail = std::string(c.toolTooOld ? "Tool to Old?\n" : "") + c.holds + "\n" + kWhatToDo + "\n";
    EXPECT_NE(log.find(tail), std::string::npos) << log;
    if (!c.toolTooOld) {
        EXPECT_EQ(log.find("Tool to Old?"), std::string::npos) << log;
    }
    const std::string backup = (std::filesystem::current_path() / BackupName()).string();
    EXPECT_EQ(log.find("Your parameters are in the backup " + backup) != std::string::npos, c.restoreChosen) << log;
    EXPECT_EQ(log.find("ticked replaces this backup") != std::string::npos, c.restoreChosen) << log;
    // The log, a few lines high, shows the text from its first line on, not
    // only its end.
    wxTextCtrl* const shown = frame->m_textCtrlProgress;
    EXPECT_LT(shown->GetScrollPos(wxVERTICAL) + shown->GetScrollThumb(wxVERTICAL), shown->GetScrollRange(wxVERTICAL))
        << "pos " << shown->GetScrollPos(wxVERTICAL) << " thumb " << shown->GetScrollThumb(wxVERTICAL) << " range "
        << shown->GetScrollRange(wxVERTICAL);
    // The version shown is still the one the controller had.
    EXPECT_NE(frame->m_textCtrlActualVersion->GetValue(), "1.05000");
    EXPECT_EQ(sim->Snapshot().eepromWrites, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, UpdateEndTest,
    testing::Values(
        UpdateEnd{"BeforeTheStart_Abort", Moment::BeforeTheStart, End::Abort, true, ComError, kUntouched, false,
                  kStopped, nullptr},
        UpdateEnd{"BeforeTheStart_QuitAnsweredNo", Moment::BeforeTheStart, End::QuitAnsweredNo, true, WriteMemoryOk,
                  nullptr, false, nullptr, nullptr},
        UpdateEnd{"AfterTheStart_Abort", Moment::AfterTheStart, End::Abort, false, ComError, kIncomplete, false,
                  kStopped, kUpdateFailed},
        UpdateEnd{"AfterTheStart_PulledAdapter", Moment::AfterTheStart, End::PulledAdapter, true, ComError,
                  kIncomplete, false, kLineGone, kUpdateFailed},
        UpdateEnd{"InTheImage_Abort", Moment::InTheImage, End::Abort, true, ComError, kIncomplete, false, kStopped,
                  kUpdateFailed},
        UpdateEnd{"InTheImage_QuitAnsweredNo", Moment::InTheImage, End::QuitAnsweredNo, true, WriteMemoryOk, nullptr,
                  false, nullptr, nullptr},
        UpdateEnd{"InTheImage_PulledAdapter", Moment::InTheImage, End::PulledAdapter, false, WriteMemoryRejected,
                  kIncomplete, false, kLineGone, kConnectionError},
        UpdateEnd{"InTheImage_NoAnswer", Moment::InTheImage, End::NoAnswer, true, WriteMemoryRejected, kIncomplete,
                  false, kSilent, kConnectionError},
        UpdateEnd{"InTheImage_Refusal", Moment::InTheImage, End::Refusal, true, WriteMemoryRejected, kIncomplete, true,
                  kRefused, kConnectionError}),
    CaseName());

}  // namespace
