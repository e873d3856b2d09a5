// Records and firmware this program refuses: the message boxes, and the
// window closing after them; records that are not consistent.
#include "case_name.h"
#include "app_fixture.h"

#include <algorithm>
#include <functional>
#include <ostream>
#include <vector>

namespace {

// Compared exactly against the shown box text, so its leading space and spelling matter; both
// compatibility boxes below share it and differ only in caption.
const wxString kNotSuitable = " This ESC Software-Version is not suitable for this Config-Tool Version";
const wxString kToolTooOld =
    "This Tool is too old for the actual Device-Firmware, please use newest Tool!! Program will exit now!";
const wxString kEscTooOld = "Please update your ESC to use this Tool!  Firmware/DataSet seems to old\n";
const wxString kDataSetMismatch =
    "Data-Set does not match to this tool, User older tool or update ESC!! Program will exit now!";

// One expected message box. `icon` is checked as a bit of the shown style, so any other style bits
// the box carries do not matter; `hasParent` tells whether the box was shown over the window.
struct Box {
    wxString message;
    wxString caption;
    long icon;
    bool hasParent;
};

// Boxes must match in count and in order. A size mismatch returns from this helper only, not from
// the calling test, so the caller's later checks still run.
void ExpectBoxes(const std::vector<ShownDialog>& shown, const std::vector<Box>& expected)
{
    ASSERT_EQ(shown.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(shown[i].message, expected[i].message) << i;
        EXPECT_EQ(shown[i].caption, expected[i].caption) << i;
        EXPECT_TRUE(shown[i].style & expected[i].icon) << i;
        EXPECT_EQ(shown[i].hasParent, expected[i].hasParent) << i;
    }
}

const Box kCompatPcTool{kNotSuitable, "Please Update PC-Tool !!", wxICON_ERROR, false};
const Box kCompatEsc{kNotSuitable, "Please Update ESC-Software", wxICON_ERROR, false};

// `change` edits the default controller state before the controller starts; `boxes` lists the
// expected boxes in the order shown; `closes` is whether the window is gone afterwards.
struct ConnectCase {
    const char* name;
    std::function<void(escsim::State&)> change;
    std::vector<Box> boxes;
    bool closes;
};

// Lets gtest print a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const ConnectCase& c, std::ostream* os) { *os << c.name; }

class ConnectCompatTest : public AppTest, public ::testing::WithParamInterface<ConnectCase> {};

}  // namespace

TEST_P(ConnectCompatTest, BoxesAndWhetherTheProgramCloses)
{
    escsim::State state = escsim::DefaultState();
    GetParam().change(state);
    StartController(state);
    OpenWindow();

    Click(frame->m_buttonConnect);
    // Closed() is tested first because State() reads the window's text control, which no longer
    // exists once the window has gone.
    ASSERT_TRUE(PumpUntil([&] { return Closed() || State() == kParametersRead; })) << State();
    // Gives a box or a close that is still queued behind the state change time to arrive before
    // the boxes are counted.
    PumpFor(std::chrono::milliseconds(50));
    ExpectBoxes(answers.Shown(), GetParam().boxes);
    EXPECT_EQ(Closed(), GetParam().closes);
}

// Firmware103228 is one below the accepted 103229. Cases that close show the compatibility box
// without a parent and then the warning over the window, except OldSignature, which shows only the
// warning.
INSTANTIATE_TEST_SUITE_P(
    Records, ConnectCompatTest,
    ::testing::Values(
        ConnectCase{"Current", [](escsim::State& s) { s.fw.Version = 103229; }, {}, false},
        ConnectCase{"DataSet6", [](escsim::State& s) { s.eeprom.DataSetVersion = 6; },
                    {kCompatPcTool, {kToolTooOld, "Warning!!!", wxICON_INFORMATION, true}}, true},
        ConnectCase{"Firmware103228", [](escsim::State& s) { s.fw.Version = 103228; },
                    {kCompatEsc, {kEscTooOld, "Warning!!!", wxICON_INFORMATION, true}}, true},
        ConnectCase{"OldSignature", [](escsim::State& s) { s.eeprom.Signature = 0xFAB0; },
                    {{kEscTooOld, "Warning!!!", wxICON_INFORMATION, true}}, true},
        // An older data set passes the connect with its notice; Write refuses it.
        ConnectCase{"DataSet4", [](escsim::State& s) { s.eeprom.DataSetVersion = 4; }, {kCompatEsc}, false}),
    CaseName());

