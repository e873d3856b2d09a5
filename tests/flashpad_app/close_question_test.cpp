// The close box and Abort during an update: from the start command's send
// until the last record goes out, a close that may be refused and Abort ask
// first, naming the incomplete firmware and the backup; answered No, nothing
// changes and the update goes on to its end. Before the start command, from
// the last record on, and for a close that cannot be refused, nothing is
// asked. A controller that an
// update left incomplete is told as such when a later update stops before
// its start command.
#include "case_name.h"
#include "app_fixture.h"
#include "drain_hold.h"
#include "update_moment.h"

#include "ComThread.h"
#include "IncompleteFirmwares.h"
#include "sim_firmware.h"

#include <wx/toplevel.h>

#include <filesystem>
#include <memory>

namespace {

using namespace std::chrono_literals;

// How the user stops the update: the close box, or Abort (Connect during a job).
enum class Stop { CloseBox, Abort };
enum class Close { AnsweredNo, AnsweredYes, Forced };

struct CloseCase {
    const char* name;
    Moment moment;
    Close close;
    bool asked;
    bool updateEndsWhole;  // else it ends short of it
    Stop stop = Stop::CloseBox;
};

void PrintTo(const CloseCase& c, std::ostream* os)
{
    *os << c.name;
}

const char* QuestionCaption(Stop stop)
{
    return stop == Stop::CloseBox ? "Close during the update" : "Abort the update";
}

class CloseQuestionTest : public FlashpadAppTest, public ::testing::WithParamInterface<CloseCase> {
protected:
    // Connects with the backup, starts the update with the restore and
    // returns at the moment.
    void StartUpdateAt(Moment moment)
    {
        StartController();
        OpenWindow();
        Tick(true);
        ConnectAndSettle();
        ASSERT_TRUE(frame->m_connected) << Log();
        frame->SetFilePath(WriteUpdateFile("4711#0000C0FFEE.vkf", FittingHeader(105000), PatternImage(6244)), false);
        frame->m_buttonUpdate->Enable();
        at = std::make_unique<UpdateMoment>(moment, *sim);
        boxes->Answer(wxID_YES);  // the restore
        Press(frame->m_buttonUpdate);
        ASSERT_TRUE(at->Reached());
    }

    std::vector<ShownDialog> Questions(Stop stop) const
    {
        std::vector<ShownDialog> questions;
        for (const ShownDialog& box : boxes->Shown()) {
            if (box.caption == QuestionCaption(stop))
                questions.push_back(box);
        }
        return questions;
    }

