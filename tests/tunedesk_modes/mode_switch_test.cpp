// Choosing an operating mode in the window: the questions and notices in their
// order, the preset written into the window's record, and where the radio box
// ends up when a change is declined or refused.
#include "case_name.h"
#include "tunedesk_window_fixture.h"

#include "ModePresets.h"

#include <wx/msgdlg.h>

namespace {

// Whether a dialog asks yes or no or only informs. The test checks style flags and parent window
// by this kind.
enum class Kind { Question, Notice };

struct Expected {
    MessageText text;
    Kind kind;
    // Whether the preset fields were already in the record when it showed.
    bool afterFields = false;
};

// One mode change: the start mode code, the KMotorExt of the start record, the radio item chosen
// and the dialogs expected in their order.
struct ModeCase {
    const char* name;
    uint8_t startMode;
    uint16_t kMotorExt;
    int item;
    std::vector<Expected> dialogs;
};
// Prints a case by its name in gtest failure messages.
void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }


// Questions keep afterFields false, because it is only checked for notices.
const Expected Question(const MessageText& t) { return {t, Kind::Question}; }
const Expected NoticeBefore(const MessageText& t) { return {t, Kind::Notice, false}; }
const Expected NoticeAfter(const MessageText& t) { return {t, Kind::Notice, true}; }

// Values the presets of items 0 to 5 all overwrite; the start record holds others.
bool PresetFieldsWritten(const EEConfig_tag& r) { return r.PwmFreq == 18 && r.MaxPwmTicksPerRev == 30; }

class ModeSwitchTest : public WindowTest, public ::testing::WithParamInterface<ModeCase> {
protected:
    // Overrides the plausible record so that PresetFieldsWritten stays false until a preset has
    // been applied.
    EEConfig_tag StartRecord(const ModeCase& c)
    {
        EEConfig_tag r = PlausibleRecord(c.startMode);
        r.KMotorExt = c.kMotorExt;
        r.PwmFreq = 9;
        r.MaxPwmTicksPerRev = 12;
        return r;
    }
};

using DeclinedModeSwitchTest = ModeSwitchTest;

using namespace ModeQuestions;
using namespace ModeNotices;

// For item 2 the start KMotorExt decides the question: 1 asks kGovStore, 500 asks only
// kGovStoreReset. The free item 6 shows a notice and no question.
const ModeCase kModeCases[] = {
    {"ExtGovFromGlider", 0x74, 1, 0, {Question(kExtGov), NoticeBefore(kThrottle)}},
    {"ExtGovFromGovStore", 0x73, 1, 0, {Question(kExtGov)}},
    {"GovFromMotorNeedsNoThrottleSetup", 0x75, 1, 1, {Question(kGov)}},
    {"GovFromGlider", 0x74, 1, 1, {Question(kGov), NoticeBefore(kThrottle)}},
    {"GovFromF3A", 0x76, 1, 1, {Question(kGov), NoticeBefore(kThrottle)}},
    {"GovStoreNotTaught", 0x72, 1, 2, {Question(kGovStore)}},
    {"GovStoreTaughtAsksOnlyReset", 0x72, 500, 2, {Question(kGovStoreReset)}},
    {"GovStoreFromFree", 0x7F, 500, 2, {Question(kGovStoreReset), NoticeBefore(kThrottle)}},
    {"GliderFromGlider", 0x74, 1, 3, {Question(kGlider)}},
    {"GliderFromGov", 0x72, 1, 3, {Question(kGlider), NoticeAfter(kBrake)}},
    {"MotorFromGov", 0x72, 1, 4, {Question(kMotor)}},
    {"F3AFromGov", 0x72, 1, 5, {Question(kF3A), NoticeBefore(kBrake)}},
    {"F3AFromF3A", 0x76, 1, 5, {Question(kF3A)}},
    {"Free", 0x72, 1, 6, {NoticeBefore(kFree)}},
    {"ExtGovLeavesNotTaught", 0xF2, 1, 0, {Question(kExtGov), NoticeBefore(kThrottle)}},
};

TEST_P(ModeSwitchTest, YesAppliesThePresetWithItsDialogsInOrder)
{
    const ModeCase& c = GetParam();
    const EEConfig_tag start = StartRecord(c);
    ShowRecord(start);

    std::vector<bool> fieldsWhenShown;
    std::vector<uint8_t> modeWhenShown;
    // Captures, for each dialog as it shows, whether the preset fields were already in the record
    // and which mode code it held.
    answers.onDialog = [&](wxDialog*) {
        fieldsWhenShown.push_back(PresetFieldsWritten(window->m_config));
        modeWhenShown.push_back(window->m_config.ProgrammedMode);
        return -1;
    };
    ChooseMode(c.item);

    const auto& shown = answers.Shown();
    ASSERT_EQ(shown.size(), c.dialogs.size());
    for (size_t i = 0; i < shown.size(); ++i) {
        SCOPED_TRACE(i);
        const Expected& e = c.dialogs[i];
        EXPECT_EQ(shown[i].message, e.text.message);
        EXPECT_EQ(shown[i].caption, e.text.caption);
        // Questions must be yes/no without OK, carry the question icon and have no parent. Notices
        // must be OK-only, carry the information icon and have the window as parent.
        if (e.kind == Kind::Question) {
            EXPECT_EQ(shown[i].style & (wxYES_NO | wxOK), wxYES_NO);
            EXPECT_TRUE(shown[i].style & wxICON_QUESTION);
            EXPECT_FALSE(shown[i].hasParent);
        } else {
            EXPECT_EQ(shown[i].style & (wxYES_NO | wxOK), wxOK);
            EXPECT_TRUE(shown[i].style & wxICON_INFORMATION);
            EXPECT_TRUE(shown[i].hasParent);
            // The free item writes no preset fields, so the timing of its notice against those
            // fields is not checked.
            if (c.item != kFreeModeItem) {
                EXPECT_EQ(fieldsWhenShown[i], e.afterFields);
            }
        }
        // The mode code is written last.
        EXPECT_EQ(modeWhenShown[i], c.startMode);
    }

    // The expected record is the start record with the item's preset fields applied first and its
    // mode code after them.
    EEConfig_tag expected = start;
    ApplyPresetFields(expected, c.item);
    expected.ProgrammedMode = kModeCodes[c.item];
    EXPECT_TRUE(SameRecord(window->m_config, expected));
    EXPECT_EQ(window->m_config.ProgrammedMode, kModeCodes[c.item]);
    EXPECT_EQ(window->m_modeIndex, c.item);
    EXPECT_EQ(window->m_radioBoxModeSetting->GetSelection(), c.item);
}