TEST_F(AppTest, InconsistentRecordIsShownAsDoubtfulWithoutVersionChecks)
{
    escsim::State state = escsim::DefaultState();
    // 149 is one below the lowest accepted stick range (see StickRangeBelow150 below), so the
    // record fails the consistency check.
    state.eeprom.StickRange = 149;
    state.eeprom.Signature = 0;  // would close the program if it were checked
    StartController(state);
    OpenWindow();

    Click(frame->m_buttonConnect);
    ASSERT_TRUE(WaitForState("actual parameters are not consistent!\nConnection problem!!\n")) << State();
    EXPECT_EQ(frame->m_textCtrlState->GetBackgroundColour(), kYellow);
    EXPECT_EQ(frame->m_textCtrlConnection->GetBackgroundColour(), kYellow);
    EXPECT_FALSE(frame->m_buttonWrite->IsEnabled());
    EXPECT_TRUE(frame->m_buttonRead->IsEnabled());
    EXPECT_TRUE(frame->m_panelGeneral->IsEnabled());
    EXPECT_EQ(frame->m_config.StickRange, 149);  // still shown
    // Waits a little before asserting that the window stayed and no box appeared, so a late close
    // or box is not missed.
    PumpFor(std::chrono::milliseconds(50));
    EXPECT_FALSE(Closed());
    EXPECT_TRUE(answers.Shown().empty());
}

TEST_F(AppTest, WriteOfAnOlderDataSetIsRefusedWithItsBox)
{
    escsim::State state = escsim::DefaultState();
    state.eeprom.DataSetVersion = 4;
    StartController(state);
    OpenWindow();
    ConnectOk();
    // Drops whatever the connect showed, so only the boxes from Write are compared.
    answers.Clear();

    Click(frame->m_buttonWrite);
    PumpFor(std::chrono::milliseconds(100));
    ExpectBoxes(answers.Shown(), {kCompatEsc});
    EXPECT_EQ(frame->m_jobNumber, kJobIdle);
    const escsim::Bytes got = sim->ReceivedBytes();
    EXPECT_EQ(std::count(got.begin(), got.end(), escsim::kWriteEeprom), 0);
}

namespace {

struct ReadCase {
    const char* name;
    uint8_t dataSet;
    std::vector<Box> boxes;
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class ReadCompatTest : public AppTest, public ::testing::WithParamInterface<ReadCase> {};

}  // namespace

TEST_P(ReadCompatTest, AnotherDataSetReadClosesTheProgram)
{
    StartController();
    OpenWindow();
    ConnectOk();

    const uint8_t dataSet = GetParam().dataSet;
    // Changes the running controller after the connect succeeded, so only the Read meets the other
    // data set; `dataSet` is captured by value.
    sim->Update([dataSet](escsim::State& s) { s.eeprom.DataSetVersion = dataSet; });
    Click(frame->m_buttonRead);
    ASSERT_TRUE(PumpUntil([&] { return Closed(); })) << State();
    ExpectBoxes(answers.Shown(), GetParam().boxes);
}

INSTANTIATE_TEST_SUITE_P(DataSets, ReadCompatTest,
                         ::testing::Values(ReadCase{"Newer", 6, {{kToolTooOld, "Warning!!!", wxICON_INFORMATION, true}}},
                                           ReadCase{"Older", 4,
                                                    {{kDataSetMismatch, "Warning!!!", wxICON_INFORMATION, true}}}),
                         CaseName());

namespace {

struct ConsistencyCase {
    const char* name;
    uint8_t id;
    uint16_t stickRange;
    uint16_t currentGain;
    bool consistent;
};

void PrintTo(const ConsistencyCase& c, std::ostream* os)
{
    *os << "Id " << int(c.id) << " StickRange " << c.stickRange << " CurrentGain " << c.currentGain;
}

class ConsistencyTest : public AppTest, public ::testing::WithParamInterface<ConsistencyCase> {};

}  // namespace

// No controller is started: the check runs directly on the fields placed in the window's record.
TEST_P(ConsistencyTest, MarkerStickRangeAndCurrentGain)
{
    OpenWindow();
    frame->m_config.Id = GetParam().id;
    frame->m_config.StickRange = GetParam().stickRange;
    frame->m_config.CurrentGain = GetParam().currentGain;
    EXPECT_EQ(frame->CheckDataConsistency(), GetParam().consistent);
}

// Stick range 150 and 3000 pass and 149 and 3001 fail, so both bounds are inclusive; a zero
// current gain fails, and so does a marker of 0xFB instead of 0xFA.
INSTANTIATE_TEST_SUITE_P(Records, ConsistencyTest,
                         ::testing::Values(ConsistencyCase{"StickRangeBelow150", 0xFA, 149, 1, false},
                                           ConsistencyCase{"StickRange150", 0xFA, 150, 1, true},
                                           ConsistencyCase{"StickRange3000", 0xFA, 3000, 1, true},
                                           ConsistencyCase{"StickRangeAbove3000", 0xFA, 3001, 1, false},
                                           ConsistencyCase{"CurrentGainZero", 0xFA, 1000, 0, false},
                                           ConsistencyCase{"WrongMarker", 0xFB, 1000, 1, false}),
                         CaseName());
