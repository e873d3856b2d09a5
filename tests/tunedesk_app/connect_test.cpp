// Connecting: the states the window passes through, a port that does not
// open and what its box says, a connect called off while it waits for the
// controller, and Exit.
#include "app_fixture.h"
#include "by_id_path.h"
#include "case_name.h"
#include "connection_dialog_use.h"
#include "no_port_file.h"
#include "open_watch.h"
#include "port_trouble.h"
#include "unprivileged_user.h"

#include <chrono>
#include <cstring>
#include <optional>

namespace {

// A controller whose type and variant the window maps to a model name, checked in the type field
// after a connect.
escsim::State ModelState()
{
    escsim::State state = escsim::DefaultState();
    state.fw.Type = 0x1600;
    state.fw.Variant = 0x00058110;  // bits 16 to 19 do not count for the family
    return state;
}

}  // namespace

TEST_F(AppTest, GoodConnectGoesFromWaitingThroughConnectingToConnected)
{
    StartController(ModelState());
    OpenWindow();
    // Stops the controller before it answers the rate request, so the "connecting" state can be
    // observed before the connect completes.
    HoldAt(escsim::kBaudRequest);

    Click(frame->m_buttonConnect);
    // The label and the waiting text change within the click itself, before any wait.
    EXPECT_EQ(frame->m_buttonConnect->GetLabel(), "Abort");
    EXPECT_EQ(State(), "Waiting for target, please apply or cycle power\n");

    ASSERT_TRUE(WaitForState("connecting... please wait...\n")) << State();
    EXPECT_EQ(frame->m_textCtrlState->GetBackgroundColour(), kYellow);
    EXPECT_EQ(frame->m_textCtrlConnection->GetBackgroundColour(), kYellow);
    EXPECT_EQ(frame->m_jobNumber, kJobIdle);  // idle while the worker goes on
    EXPECT_FALSE(frame->m_panelGeneral->IsEnabled());

    // Lets the held handshake go on, so the connect can finish.
    Release();
    ASSERT_TRUE(WaitForState(kParametersRead)) << State();
    EXPECT_EQ(frame->m_textCtrlState->GetBackgroundColour(), kGreen);
    EXPECT_EQ(frame->m_textCtrlConnection->GetBackgroundColour(), kGreen);
    EXPECT_EQ(frame->m_buttonConnect->GetLabel(), "Reconnect");
    EXPECT_TRUE(frame->m_buttonRead->IsEnabled());
    EXPECT_TRUE(frame->m_buttonWrite->IsEnabled());
    for (wxWindow* page : {frame->m_panelGeneral, frame->m_panelSpecial, frame->m_panelAdvanced, frame->m_panelLog})
        EXPECT_TRUE(page->IsEnabled());
    EXPECT_TRUE(frame->m_logo->IsEnabled());
    EXPECT_EQ(frame->m_connected, 1);

    EXPECT_EQ(Text(frame->m_textCtrlType), "Velkor Helix 160");
    EXPECT_EQ(Text(frame->m_textCtrlFwVersion), "1.03300");
    EXPECT_EQ(Text(frame->m_textCtrlSerialNr), "4711");
    // Both the window and the line report the agreed rate, 57600, not the 9600 the port opens at.
    EXPECT_EQ(frame->m_baudRate, 57600u);
    EXPECT_EQ(sim->LineBaud(), 57600);
    EXPECT_EQ(frame->m_gaugeProgress->GetValue(), 100);

    const escsim::State controller = sim->Snapshot();
    // Byte-for-byte comparison of the whole structures, so every field read from the controller,
    // padding included, must match what the window holds.
    EXPECT_EQ(std::memcmp(&frame->m_config, &controller.eeprom, sizeof controller.eeprom), 0);
    EXPECT_EQ(std::memcmp(&frame->m_hwHeader, &controller.hw, sizeof controller.hw), 0);
    EXPECT_EQ(std::memcmp(&frame->m_fwHeader, &controller.fw, sizeof controller.fw), 0);
    EXPECT_TRUE(answers.Shown().empty());
}

TEST_F(AppTest, FirmwareOfAnotherControllerShowsNoValidSerialNumber)
{
    escsim::State state = ModelState();
    // The firmware serial number is one more than the hardware's; the version is still shown while
    // the serial field reports it invalid.
    state.fw.SN = state.hw.SN + 1;
    StartController(state);
    OpenWindow();

    ConnectOk();
    EXPECT_EQ(Text(frame->m_textCtrlSerialNr), "  Not Valid!");
    EXPECT_EQ(Text(frame->m_textCtrlFwVersion), "1.03300");
}

class NoPortChosen : public AppTest, public testing::WithParamInterface<NoPortFileCase> {};

