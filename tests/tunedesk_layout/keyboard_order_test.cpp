// Tab and Shift+Tab through the pages of the configuration window as a
// connect leaves it (a record shown, the pages open, the user view): every
// enabled control is one stop, in reading order, a radio group is one stop on
// its selected button (the arrow keys move within it), and nothing else takes
// the focus. The General page's boxes are read column by column, each from top
// to bottom.
#include "event_pump.h"
#include "keyboard_focus.h"
#include "modal_answers.h"
#include "ThrottlePresets.h"
#include "sample_records.h"
#include "tunedesk_probe.h"
#include "user_actions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

// A control, or a radio group of several buttons, which Tab visits as one
// stop on its selected button.
struct Control {
    std::string name;
    std::vector<wxWindow*> windows;
};

struct Page {
    const char* title;
    wxWindow* panel;
    std::vector<Control> readingOrder;  // every control the user view can show
};

#define CONTROL(member) Control{#member, {w.member}}

std::vector<Page> Pages(TunedeskProbe& w)
{
    return {
        {"General",
         w.m_panelGeneral,
         {// "Basic"
          CONTROL(m_radioBoxModeSetting), CONTROL(m_sliderBecVoltage), CONTROL(m_textCtrlBecVoltage),
          // "Info"
          CONTROL(m_textCtrlFwVersion), CONTROL(m_textCtrlType), CONTROL(m_textCtrlSerialNr),
          CONTROL(m_textCtrlState),
          // "Accu protect"
          CONTROL(m_radioBoxPowerCut), CONTROL(m_choicePerCell), CONTROL(m_checkBoxFixedVoltage),
          CONTROL(m_textCtrlFixedVoltage),
          // "Power"
          CONTROL(m_spinCtrlMinStartPwm), CONTROL(m_spinCtrlMaxStartPwm), CONTROL(m_choiceInitialTorque),
          CONTROL(m_choiceThrResp), CONTROL(m_spinCtrlThrRespStart), CONTROL(m_spinCtrlThrottleRespRun),
          CONTROL(m_spinCtrlThrottleRespExpo), CONTROL(m_buttonShowSpinUp),
          // "Accu type"; the logo box below it has nothing to focus
          Control{"the battery buttons",
                  {w.m_radioBtnAccuNixx, w.m_radioBtnLiPo, w.m_radioBtnLiFe, w.m_radioBtnAccuCustom}},
          CONTROL(m_choiceCellCount),
          // "Motor drive"
          CONTROL(m_choiceTiming), CONTROL(m_checkBoxAutotiming), CONTROL(m_checkBoxRegBraking),
          // "Brake tuning"
          CONTROL(m_radioBoxBrake), CONTROL(m_spinCtrlBrakeStrength)}},
        {"Special",
         w.m_panelSpecial,
         {// "Speed control"
          CONTROL(m_radioBoxRpm), CONTROL(m_checkBoxGovStoreTeachedIn), CONTROL(m_spinCtrlPValue),
          CONTROL(m_spinCtrlIValue),
          // "RPM estimation and Telemetry"
          CONTROL(m_spinCtrlMotorPinion), CONTROL(m_spinCtrlMagnets), CONTROL(m_spinCtrlMainGear),
          CONTROL(m_spinCtrlThrottle), CONTROL(m_textCtrlRpm), CONTROL(m_buttonRpmCalc),
          CONTROL(m_choiceTeleType), CONTROL(m_spinCtrlAlarmMah)}},
        {"Advanced", w.m_panelAdvanced, {CONTROL(m_spinCtrlMaxCurrentPeaks)}},
        {"Log",
         w.m_panelLog,
         {// "Fail counters"
          CONTROL(m_textCtrlRxFails), CONTROL(m_textCtrlOvertemps), CONTROL(m_textCtrlOvercurrents),
          CONTROL(m_textCtrlResets), CONTROL(m_textCtrlBatteryLows), CONTROL(m_buttonClear),
          // "LogData", row by row
          CONTROL(m_textCtrlBecVoltageMin), CONTROL(m_textCtrlBecVoltageMax), CONTROL(m_textCtrlBatVoltageMin),
          CONTROL(m_textCtrlBatVoltageMax), CONTROL(m_choiceRpmSi), CONTROL(m_textCtrlSpinSpeedMin),
          CONTROL(m_textCtrlSpinSpeedMax), CONTROL(m_textCtrlSetpointMin), CONTROL(m_textCtrlSetpointMax),
          CONTROL(m_textCtrlPwmMin), CONTROL(m_textCtrlPwmMax), CONTROL(m_textCtrlTempAmpMin),
          CONTROL(m_textCtrlTempAmpMax), CONTROL(m_textCtrlCurPrimMin), CONTROL(m_textCtrlCurPrimMax),
          CONTROL(m_textCtrlMahConsumed), CONTROL(m_buttonReset), CONTROL(m_textCtrlAccuRi),
          CONTROL(m_textCtrlLastMessage)}},
    };
}

#undef CONTROL

// Two states of the window that between them make a stop of every control
// above.
struct WindowState {
    const char* name;
    std::function<EEConfig_tag()> record;
    std::function<void(TunedeskProbe&)> userEdits;
};

const WindowState kStates[] = {
    {"LithiumBatteryBrakeOff", [] { return SampleRecord(); }, [](TunedeskProbe&) {}},
    {"CustomBatteryBrakeOnCustomisedResponse",
     [] {
         EEConfig_tag r = SampleRecord();
         r.BattType = 2;
         r.BattLimit = 222;
         r.BrakePwm = 20;
         r.Autotiming = 1;
         r.KMotor = 5;
         r.KMotorExt = 300;
         return r;
     },
     [](TunedeskProbe& w) { Choose(w.m_choiceThrResp, kThrottleChoiceCustomized); }},
};