    std::unique_ptr<UpdateMoment> at;
};

TEST_P(CloseQuestionTest, AsksOnlyWhileTheImageIsAtRisk)
{
    const CloseCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(StartUpdateAt(c.moment));
    const std::string backup = (std::filesystem::current_path() / BackupName()).string();

    const wxString chosenFile = frame->m_textCtrlFileName->GetValue();
    if (c.close == Close::AnsweredNo)
        boxes->Answer(wxID_NO);
    if (c.stop == Stop::Abort)
        Press(frame->m_buttonConnect);  // reads "Abort"
    else
        frame->Close(c.close == Close::Forced);
    at->Release();

    const std::vector<ShownDialog> questions = Questions(c.stop);
    ASSERT_EQ(questions.size(), c.asked ? 1u : 0u);
    if (c.asked) {
        const ShownDialog& question = questions[0];
        EXPECT_TRUE(question.style & wxYES_NO);
        EXPECT_TRUE(question.style & wxNO_DEFAULT) << "a slip of the hand must not stop it";
        EXPECT_FALSE(question.hasParent);
        for (const std::string& part : {std::string("incomplete firmware"), "backup " + backup})
            EXPECT_TRUE(question.message.Contains(wxString::FromUTF8(part))) << part << " in: " << question.message;
    }

    if (c.close == Close::AnsweredNo) {
        // Nothing changed: the update goes on to its end, the window stays
        // with the file chosen.
        ASSERT_TRUE(Settle(300, 60000));
        EXPECT_NE(Log().find("Update was successful!"), std::string::npos) << Log();
        EXPECT_FALSE(frame->IsBeingDeleted());
        EXPECT_TRUE(frame->m_buttonConnect->IsEnabled());
        EXPECT_EQ(frame->m_textCtrlFileName->GetValue(), chosenFile);
        EXPECT_EQ(gAbortWorkerThread.load(), 0);
    } else if (c.stop == Stop::Abort) {
        ASSERT_TRUE(Settle(300, 60000));
        EXPECT_EQ(Log().find("Update was successful!") != std::string::npos, c.updateEndsWhole) << Log();
    } else {
        ASSERT_TRUE(PumpUntil([] { return wxTopLevelWindows.empty(); }, 60s));
        frame = nullptr;
    }
    EXPECT_EQ(sim->Firmware().Completed(), c.updateEndsWhole ? 1 : 0);
    EXPECT_EQ(sim->Snapshot().eepromWrites, c.updateEndsWhole ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Moments, CloseQuestionTest,
    testing::Values(CloseCase{"BeforeTheStart_CloseBox", Moment::BeforeTheStart, Close::AnsweredYes, false, false},
                    CloseCase{"AfterTheStart_AnsweredYes", Moment::AfterTheStart, Close::AnsweredYes, true, false},
                    CloseCase{"InTheImage_AnsweredNo", Moment::InTheImage, Close::AnsweredNo, true, true},
                    CloseCase{"InTheImage_AnsweredYes", Moment::InTheImage, Close::AnsweredYes, true, false},
                    CloseCase{"InTheImage_Forced", Moment::InTheImage, Close::Forced, false, false},
                    CloseCase{"WithTheLastRecord_CloseBox", Moment::WithTheLastRecord, Close::AnsweredYes, false,
                              true},
                    CloseCase{"BeforeTheStart_Abort", Moment::BeforeTheStart, Close::AnsweredYes, false, false,
                              Stop::Abort},
                    CloseCase{"InTheImage_AbortAnsweredNo", Moment::InTheImage, Close::AnsweredNo, true, true,
                              Stop::Abort},
                    CloseCase{"InTheImage_AbortAnsweredYes", Moment::InTheImage, Close::AnsweredYes, true, false,
                              Stop::Abort},
                    CloseCase{"WithTheLastRecord_Abort", Moment::WithTheLastRecord, Close::AnsweredYes, false, true,
                              Stop::Abort}),
    CaseName());

// An update stopped before its start command leaves the controller what it
// held: after an earlier update of this run left it incomplete, that is the
// incomplete firmware, until a later update ends whole.
TEST_F(FlashpadAppTest, AControllerLeftIncompleteIsToldSoUntilAWholeUpdate)
{
    StartConnected();
    const std::string file = WriteUpdateFile("4711#0000C0FFEE.vkf", FittingHeader(105000), PatternImage(6244));
    // Each update as File > Load offers it again after the one before.
    auto update = [&](bool abortBeforeTheStart, bool abortInTheImage) {
        frame->SetFilePath(file, false);
        frame->m_buttonUpdate->Enable();
        std::unique_ptr<DrainHold> drain;
        if (abortBeforeTheStart)
            drain = std::make_unique<DrainHold>([] { return true; });
        if (abortInTheImage)
            sim->Firmware().ScriptRecord(1, escsim::Answer({'n'}, 1500));
        Press(frame->m_buttonUpdate);
        if (drain) {
            ASSERT_TRUE(drain->WaitHeld(std::chrono::milliseconds(kMustHappenWithinMs)));
        }
        if (abortInTheImage) {
            ASSERT_TRUE(PumpUntil([&] { return sim->Firmware().Records().size() >= 2; }));
        }
        if (abortBeforeTheStart || abortInTheImage)
            Press(frame->m_buttonConnect);  // reads "Abort"
        if (drain)
            drain->Release();
        ASSERT_TRUE(Settle(300, 60000));
        // A boot loader whose transfer was cut waits a while for the next
        // record before it takes commands again.
        ASSERT_TRUE(PumpUntil([&] { return sim->Firmware().Ended() == sim->Firmware().Started(); }));
    };
    const std::string keeps = "the ESC keeps its firmware.";
    const std::string stillIncomplete =
        "Nothing of the new firmware was sent: the ESC still holds the incomplete firmware of an earlier update";

    ASSERT_NO_FATAL_FAILURE(update(false, true));
    ASSERT_NE(Log().find("The ESC now holds an incomplete firmware"), std::string::npos) << Log();
    ASSERT_NO_FATAL_FAILURE(update(true, false));
    EXPECT_NE(Log().find(stillIncomplete), std::string::npos) << Log();
    EXPECT_EQ(Log().find(keeps), std::string::npos) << Log();
    // A whole update ends it.
    ASSERT_NO_FATAL_FAILURE(update(false, false));
    ASSERT_NE(Log().find("Update was successful!"), std::string::npos) << Log();
    ASSERT_NO_FATAL_FAILURE(update(true, false));
    EXPECT_NE(Log().find(keeps), std::string::npos) << Log();
}

// Known by serial number and identifier, until a write to the same
// controller ends whole.
TEST(IncompleteFirmwaresTest, HeldUntilAWholeWriteToTheSameController)
{
    Boot_Header_tag left{};
    left.SN = 4711;
    left.ID = 0xC0FFEE;
    Boot_Header_tag otherSerial = left;
    otherSerial.SN = 4712;
    Boot_Header_tag otherIdentifier = left;
    otherIdentifier.ID = 0xC0FFEF;

    IncompleteFirmwares incomplete;
    incomplete.NoteWrite(left, false);
    EXPECT_TRUE(incomplete.Holds(left));
    EXPECT_FALSE(incomplete.Holds(otherSerial));
    EXPECT_FALSE(incomplete.Holds(otherIdentifier));
    incomplete.NoteWrite(otherSerial, true);
    EXPECT_TRUE(incomplete.Holds(left));
    incomplete.NoteWrite(left, true);
    EXPECT_FALSE(incomplete.Holds(left));
}

}  // namespace