TEST_P(DeclinedModeSwitchTest, NoChangesNothingAndReturnsToThePreviousMode)
{
    const ModeCase& c = GetParam();
    const EEConfig_tag start = StartRecord(c);
    ShowRecord(start);

    // The first question is declined, so no later dialog may show and nothing may be written.
    answers.Answer(wxID_NO);
    ChooseMode(c.item);

    ASSERT_EQ(answers.Shown().size(), 1u);
    EXPECT_EQ(answers.Shown()[0].message, c.dialogs[0].text.message);
    EXPECT_TRUE(SameRecord(window->m_config, start));
    // ModeIndexOfCode maps the start code back to its item, the selection the radio box must
    // return to.
    EXPECT_EQ(window->m_modeIndex, ModeIndexOfCode(c.startMode));
    EXPECT_EQ(window->m_radioBoxModeSetting->GetSelection(), ModeIndexOfCode(c.startMode));
}

// The cases that ask a question and start from a mode with taught sticks.
std::vector<ModeCase> DeclinableCases()
{
    // Free mode opens with a notice and a start without taught sticks behaves differently, so the
    // cases are filtered to exclude both.
    std::vector<ModeCase> cases;
    for (const ModeCase& c : kModeCases)
        if (c.dialogs.front().kind == Kind::Question && !SticksNotTaught(c.startMode))
            cases.push_back(c);
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Modes, ModeSwitchTest, ::testing::ValuesIn(kModeCases),
                         CaseName());
INSTANTIATE_TEST_SUITE_P(Declined, DeclinedModeSwitchTest, ::testing::ValuesIn(DeclinableCases()),
                         CaseName());

using NotTaughtTest = WindowTest;

// While the sticks are not taught in (bit 7), the radio box shows the free
// mode but remembers the mode of the low bits; only the first item is open.
TEST_F(NotTaughtTest, OtherModesAreRefusedAndTheRadioBoxShowsTheRecordedMode)
{
    // 0xF2 has bit 7 set. Its low bits give mode index 1, while the radio box shows the free item.
    const EEConfig_tag start = PlausibleRecord(0xF2);
    ShowRecord(start);
    ASSERT_EQ(window->m_radioBoxModeSetting->GetSelection(), kFreeModeItem);
    ASSERT_EQ(window->m_modeIndex, 1);

    // Every item from 1 to the free item is refused with the kNotTaught notice, parented to the
    // window.
    for (int item = 1; item <= kFreeModeItem; ++item) {
        SCOPED_TRACE(item);
        answers.Clear();
        ChooseMode(item);
        ASSERT_EQ(answers.Shown().size(), 1u);
        EXPECT_EQ(answers.Shown()[0].message, ModeNotices::kNotTaught.message);
        EXPECT_EQ(answers.Shown()[0].caption, ModeNotices::kNotTaught.caption);
        EXPECT_TRUE(answers.Shown()[0].hasParent);
        EXPECT_TRUE(SameRecord(window->m_config, start));
        EXPECT_EQ(window->m_radioBoxModeSetting->GetSelection(), 1);
    }
}

TEST_F(NotTaughtTest, DecliningTheFirstModeReturnsToTheRecordedMode)
{
    // The low bits of 0xF4 map to item 3, the selection restored after the no.
    const EEConfig_tag start = PlausibleRecord(0xF4);
    ShowRecord(start);

    answers.Answer(wxID_NO);
    ChooseMode(0);

    ASSERT_EQ(answers.Shown().size(), 1u);
    EXPECT_EQ(answers.Shown()[0].message, ModeQuestions::kExtGov.message);
    EXPECT_TRUE(SameRecord(window->m_config, start));
    EXPECT_EQ(window->m_radioBoxModeSetting->GetSelection(), 3);
}

using PerformModeSwitchTest = WindowTest;

TEST_F(PerformModeSwitchTest, ItemsOutsideTheRadioBoxChangeNothing)
{
    const EEConfig_tag start = PlausibleRecord(0x72);
    ShowRecord(start);
    // Items below 0 or past the last radio item make PerformModeSwitch return false before any
    // dialog shows.
    for (int item : {-1, 7, 100}) {
        EXPECT_FALSE(window->PerformModeSwitch(item)) << item;
        EXPECT_TRUE(answers.Shown().empty());
        EXPECT_TRUE(SameRecord(window->m_config, start));
    }
}

} // namespace
