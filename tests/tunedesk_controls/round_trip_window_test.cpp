// A record shown in the window and copied back: the window gives what the
// window-free conversions give, and an unedited record comes back unchanged
// but for the fields that the copy derives.
#include <gtest/gtest.h>

#include <wx/log.h>

#include <functional>
#include <random>

#include "ControlsBinding.h"
#include "ControlsToRecord.h"
#include "RecordToControls.h"
#include "controls_window.h"
#include "modal_answers.h"
#include "sample_records.h"

namespace {

struct WindowRoundTripCase {
    const char* name;
    std::function<void(EEConfig_tag&)> edit;
    std::vector<size_t> changed;  // the fields that showing and copying back change
};

std::ostream& operator<<(std::ostream& os, const WindowRoundTripCase& k)
{
    return os << k.name;
}

class WindowRoundTrip : public ::testing::TestWithParam<WindowRoundTripCase> {};

// Toolkit asserts and warnings while in scope.
class ToolkitComplaints : public wxLog {
public:
    ToolkitComplaints() : m_previousLog(wxLog::SetActiveTarget(this))
    {
        s_active = this;
        m_previousAssert = wxSetAssertHandler(&ToolkitComplaints::OnAssert);
    }
    ~ToolkitComplaints() override
    {
        wxSetAssertHandler(m_previousAssert);
        wxLog::SetActiveTarget(m_previousLog);
        s_active = nullptr;
    }
    std::vector<std::string> complaints;

protected:
    void DoLogTextAtLevel(wxLogLevel level, const wxString& msg) override
    {
        if (level <= wxLOG_Warning)
            complaints.push_back(msg.utf8_string());
    }

private:
    static void OnAssert(const wxString& file, int line, const wxString&, const wxString& cond, const wxString& msg)
    {
        s_active->complaints.push_back(wxString::Format("%s:%d %s %s", file, line, cond, msg).utf8_string());
    }
    static ToolkitComplaints* s_active;
    wxLog* m_previousLog;
    wxAssertHandler_t m_previousAssert;
};
ToolkitComplaints* ToolkitComplaints::s_active = nullptr;

} // namespace

TEST_P(WindowRoundTrip, WindowMatchesTheConversions)
{
    const WindowRoundTripCase& k = GetParam();
    ModalAnswers answers;
    WindowPtr w = MakeWindow();
    EEConfig_tag record = SampleRecord();
    k.edit(record);

    // The same record through the conversions alone, from the fresh window's values.
    ControlValues expected = ReadControls(*w);
    ShownRecordState state;
    EEConfig_tag viaConversions = record;
    RecordToControls(viaConversions, expected, state);

    w->ShowRecord(record);
    EXPECT_EQ(DifferingControlValues(*w, ReadControls(*w), expected), std::vector<std::string>{});
    EXPECT_EQ(w->m_modeIndex, state.modeIndex);

    ControlsToRecord(expected, viaConversions);
    w->CopyWidgetValuesToConfig();
    EXPECT_EQ(DifferingOffsets(viaConversions, w->m_config), std::vector<size_t>{});
    EXPECT_EQ(DifferingOffsets(record, w->m_config), k.changed);
    EXPECT_EQ(DifferingControlValues(*w, ReadControls(*w), expected), std::vector<std::string>{});

    // Shown and copied once more, nothing changes.
    const EEConfig_tag once = w->m_config;
    w->CopyValuesToWidgets();
    w->CopyWidgetValuesToConfig();
    EXPECT_EQ(DifferingOffsets(once, w->m_config), std::vector<size_t>{});
}

