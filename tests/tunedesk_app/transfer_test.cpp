// Read and Write after a connect: what travels, what the window keeps, the
// failures, and buttons pressed while a job runs.
#include "case_name.h"
#include "app_fixture.h"
#include "LogValues.h"
#include "record_bytes.h"
#include "sample_records.h"

#include <algorithm>
#include <cstring>

namespace {

const std::string kWritten = "new parameters written to device.\n";

}  // namespace

TEST_F(AppTest, ReadReplacesTheWindowsRecordWithTheControllers)
{
    StartController();
    OpenWindow();
    ConnectOk();

    sim->Update([](escsim::State& s) { s.eeprom.TxDropout = 77; });
    frame->m_textCtrlState->ChangeValue("something else");
    Click(frame->m_buttonRead);
    ASSERT_TRUE(WaitForState(kParametersRead)) << State();
    EXPECT_EQ(frame->m_config.TxDropout, 77);
    EXPECT_EQ(frame->m_textCtrlState->GetBackgroundColour(), kGreen);
    EXPECT_TRUE(frame->m_buttonWrite->IsEnabled());
}

TEST_F(AppTest, WriteSendsTheRecordAsReadWithTheEightLogValuesReset)
{
    StartController();
    OpenWindow();
    ConnectOk();
    // The controls give the record back with their own rounding and limits;
    // Write copies them again and resets the logs.
    frame->CopyWidgetValuesToConfig();
    const EEConfig_tag read = frame->m_config;

    Click(frame->m_buttonWrite);
    ASSERT_TRUE(WaitForState(kWritten)) << State();

    const escsim::State controller = sim->Snapshot();
    ASSERT_EQ(controller.eepromWrites, 1);
    ASSERT_EQ(controller.lastWrite.size(), sizeof(EEConfig_tag));
    EEConfig_tag expected = read;
    expected.VoltageBattMinDigits = 0xFFFF;
    expected.VoltageBattMaxDigits = 0;
    expected.PrimCurrentMinDigits = 0xFFFF;
    expected.PrimCurrentMaxDigits = 0;
    expected.TempAmpMinDigits = 210;
    expected.TempAmpMaxDigits = -40;
    expected.FreqMinDigits = 0xFFFF;
    expected.FreqMaxDigits = 0;
    const EEConfig_tag sent = RecordFrom<EEConfig_tag>(controller.lastWrite);
    EXPECT_EQ(std::memcmp(&sent, &expected, sizeof expected), 0);
    EXPECT_EQ(sent.SetpointMaxDigits, read.SetpointMaxDigits);
    EXPECT_EQ(sent.mAhPrim, read.mAhPrim);
    EXPECT_EQ(std::memcmp(&frame->m_config, &expected, sizeof expected), 0);  // the window keeps them
    EXPECT_EQ(frame->m_gaugeProgress->GetValue(), 100);
}

// An Autotiming that the check box cannot show: the box goes on showing the
// record before, and an unedited Write sends the controller's value back;
// once the user toggles the box, Write sends the box's state.
TEST_F(AppTest, WriteSendsAnAutotimingTheBoxCannotShowUntilTheUserTogglesIt)
{
    escsim::State state = escsim::DefaultState();
    state.eeprom = SampleRecord();  // a record the controls give back unchanged
    state.eeprom.Autotiming = 1;
    StartController(state);
    OpenWindow();
    ConnectOk();
    ASSERT_TRUE(frame->m_checkBoxAutotiming->GetValue());

    const auto write = [this] {
        frame->m_textCtrlState->ChangeValue("");
        Click(frame->m_buttonWrite);
        EXPECT_TRUE(WaitForState(kWritten)) << State();
        return RecordFrom<EEConfig_tag>(sim->Snapshot().lastWrite);
    };
    for (const uint8_t value : {uint8_t{2}, uint8_t{0xFF}}) {
        SCOPED_TRACE(int(value));
        sim->Update([value](escsim::State& s) { s.eeprom.Autotiming = value; });
        frame->m_textCtrlState->ChangeValue("");
        Click(frame->m_buttonRead);
        ASSERT_TRUE(WaitForState(kParametersRead)) << State();
        EXPECT_TRUE(frame->m_checkBoxAutotiming->GetValue());

        EEConfig_tag expected = sim->Snapshot().eeprom;
        ResetLogForWrite(expected);
        EXPECT_EQ(DifferingOffsets(write(), expected), std::vector<size_t>{});
    }

    Tick(frame->m_checkBoxAutotiming, false);
    EXPECT_EQ(write().Autotiming, 0);
    Tick(frame->m_checkBoxAutotiming, true);
    EXPECT_EQ(write().Autotiming, 1);
}

