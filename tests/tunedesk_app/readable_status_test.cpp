// The State text as the toolkit draws it: readable on its first background and
// on every status colour, also while the page around it is disabled.
#include "case_name.h"
#include "app_fixture.h"
#include "rendered_contrast.h"

#include <functional>

namespace {

// Declared ahead because StatusCase holds a pointer to one of this class's member functions.
class ReadableState;

struct StatusCase {
    const char* name;
    std::function<void(escsim::State&)> controller;
    bool portFile;                  // "comm.cfg" names the controller
    void (ReadableState::*reach)();  // brings the window into the state
    std::string text;
    wxColour background;  // invalid: the one it starts with
};

void PrintTo(const StatusCase& c, std::ostream* os) { *os << c.name; }

// The public members are the ways into each state, named through member pointers in the cases
// below.
class ReadableState : public AppTest, public ::testing::WithParamInterface<StatusCase> {
public:
    void Stay() {}
    void Connect() { Click(frame->m_buttonConnect); }
    void ConnectHeldAtTheRate()
    {
        HoldAt(escsim::kBaudRequest);
        Connect();
    }
    void ConnectAndFailARead()
    {
        ConnectOk();
        // After a good connect the controller stays silent on the record request, so the following
        // Read fails.
        sim->Script(escsim::kReadEeprom, escsim::Silence());
        Click(frame->m_buttonRead);
    }
};

}  // namespace

TEST_P(ReadableState, TextStandsOutFromItsBackground)
{
    const StatusCase& c = GetParam();
    escsim::State state = escsim::DefaultState();
    if (c.controller)
        c.controller(state);
    StartController(state, c.portFile);
    OpenWindow();
    (this->*c.reach)();
    // Twenty seconds leaves room for the read in the ReadFailed case to time out.
    ASSERT_TRUE(WaitForState(c.text, std::chrono::seconds(20))) << State();
    // Handles the pending events, so the colour change is drawn before the drawing is checked.
    PumpEvents();

    // An invalid colour (the Waiting case) means the background the control starts with.
    EXPECT_TRUE(DrawnReadable(frame->m_textCtrlState, c.background));
    EXPECT_TRUE(frame->m_textCtrlState->IsThisEnabled());
    EXPECT_FALSE(frame->m_textCtrlState->IsEditable());
}

INSTANTIATE_TEST_SUITE_P(
    States, ReadableState,
    ::testing::Values(
        StatusCase{"Waiting", nullptr, true, &ReadableState::Stay,
                   "Please press connect and apply power to the BL-Controller", wxColour()},
        StatusCase{"Connecting", nullptr, true, &ReadableState::ConnectHeldAtTheRate, "connecting... please wait...\n",
                   kYellow},
        StatusCase{"Connected", nullptr, true, &ReadableState::Connect, kParametersRead, kGreen},
        StatusCase{"Doubtful", [](escsim::State& s) { s.eeprom.StickRange = 149; }, true, &ReadableState::Connect,
                   "actual parameters are not consistent!\nConnection problem!!\n", kYellow},
        StatusCase{"ConnectFailed", nullptr, false, &ReadableState::Connect, kConnectFailed, kFailedRed},
        StatusCase{"ReadFailed", nullptr, true, &ReadableState::ConnectAndFailARead, "Read Failed! Connect again!!\n",
                   kFailedRed}),
    CaseName());
