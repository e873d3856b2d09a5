// The window as constructed, its menu items, the progress gauge, the model
// texts and results nobody expects.
#include "app_fixture.h"
#include "text_fit.h"

#include "ConfigDialogComm.h"
#include "SerCommunication.h"

#include <wx/app.h>

// Before any connect, only Connect can be used. Read, Write, every page and the logo are disabled,
// and the user-view box is ticked but hidden. The preset table already holds its built-in rows,
// checked here at throttle row 7 and governor level 9.
TEST_F(AppTest, ConstructedWindowWaitsForAConnect)
{
    OpenWindow();
    EXPECT_EQ(frame->GetTitle(), "Velkor Tunedesk");
    EXPECT_TRUE(frame->m_buttonConnect->IsEnabled());
    EXPECT_FALSE(frame->m_buttonRead->IsEnabled());
    EXPECT_FALSE(frame->m_buttonWrite->IsEnabled());
    // IsEnabled is checked on each page itself, so a page counts as disabled whatever its children
    // report.
    for (wxWindow* page : {frame->m_panelGeneral, frame->m_panelSpecial, frame->m_panelAdvanced, frame->m_panelLog})
        EXPECT_FALSE(page->IsEnabled());
    ASSERT_NE(frame->m_logo, nullptr);
    EXPECT_FALSE(frame->m_logo->IsEnabled());
    EXPECT_TRUE(frame->m_logo->GetBitmap().IsOk());

    // User view only, with no control that would change it.
    EXPECT_TRUE(frame->m_checkBoxUserView->GetValue());
    EXPECT_FALSE(frame->m_checkBoxUserView->IsShown());
    EXPECT_FALSE(frame->m_spinCtrlPpmPeriod->IsEnabled());
    EXPECT_FALSE(frame->m_spinCtrlId1->IsEnabled());

    EXPECT_FALSE(frame->m_textCtrlState->IsEditable());
    EXPECT_FALSE(frame->m_textCtrlConnection->IsEditable());
    EXPECT_EQ(frame->m_buttonConnect->GetToolTipText(), "Click here and connect the ESC");
    // The window starts with no job running and with 9600 baud as the rate a later connect uses.
    EXPECT_EQ(frame->m_jobNumber, kJobIdle);
    EXPECT_EQ(frame->m_baudRate, 9600u);

    const PresetTable& presets = frame->m_presets;
    const ThrottlePreset& unusedRow = presets.throttle[7];
    EXPECT_EQ((std::vector<int>{unusedRow.SoftAccel, unusedRow.SoftPower, unusedRow.SoftBlending}),
              (std::vector<int>{0, 8, 52}));
    const GovernorPLevel& topLevel = presets.governorP[9];
    EXPECT_EQ((std::vector<int>{topLevel.PGain, topLevel.PGainFilt, topLevel.PGainFilter}),
              (std::vector<int>{220, 150, 78}));
    EXPECT_EQ(presets.governorI[9], 64);
}

// Each pair is the percentage the link reports and the value the gauge should show: 150 is held at
// 100, while 37, 0 and 100 pass through unchanged.
TEST_F(AppTest, ProgressAbove100MovesTheGaugeTo100)
{
    OpenWindow();
    char port[] = "unused";
    // Only the progress callback is used here; m_frame points the link at the window so the
    // callback reaches it.
    SerCommunication link(9600, port);
    link.m_frame = frame;
    for (auto [reported, shown] : {std::pair{37, 37}, std::pair{150, 100}, std::pair{0, 0}, std::pair{100, 100}}) {
        // The callback runs on a separate thread, as it would during a transfer. m_gaugePercent is
        // set by the time the thread joins, but the gauge control only follows once events are
        // pumped on the main thread.
        std::thread worker([&] { link.InformProgress_cb(reported); });
        worker.join();
        EXPECT_EQ(frame->m_gaugePercent, shown);
        PumpEvents();
        EXPECT_EQ(frame->m_gaugeProgress->GetValue(), shown) << reported;
    }
}

// A worker end event with LinkLost is printed to stdout and shown in one "Thread completed!" box,
// while ComError ends without any box.
TEST_F(AppTest, AnUnexpectedResultIsReportedAndPrinted)
{
    OpenWindow();
    testing::internal::CaptureStdout();
    PostWorkerEvent(frame, ThreadEndEvent, LinkLost);
    PumpEvents();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Thread-Return-Value: 23\n");
    ASSERT_EQ(answers.Shown().size(), 1u);
    EXPECT_EQ(answers.Shown()[0].message, "no suitable Handler found! Thread Execution end!");
    EXPECT_EQ(answers.Shown()[0].caption, "Thread completed!");

    // The recorded boxes are cleared so the ComError case is judged on its own.
    answers.Clear();
    PostWorkerEvent(frame, ThreadEndEvent, ComError);  // a refused write shows no box
    PumpEvents();
    EXPECT_TRUE(answers.Shown().empty());
}