TEST_F(AppTest, AnEditWhileWriteRunsStaysInTheWindowAndIsNotSent)
{
    escsim::State state = escsim::DefaultState();
    state.settings.writeAckDelayMs = 3;  // about a second for the record
    StartController(state);
    OpenWindow();
    ConnectOk();
    const uint8_t before = frame->m_config.BattLow;

    Click(frame->m_buttonWrite);
    ASSERT_TRUE(sim->WaitReceived(sim->ReceivedBytes().size() + 50, kMustHappenWithinMs));
    frame->m_config.BattLow = static_cast<uint8_t>(before + 9);  // as a window handler would
    ASSERT_TRUE(WaitForState(kWritten)) << State();

    EXPECT_EQ(RecordFrom<EEConfig_tag>(sim->Snapshot().lastWrite).BattLow, before);
    EXPECT_EQ(frame->m_config.BattLow, before + 9);
}

// Write pressed while a reconnect still agrees on the rate is refused before
// it copies the controls, which would warn about the record marker and mark
// the window's record; once the connect has ended, Write warns and sends.
TEST_F(AppTest, WriteDuringAReconnectsRateChangeIsRefusedUntilTheConnectEnds)
{
    escsim::State state = escsim::DefaultState();
    state.eeprom.CRC = 0x1234;  // Write warns once about the marker
    StartController(state);
    OpenWindow();
    ConnectOk();

    HoldAt(escsim::kBaudRequest);
    Click(frame->m_buttonConnect);
    ASSERT_TRUE(WaitForState("connecting... please wait...\n")) << State();
    ASSERT_TRUE(sim->WaitForByte(escsim::kBaudRequest, 2, kMustHappenWithinMs));
    const EEConfig_tag shown = frame->m_config;
    Click(frame->m_buttonWrite);
    EXPECT_TRUE(answers.Shown().empty());
    EXPECT_EQ(std::memcmp(&frame->m_config, &shown, sizeof shown), 0);

    Release();
    ASSERT_TRUE(WaitForState(kParametersRead)) << State();
    frame->m_textCtrlBatteryLows->ChangeValue("42");
    Click(frame->m_buttonWrite);
    ASSERT_EQ(answers.Shown().size(), 1u);
    EXPECT_EQ(answers.Shown()[0].message, " Wrong Signature!");

    ASSERT_TRUE(WaitForState(kWritten)) << State();
    const escsim::State controller = sim->Snapshot();
    EXPECT_EQ(controller.eepromWrites, 1);
    const EEConfig_tag sent = RecordFrom<EEConfig_tag>(controller.lastWrite);
    EXPECT_EQ(sent.BattLow, 42);
    EXPECT_EQ(sent.CRC, kRecordMarker);
}

struct FailedTransferCase {
    const char* name;
    uint8_t command;
    wxButton* TunedeskProbe::*button;
    const char* text;
};

void PrintTo(const FailedTransferCase& c, std::ostream* os) { *os << c.name; }

class TransferFailureTest : public AppTest, public ::testing::WithParamInterface<FailedTransferCase> {};