// Whether Tab stops at the control now: shown and enabled, a radio group on
// its selected button. (The arrow keys move within a group.)
bool TakesATabStop(const Control& control)
{
    for (wxWindow* window : control.windows) {
        auto* radio = dynamic_cast<wxRadioButton*>(window);
        if (window->IsShownOnScreen() && window->IsEnabled() && (!radio || radio->GetValue()))
            return true;
    }
    return false;
}

bool Inside(wxWindow* window, wxWindow* ancestor)
{
    for (; window; window = window->GetParent())
        if (window == ancestor)
            return true;
    return false;
}

class KeyboardOrderTest : public ::testing::Test {
protected:
    KeyboardOrderTest()
    {
        window->Show();
        PumpEvents();
    }
    ~KeyboardOrderTest() override
    {
        window->Destroy();
        PumpEvents();
    }

    // A connected window: the pages, the logo and the transfer buttons open.
    void Show(const WindowState& state)
    {
        window->ShowRecord(state.record());
        window->EnableAllPanels(true);
        window->m_logo->Enable();
        window->m_buttonRead->Enable();
        window->m_buttonWrite->Enable();
        state.userEdits(*window);
        PumpEvents();
    }

    std::string NameOf(wxWindow* focused, const Page& page) const
    {
        if (!focused)
            return "(nothing)";
        for (const Control& c : page.readingOrder)
            if (std::count(c.windows.begin(), c.windows.end(), focused))
                return c.name;
        if (focused == window->m_notebook)
            return "the page tabs";
        if (focused == window->m_buttonRead)
            return "Read";
        return std::string(wxString(focused->GetClassInfo()->GetClassName()).utf8_str()) + " \"" +
               std::string(focused->GetLabel().utf8_str()) + "\"";
    }

    // The stops from `start` on, pressing Tab (or Shift+Tab) until the focus
    // leaves the page; the first stop outside it ends the list, and so does a
    // press that leaves the focus where it was.
    std::vector<std::string> Walk(const Page& page, wxWindow* start, bool backward)
    {
        start->SetFocus();
        PumpUntil([&] { return FocusedWindow(window) == start; });
        std::vector<std::string> stops;
        for (wxWindow* previous = start;;) {
            wxWindow* focused = PressTab(window, backward);
            if (focused == previous) {
                stops.push_back("(the focus stays on " + NameOf(focused, page) + ")");
                break;
            }
            stops.push_back(NameOf(focused, page));
            if (!focused || !Inside(focused, page.panel))
                break;
            previous = focused;
        }
        return stops;
    }

    ModalAnswers answers;
    TunedeskProbe* window = new TunedeskProbe;
};

}  // namespace

TEST_F(KeyboardOrderTest, TabAndShiftTabReachEveryEnabledControlInReadingOrder)
{
    ASSERT_TRUE(TakeKeyboardFocus(window)) << "the window did not get the display's keyboard focus";
    std::set<std::string> everStopped;
    for (const WindowState& state : kStates) {
        SCOPED_TRACE(state.name);
        Show(state);
        const std::vector<Page> pages = Pages(*window);
        for (size_t index = 0; index < pages.size(); ++index) {
            const Page& page = pages[index];
            SCOPED_TRACE(page.title);
            window->m_notebook->SetSelection(index);
            PumpEvents();

            std::vector<std::string> stops;
            for (const Control& c : page.readingOrder)
                if (TakesATabStop(c))
                    stops.push_back(c.name);
            everStopped.insert(stops.begin(), stops.end());

            // From the page tabs into the page and on to the bottom row.
            std::vector<std::string> forward = stops;
            forward.push_back("Read");
            EXPECT_EQ(Walk(page, window->m_notebook, false), forward);

            // From the bottom row back through the page to its tabs.
            std::vector<std::string> backward(stops.rbegin(), stops.rend());
            backward.push_back("the page tabs");
            EXPECT_EQ(Walk(page, window->m_buttonRead, true), backward);
        }
    }
    for (const Page& page : Pages(*window))
        for (const Control& c : page.readingOrder)
            EXPECT_TRUE(everStopped.count(c.name)) << c.name << " was never a stop";
}

// The battery buttons lie in two boxes with the cell count between them, yet
// form one group: the arrow keys reach each of them, in reading order, and
// select the one they reach.
TEST_F(KeyboardOrderTest, ArrowKeysReachEveryBatteryButton)
{
    ASSERT_TRUE(TakeKeyboardFocus(window)) << "the window did not get the display's keyboard focus";
    Show(kStates[0]);
    window->m_radioBtnLiPo->SetFocus();
    ASSERT_TRUE(PumpUntil([&] { return FocusedWindow(window) == window->m_radioBtnLiPo; }));

    struct Step {
        int key;
        wxRadioButton* reached;
    };
    for (const Step& step : {Step{WXK_UP, window->m_radioBtnAccuNixx}, Step{WXK_DOWN, window->m_radioBtnLiPo},
                             Step{WXK_DOWN, window->m_radioBtnLiFe}, Step{WXK_DOWN, window->m_radioBtnAccuCustom}}) {
        SCOPED_TRACE(step.reached->GetLabel());
        EXPECT_EQ(PressKey(window, step.key), step.reached);
        EXPECT_TRUE(step.reached->GetValue());
    }
}