// Each choice of the Connection menu opens a new ConfigDialogComm rather than reusing one. The
// test counts those not already being deleted.
TEST_F(AppTest, ConnectionOpensAnotherDialogEachTime)
{
    OpenWindow();
    auto dialogs = [] {
        int count = 0;
        for (wxWindow* window : wxTopLevelWindows)
            count += dynamic_cast<ConfigDialogComm*>(window) && !window->IsBeingDeleted();
        return count;
    };
    frame->ChooseMenu(&TunedeskProbe::OnMenuConnection);
    frame->ChooseMenu(&TunedeskProbe::OnMenuConnection);
    EXPECT_EQ(dialogs(), 2);
    // The dialogs have no parent, so nothing closes them with the window; the test destroys them
    // itself and pumps events so the deferred deletion completes.
    for (wxWindow* window : wxTopLevelWindows) {
        if (dynamic_cast<ConfigDialogComm*>(window)) {
            EXPECT_EQ(window->GetParent(), nullptr);
            window->Destroy();
        }
    }
    PumpEvents();
}

TEST_F(AppTest, AboutNamesTheProgram)
{
    OpenWindow();
    frame->ChooseMenu(&TunedeskProbe::OnMenuAbout);
    ASSERT_EQ(answers.Shown().size(), 1u);
    EXPECT_NE(answers.Shown()[0].message.Find("Tunedesk"), wxNOT_FOUND);
}

namespace {

// One model text case: the model and family codes passed to GetTypeString and the text expected
// back.
struct TypeCase {
    unsigned model;
    unsigned family;
    const char* text;
};

// Failing cases print the model and family in hex, matching how the table below writes them.
void PrintTo(const TypeCase& c, std::ostream* os) { *os << std::hex << "model " << c.model << " family " << c.family; }

class TypeStringTest : public AppTest, public ::testing::WithParamInterface<TypeCase> {};

}  // namespace

TEST_P(TypeStringTest, ModelNameByFamily)
{
    OpenWindow();
    // 0x5A is the hardware type that the unknown-family case, family 0x45 in the table, shows as
    // "5A".
    frame->m_hwHeader.Type = 0x5A;
    EXPECT_EQ(frame->GetTypeString(GetParam().model, GetParam().family), GetParam().text);
}

// Every model name must fit the type field without being cut, as ShowsWhole judges it.
TEST_P(TypeStringTest, NameFitsTheTypeFieldWhole)
{
    OpenWindow();
    frame->m_hwHeader.Type = 0x5A;
    EXPECT_TRUE(ShowsWhole(frame->m_textCtrlType, frame->GetTypeString(GetParam().model, GetParam().family)));
}

TEST_F(AppTest, EightHexadecimalDigitsFitTheTypeFieldWhole)
{
    OpenWindow();
    for (const unsigned digit : {0x0u, 0x4u, 0x8u, 0xBu, 0xDu, 0xEu, 0xFu}) {
        // For example, digit 0xB gives 0xBBBBBBBB, eight equal digits. Family 0x1 matches no
        // series, so the text is the type in hex.
        frame->m_hwHeader.Type = digit * 0x11111111u;
        EXPECT_TRUE(ShowsWhole(frame->m_textCtrlType, frame->GetTypeString(0x650, 0x1)));
    }
}

// An unmatched model within a known family gives an "HW:" text. Case names such as
// "Model2000Family8110" are built from both codes, so 0x650 stays distinct under families 0x44 and
// 0x45.
INSTANTIATE_TEST_SUITE_P(
    Models, TypeStringTest,
    ::testing::Values(TypeCase{0x2000, 0x8110, "Velkor Helix 200"}, TypeCase{0x1600, 0x8110, "Velkor Helix 160"},
                      TypeCase{0x16F0, 0x8110, "Velkor Helix 160 F"}, TypeCase{0x3200, 0x8110, "Velkor Helix 320"},
                      TypeCase{0x16A0, 0x8110, "Velkor Helix 160 S"}, TypeCase{0x16B0, 0x8110, "Velkor Helix 160 S"},
                      TypeCase{0x1234, 0x8110, "HW: Velkor Helix 160"},
                      TypeCase{0x650, 0x44, "Velkor Glide 65"}, TypeCase{0x850, 0x44, "Velkor Glide 85"},
                      TypeCase{0x65A, 0x44, "Velkor Glide 65 Lite"}, TypeCase{0x65B, 0x44, "Velkor Glide 65 Plus"},
                      TypeCase{0x85A, 0x44, "Velkor Glide 65_??"},
                      TypeCase{0x900, 0x53, "Velkor Vario 90"}, TypeCase{0x120A, 0x53, "Velkor Vario 120 Lite"},
                      TypeCase{0x60B, 0x53, "Velkor Vario 60 Plus"}, TypeCase{0x700, 0x53, "HW: Velkor Vario series"},
                      TypeCase{0x750, 0x43, "Velkor Core 75"}, TypeCase{0x75A, 0x43, "HW: Velkor Core series"},
                      TypeCase{0x650, 0x45, "5A"}),
    [](const auto& info) { return wxString::Format("Model%XFamily%X", info.param.model, info.param.family).ToStdString(); });

// With an unknown family, the hardware type is shown as uppercase hex without leading zeros and is
// also kept in m_typeText.
TEST_F(AppTest, UnknownFamilyKeepsTheHardwareTypeAsTypeText)
{
    OpenWindow();
    frame->m_hwHeader.Type = 0x1F3;
    EXPECT_EQ(frame->GetTypeString(0x650, 0x1), "1F3");
    EXPECT_EQ(frame->m_typeText, "1F3");
}