INSTANTIATE_TEST_SUITE_P(
    Records, WindowRoundTrip,
    ::testing::Values(
        WindowRoundTripCase{"Governor", [](EEConfig_tag&) {}, {}},
        WindowRoundTripCase{"TaughtStore",
                            [](EEConfig_tag& r) {
                                r.KMotor = 5;
                                r.KMotorExt = 256;
                            },
                            {}},
        WindowRoundTripCase{"CustomBattery",
                            [](EEConfig_tag& r) {
                                r.BattType = 2;
                                r.BattLimit = 222;
                            },
                            {}},
        WindowRoundTripCase{"CustomBatteryCutOffOff",
                            [](EEConfig_tag& r) {
                                r.BattType = 2;
                                r.BattLimit = 45;
                            },
                            {}},
        WindowRoundTripCase{"NoBec", [](EEConfig_tag& r) { r.BecVoltage = 0; }, {}},
        WindowRoundTripCase{"PlaneWithAcroBrake",
                            [](EEConfig_tag& r) {
                                r.ProgrammedMode = 0x76;
                                r.DisableGovMode = 1;
                                r.BrakePwm = 50;
                                r.BrakeLimit = 200;
                                r.SoftAccel = 17;
                                r.SoftPower = 35;
                                r.SoftBlending = 14;
                                r.PowerCutOffType = 1;
                                r.FreeRunDemand = 1;
                                r.Autotiming = 1;
                                r.LiCellCount = 6;
                            },
                            {}},
        WindowRoundTripCase{"TorqueControlAndCalibration",
                            [](EEConfig_tag& r) {
                                r.CurGov = 1;
                                r.TorqueMax = 15000;
                                r.TorqueMin = 2000;
                                r.CalIGain = -50;
                                r.CalIOffset = -250;
                                r.SigInType = 3;
                                r.ID1 = 5;
                                r.FuncModeID2 = 2;
                                r.Telemrie = 0xFF;
                                r.LockSetup = 0xFE;
                                r.BeepSilentNot = 0;
                            },
                            {}},
        WindowRoundTripCase{"GainsFollowTheLevels",
                            [](EEConfig_tag& r) {
                                r.PGain = 127;
                                r.DGain = 0;
                                r.IGain = 7;
                            },
                            Join({FIELD_BYTES(PGain), FIELD_BYTES(DGain), FIELD_BYTES(IGain)})},
        WindowRoundTripCase{"NoCurrentLimit", [](EEConfig_tag& r) { r.CurrentLimit = 0; }, FIELD_BYTES(CurrentLimit)},
        WindowRoundTripCase{"OldPpmMarker", [](EEConfig_tag& r) { r.PpmPeriod = 769; }, FIELD_BYTES(PpmPeriod)}));

TEST(RecordMarker, WarnsOnceAndMarksTheRecord)
{
    ModalAnswers answers;
    WindowPtr w = MakeWindow();
    EEConfig_tag r = SampleRecord();
    r.CRC = 0x1234;
    w->ShowRecord(r);

    w->CopyWidgetValuesToConfig();
    ASSERT_EQ(answers.Shown().size(), 1u);
    EXPECT_EQ(answers.Shown()[0].message, " Wrong Signature!");
    EXPECT_EQ(answers.Shown()[0].caption, "Warning!");
    EXPECT_EQ(answers.Shown()[0].style & (wxOK | wxICON_INFORMATION), wxOK | wxICON_INFORMATION);
    EXPECT_TRUE(answers.Shown()[0].hasParent);
    EXPECT_EQ(w->m_config.CRC, 0xC0C0);

    w->CopyWidgetValuesToConfig();
    EXPECT_EQ(answers.Shown().size(), 1u);
}

// Whatever a record holds, showing it and copying it back leaves every
// control within its items and range, without a toolkit complaint.
TEST(ArbitraryRecords, ShowAndCopyBackWithoutComplaint)
{
    ModalAnswers answers;
    WindowPtr w = MakeWindow();
    std::mt19937 random(20240611);
    for (int round = 0; round < 12; ++round) {
        EEConfig_tag r;
        auto* bytes = reinterpret_cast<uint8_t*>(&r);
        for (size_t i = 0; i < sizeof r; ++i)
            bytes[i] = round == 0 ? 0x00 : round == 1 ? 0xFF : static_cast<uint8_t>(random());
        SCOPED_TRACE(round);
        ToolkitComplaints complaints;
        w->ShowRecord(r);
        w->CopyWidgetValuesToConfig();
        w->CopyValuesToWidgets();
        EXPECT_EQ(complaints.complaints, std::vector<std::string>{});
    }
}

// A connect shows the record before it enables the pages: what the window set
// for each control holds once the pages are enabled.
TEST(DisabledPages, RecordShownBeforeThePagesAreEnabled)
{
    WindowPtr w = MakeWindow();
    ControlValues expected = ReadControls(*w);
    w->EnableAllPanels(false);
    EEConfig_tag record = SampleRecord();
    record.BattType = 2;
    record.BattLimit = 222;
    ShownRecordState state;
    EEConfig_tag viaConversions = record;
    RecordToControls(viaConversions, expected, state);

    w->ShowRecord(record);
    w->EnableAllPanels(true);
    EXPECT_EQ(DifferingControlValues(*w, ReadControls(*w), expected), std::vector<std::string>{});
}
