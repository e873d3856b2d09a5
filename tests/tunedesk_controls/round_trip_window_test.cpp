// A record shown in the window and copied back: the window gives what the
// window-free conversions give, and an unedited record comes back unchanged
// but for the fields that the copy derives.
#include <gtest/gtest.h>

#include <wx/log.h>

#include <functional>
#include <random>

#include "case_name.h"
#include "ControlsBinding.h"
#include "ControlsToRecord.h"
#include "RecordToControls.h"
#include "controls_window.h"
#include "modal_answers.h"
#include "sample_records.h"

namespace {

class WindowRoundTrip : public ::testing::TestWithParam<RecordVariant> {};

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
    const RecordVariant& k = GetParam();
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

    ControlsToRecord(expected, viaConversions, state.kept);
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

// The record variants whose round trip goes through the window as well.
INSTANTIATE_TEST_SUITE_P(
    Records, WindowRoundTrip,
    ::testing::ValuesIn(RecordVariants({"Governor", "TaughtStoreExt256", "CustomBattery", "CustomBatteryCutOffOff",
                                         "NoBec", "PlaneWithAcroBrake", "TorqueControlAndCalibration",
                                         "GainsFollowTheLevels", "NoCurrentLimit", "OldPpmMarker",
                                         "ValuesNoItemStandsFor"})),
    CaseName());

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