// A first start, and port files like it: the connect opens nothing, and the
// box and the console line say that no port is chosen and where to choose one.
TEST_P(NoPortChosen, ConnectOpensNothingAndSaysWhereToChooseAPort)
{
    // No "comm.cfg" is written. A file with the placeholder port name is created and watched, so a
    // connect that tried to open that text as a path would show up as an open.
    StartController(escsim::DefaultState(), /*writeCommCfg=*/false);
    OpenWatch placeholder(folder.File("no valid COM-Port"));
    ASSERT_TRUE(placeholder.Ok());
    OpenWindow();
    // The parameter's port file is put in place only after the window is open.
    ASSERT_TRUE(LeaveNoPortFile(GetParam().file, folder.Path(), frame));

    testing::internal::CaptureStderr();
    Click(frame->m_buttonConnect);
    // The wait result is stored and asserted only after the captured stderr is taken, so the
    // capture is ended even when the wait fails.
    const bool failed = WaitForState(kConnectFailed);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "ser_posix: ser_open(): no port has been chosen yet: choose one under Config > Connection\n");
    ASSERT_TRUE(failed) << State();

    ASSERT_EQ(answers.Shown().size(), 1u);
    const ShownDialog& box = answers.Shown()[0];
    EXPECT_EQ(box.message, std::string("Interface could not be opend!\n please Check comm-settings!\n\n") +
                               kNoPortChosenLines);
    EXPECT_EQ(box.caption, "Error opening interface");
    EXPECT_TRUE(box.style & wxICON_INFORMATION);
    EXPECT_TRUE(box.hasParent);
    EXPECT_FALSE(placeholder.Opened());

    EXPECT_EQ(frame->m_textCtrlState->GetBackgroundColour(), kFailedRed);
    EXPECT_EQ(frame->m_textCtrlConnection->GetBackgroundColour(), kFailedRed);
    EXPECT_EQ(frame->m_buttonConnect->GetLabel(), "Reconnect");
    EXPECT_FALSE(frame->m_panelGeneral->IsEnabled());
    // After a failed open the rate falls back to 9600 and the controller has received no byte.
    EXPECT_EQ(frame->m_baudRate, 9600u);
    EXPECT_EQ(frame->m_jobResult, LoginFailed);
    EXPECT_TRUE(sim->ReceivedBytes().empty());
}

INSTANTIATE_TEST_SUITE_P(PortFiles, NoPortChosen, testing::ValuesIn(kNoPortFiles), CaseName());

// The stable name of a USB serial adapter, typed into Config > Connection,
// is written, shown and opened whole by every job.
TEST_F(AppTest, ConnectsThroughAStableDevicePathNamedInTheDialog)
{
    StartController(escsim::DefaultState(), /*writeCommCfg=*/false);
    unsetenv("ESC_SERIAL_MAP");  // a path needs no map
    // A 110-character device path, so a long name that got truncated anywhere would fail to open
    // or fail to compare.
    const std::string path = MakeByIdPath(folder.Path(), sim->PortPath(), 110);
    ASSERT_EQ(path.size(), 110u);
    OpenWindow();

    ASSERT_TRUE(NamePortInNewDialog(frame, path));
    EXPECT_EQ(ReadWholeFile(folder.File("comm.cfg")), path);
    EXPECT_EQ(PortNameInNewDialog(frame), path);

    ConnectOk();
    sim->Update([](escsim::State& s) { s.eeprom.TxDropout = 77; });
    // Clears the state text so the following wait cannot be satisfied by the text the connect
    // left.
    frame->m_textCtrlState->ChangeValue("");
    Click(frame->m_buttonRead);
    ASSERT_TRUE(WaitForState(kParametersRead)) << State();
    EXPECT_EQ(frame->m_config.TxDropout, 77);
    EXPECT_TRUE(answers.Shown().empty());
}

class OpenFailureBox : public AppTest, public testing::WithParamInterface<PortTroubleCase> {};

// The box keeps its text and adds the port it tried and why it did not open.
TEST_P(OpenFailureBox, NamesThePortAndTheReason)
{
    PortTroubleSetup port(GetParam().trouble, folder.Path());
    ASSERT_TRUE(port.Ok());
    OpenWindow();
    {
        // The unprivileged user is active only for the click and the wait; leaving the block
        // restores the previous user before the box is checked.
        std::optional<AsUnprivilegedUser> user;
        if (port.NeedsOrdinaryUser()) {
            user.emplace();
            ASSERT_TRUE(user->Ok());
        }
        Click(frame->m_buttonConnect);
        ASSERT_TRUE(WaitForState(kConnectFailed)) << State();
    }
    ASSERT_EQ(answers.Shown().size(), 1u);
    EXPECT_EQ(answers.Shown()[0].message,
              "Interface could not be opend!\n please Check comm-settings!\n\n" + port.Lines());
    EXPECT_EQ(answers.Shown()[0].caption, "Error opening interface");
}