TEST_P(TransferFailureTest, ClosesPagesAndButtonsUntilTheNextConnect)
{
    StartController();
    OpenWindow();
    ConnectOk();
    const EEConfig_tag read = frame->m_config;

    sim->Script(GetParam().command, escsim::Silence());
    Click(frame->*GetParam().button);
    ASSERT_TRUE(WaitForState(GetParam().text)) << State();

    EXPECT_EQ(frame->m_textCtrlState->GetBackgroundColour(), kFailedRed);
    EXPECT_EQ(frame->m_textCtrlConnection->GetBackgroundColour(), kFailedRed);
    EXPECT_FALSE(frame->m_buttonRead->IsEnabled());
    EXPECT_FALSE(frame->m_buttonWrite->IsEnabled());
    EXPECT_TRUE(frame->m_buttonConnect->IsEnabled());
    EXPECT_EQ(frame->m_buttonConnect->GetLabel(), "Reconnect");
    for (wxWindow* page : {frame->m_panelGeneral, frame->m_panelSpecial, frame->m_panelAdvanced, frame->m_panelLog})
        EXPECT_FALSE(page->IsEnabled());
    EXPECT_EQ(frame->m_config.Id, read.Id);  // a failed read leaves the window's record
    EXPECT_EQ(sim->Snapshot().eepromWrites, 0);

    ConnectOk();  // and a connect brings everything back
    EXPECT_TRUE(frame->m_buttonWrite->IsEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    Jobs, TransferFailureTest,
    ::testing::Values(FailedTransferCase{"Read", escsim::kReadEeprom, &TunedeskProbe::m_buttonRead,
                                      "Read Failed! Connect again!!\n"},
                      FailedTransferCase{"Write", escsim::kWriteEeprom, &TunedeskProbe::m_buttonWrite,
                                      "Write Failed! Connect again!!\n"}),
    CaseName());

// A controller whose record size does not fit gets nothing of the record:
// the State text says so on the failure colour, and the window stays as it
// was, so that the user neither takes the record for written nor loses the
// connection.
struct RefusedWrite {
    const char* name;
    uint16_t announcedSize;
    escsim::Bytes answerToW;  // empty: the controller's own answer with its size
    const char* state;
};

void PrintTo(const RefusedWrite& c, std::ostream* os) { *os << c.name; }

class RefusedWriteTest : public AppTest, public ::testing::WithParamInterface<RefusedWrite> {};

TEST_P(RefusedWriteTest, SaysWhyNothingWasWrittenAndKeepsTheWindow)
{
    escsim::State state = escsim::DefaultState();
    state.settings.eepromSize = GetParam().announcedSize;
    StartController(state);
    OpenWindow();
    ConnectOk();
    if (!GetParam().answerToW.empty())
        sim->Script(escsim::kWriteEeprom, escsim::Answer(GetParam().answerToW));

    testing::internal::CaptureStdout();
    Click(frame->m_buttonWrite);
    const bool told = WaitForState(GetParam().state);
    testing::internal::GetCapturedStdout();
    ASSERT_TRUE(told) << State();

    EXPECT_EQ(frame->m_textCtrlState->GetBackgroundColour(), kFailedRed);
    EXPECT_EQ(frame->m_textCtrlConnection->GetBackgroundColour(), kGreen);
    for (wxWindow* input : Inputs())
        EXPECT_TRUE(input->IsEnabled()) << input->GetName();
    for (wxWindow* page : {frame->m_panelGeneral, frame->m_panelSpecial, frame->m_panelAdvanced, frame->m_panelLog})
        EXPECT_TRUE(page->IsEnabled());
    EXPECT_EQ(frame->m_buttonConnect->GetLabel(), "Reconnect");
    EXPECT_TRUE(answers.Shown().empty());
    const escsim::Bytes got = sim->ReceivedBytes();
    EXPECT_EQ(got.back(), escsim::kWriteEeprom) << "record bytes went out";
    EXPECT_EQ(sim->Snapshot().eepromWrites, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, RefusedWriteTest,
    ::testing::Values(
        RefusedWrite{"Smaller", 300, {},
                     "Write refused: the ESC's parameter record is 300 bytes, this program's 386; nothing was "
                     "written.\n"},
        RefusedWrite{"OneByteSmaller", 385, {},
                     "Write refused: the ESC's parameter record is 385 bytes, this program's 386; nothing was "
                     "written.\n"},
        RefusedWrite{"LargerThanCanBeSent", 2049, {},
                     "Write refused: the ESC's parameter record is 2049 bytes, more than this program can send "
                     "(2048); nothing was written.\n"},
        RefusedWrite{"SizeNeverCame", 386, {'w'},
                     "Write refused: the ESC did not tell the size of its parameter record; nothing was "
                     "written.\n"}),
    CaseName());

// The failure colour goes with the refusal's text: a read that follows (the
// controller took no record) is told on the status colour.
TEST_F(AppTest, ReadAfterARefusedWriteIsToldOnTheStatusColour)
{
    StartController();
    OpenWindow();
    ConnectOk();
    sim->Script(escsim::kWriteEeprom, escsim::Answer({'w'}));
    testing::internal::CaptureStdout();
    Click(frame->m_buttonWrite);
    const bool refused = WaitForState(
        "Write refused: the ESC did not tell the size of its parameter record; nothing was written.\n");
    testing::internal::GetCapturedStdout();
    ASSERT_TRUE(refused) << State();
    ASSERT_EQ(frame->m_textCtrlState->GetBackgroundColour(), kFailedRed);

    Click(frame->m_buttonRead);
    ASSERT_TRUE(WaitForState(kParametersRead)) << State();
    EXPECT_EQ(frame->m_textCtrlState->GetBackgroundColour(), kGreen);
    EXPECT_EQ(frame->m_textCtrlConnection->GetBackgroundColour(), kGreen);
}

TEST_F(AppTest, ButtonsPressedWhileAJobRunsStartNothing)
{
    StartController();
    OpenWindow();
    ConnectOk();
    sim->ClearReceived();

    HoldAt(escsim::kReadEeprom);
    Click(frame->m_buttonRead);
    ASSERT_TRUE(sim->WaitForByte(escsim::kReadEeprom, 1, kMustHappenWithinMs));
    ASSERT_EQ(frame->m_jobNumber, kJobReadRecord);

    Click(frame->m_buttonRead);
    Click(frame->m_buttonWrite);
    Click(frame->m_buttonConnect);  // clears the State text and the rate, nothing more
    EXPECT_EQ(State(), "");
    EXPECT_EQ(frame->m_baudRate, 9600u);
    EXPECT_EQ(frame->m_jobNumber, kJobReadRecord);
    EXPECT_EQ(frame->m_buttonConnect->GetLabel(), "Reconnect");

    Release();
    ASSERT_TRUE(WaitForState(kParametersRead)) << State();
    const escsim::Bytes got = sim->ReceivedBytes();
    EXPECT_EQ(std::count(got.begin(), got.end(), escsim::kReadEeprom), 1);
    EXPECT_EQ(std::count(got.begin(), got.end(), escsim::kWriteEeprom), 0);
    EXPECT_EQ(std::count(got.begin(), got.end(), escsim::kLogin), 0);
}

TEST_F(AppTest, AResultArrivingAfterANewJobStartedIsIgnored)
{
    StartController();
    OpenWindow();
    ConnectOk();

    HoldAt(escsim::kReadEeprom);
    Click(frame->m_buttonRead);
    ASSERT_TRUE(sim->WaitForByte(escsim::kReadEeprom, 1, kMustHappenWithinMs));

    // An end event of an earlier job, handled only now.
    PostWorkerEvent(frame, ThreadEndEvent, WriteEepromFailed);
    PumpEvents();
    EXPECT_EQ(State(), kParametersRead);
    EXPECT_EQ(frame->m_textCtrlState->GetBackgroundColour(), kGreen);
    EXPECT_TRUE(frame->m_buttonRead->IsEnabled());
    EXPECT_TRUE(frame->m_panelGeneral->IsEnabled());

    Release();
    frame->m_textCtrlState->ChangeValue("");
    ASSERT_TRUE(WaitForState(kParametersRead)) << State();
}