INSTANTIATE_TEST_SUITE_P(Ports, OpenFailureBox, testing::ValuesIn(kPortTroubles), CaseName());

TEST_F(AppTest, FailedConnectAfterGoodOneKeepsReadAndWriteButClosesPages)
{
    StartController();
    OpenWindow();
    ConnectOk();

    // Without "comm.cfg" the reconnect cannot open a port, while the record from the first connect
    // is still held.
    std::remove(folder.File("comm.cfg").c_str());
    Click(frame->m_buttonConnect);
    ASSERT_TRUE(WaitForState(kConnectFailed)) << State();
    EXPECT_TRUE(frame->m_buttonRead->IsEnabled());
    EXPECT_TRUE(frame->m_buttonWrite->IsEnabled());
    EXPECT_FALSE(frame->m_panelLog->IsEnabled());
    EXPECT_EQ(frame->m_baudRate, 9600u);
    EXPECT_EQ(frame->m_connected, 0);
}

TEST_F(AppTest, ConnectPressedAgainWhileWaitingCallsTheConnectOff)
{
    ConnectToAControllerStillOff();
    // A second press while the connect waits at the login stops it: the label, the buttons and the
    // cleared state text change at once, and the failure text follows once the worker ends.
    Click(frame->m_buttonConnect);
    EXPECT_EQ(frame->m_buttonConnect->GetLabel(), "Connect");
    EXPECT_FALSE(frame->m_buttonRead->IsEnabled());
    EXPECT_FALSE(frame->m_buttonWrite->IsEnabled());
    EXPECT_EQ(State(), "");

    ASSERT_TRUE(WaitForState(kConnectFailed, std::chrono::seconds(10))) << State();
    EXPECT_EQ(frame->m_buttonConnect->GetLabel(), "Reconnect");
    EXPECT_EQ(frame->m_jobNumber, kJobIdle);
}

// Connect pressed again right after the login of a connect: the earlier one
// is stopped while it agrees on a faster rate, and the new one opens the
// port at 9600.
TEST_F(AppTest, ConnectPressedWhileTheLastOneAgreesOnItsRateStartsAt9600)
{
    StartController();
    OpenWindow();
    HoldAt(escsim::kBaudRequest);
    Click(frame->m_buttonConnect);
    ASSERT_TRUE(WaitForState("connecting... please wait...\n")) << State();

    // Pressing during the held rate request resets the rate to 9600 within the click; after
    // Release the new connect agrees on 57600 again.
    Click(frame->m_buttonConnect);
    EXPECT_EQ(frame->m_baudRate, 9600u);
    Release();

    ASSERT_TRUE(WaitForState(kParametersRead)) << State();
    EXPECT_EQ(frame->m_baudRate, 57600u);
}

TEST_F(AppTest, ExitAnsweredNoStopsAWaitingConnectAndKeepsTheWindow)
{
    ConnectToAControllerStillOff();
    // Answering No still stops the waiting connect, which then ends as a failed connect while the
    // window stays.
    answers.Answer(wxID_NO);
    frame->ChooseMenu(&TunedeskProbe::OnMenuExitClicked);

    ASSERT_EQ(answers.Shown().size(), 1u);
    EXPECT_EQ(answers.Shown()[0].message, "Do you really want to Exit?");
    EXPECT_EQ(answers.Shown()[0].caption, "Exit");
    EXPECT_TRUE(answers.Shown()[0].style & wxYES_NO);
    EXPECT_TRUE(answers.Shown()[0].style & wxICON_QUESTION);
    EXPECT_FALSE(answers.Shown()[0].hasParent);
    ASSERT_TRUE(WaitForState(kConnectFailed, std::chrono::seconds(10))) << State();
    EXPECT_FALSE(Closed());

    // The next job clears the stop request again.
    sim->PowerOn();
    Click(frame->m_buttonConnect);
    ASSERT_TRUE(WaitForState(kParametersRead)) << State();
}

TEST_F(AppTest, ExitAnsweredYesClosesTheWindowAlsoDuringALoginWait)
{
    ConnectToAControllerStillOff();
    answers.Answer(wxID_YES);
    frame->ChooseMenu(&TunedeskProbe::OnMenuExitClicked);
    // The window goes within ten seconds even though the worker is still waiting for a controller
    // that never powers on.
    EXPECT_TRUE(PumpUntil([&] { return Closed(); }, std::chrono::seconds(10)));
}
