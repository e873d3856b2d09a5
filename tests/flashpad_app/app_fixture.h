// The updater's window in the test process, talking to a simulated controller
// on a pseudo-terminal through the real link: "comm.cfg" names COM7, which
// the serial device map file points at the simulator.
#pragma once

#include "MainFrame.h"
#include "event_pump.h"
#include "flashpad_probe.h"
#include "modal_answers.h"
#include "sim_controller.h"
#include "temp_folder.h"
#include "user_actions.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// The window with its state and controls open to the tests.
class FlashpadProbe : public MainFrameMembers<FW_MainFrame> {
public:
    FlashpadProbe() : MainFrameMembers(nullptr) {}

    using FW_MainFrame::m_bootHeader;
    using FW_MainFrame::m_cmd;
    using FW_MainFrame::m_connected;
    using FW_MainFrame::m_deviceFwHeader;
    using FW_MainFrame::m_deviceFwValid;
    using FW_MainFrame::m_eeConfig;
    using FW_MainFrame::m_fileFwHeader;
    using FW_MainFrame::m_fileSelected;
    using FW_MainFrame::m_gaugeValue;
    using FW_MainFrame::m_restoreParams;
    using FW_MainFrame::m_result;

    using FW_MainFrame::GetTypeString;
    using FW_MainFrame::IsWorkerRunning;
    using FW_MainFrame::TakeChosenFile;

    bool Idle() const { return m_cmd == 0 && !IsWorkerRunning(); }

    // Refuses new worker threads, as a system out of resources would.
    bool refuseWorkers = false;

protected:
    bool LaunchWorker() override { return !refuseWorkers && FW_MainFrame::LaunchWorker(); }
};

class FlashpadAppTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the simulated controller and names it in "comm.cfg".
    void StartController(const escsim::State& state = escsim::DefaultState());
    // Creates the window; the simulator (if any) should run already.
    void OpenWindow();
    // The simulated controller in `state` and the window as after a connect to it.
    void StartConnected(const escsim::State& state = escsim::DefaultState());

    // As File > Load's dialog answered OK with this file (a GTK file dialog
    // that is never shown gives no path).
    void LoadThroughTheDialog(const std::string& path);
    void Tick(bool on);

    // A controller that stays off, and a connect whose worker waits for it.
    void ConnectToAControllerStillOff();

    // Clicks Connect and waits until the sequence rests: the worker is idle
    // and no event follows for a while.
    void ConnectAndSettle();
    // Pumps until the worker is idle and nothing happens for `quietMs`.
    bool Settle(int quietMs = 300, int timeoutMs = kMustHappenWithinMs);

    // The controls that take input, which a window closing after its restore disables.
    std::vector<wxWindow*> Inputs() const
    {
        return {frame->m_buttonConnect, frame->m_buttonQuit, frame->m_buttonUpdate, frame->m_checkBoxSaveConfig};
    }

    // Every state the progress log was in after text was appended to it.
    std::string Log() const;
    // The texts as they were appended, between the clears.
    const std::vector<std::string>& Appended() const { return m_appended; }

    // An update file: the header, then `image` (after the 4096-byte header
    // area, or right after byte 36 for the old format).
    std::string WriteUpdateFile(const std::string& name, const FW_Header_tag& header, const std::string& image,
                                bool oldFormat = false);
    std::string BackupName() const;

    std::unique_ptr<TempWorkingFolder> folder;
    std::unique_ptr<escsim::SimController> sim;
    std::unique_ptr<ModalAnswers> boxes;
    FlashpadProbe* frame = nullptr;

private:
    std::vector<std::string> m_appended;
};

// The firmware header that fits the default simulated controller, at `version`.
FW_Header_tag FittingHeader(uint32_t version);
// Bytes that show a lost, doubled or moved record.
std::string PatternImage(size_t size, unsigned seed = 1);
// Whether a window background is this RGB colour.
testing::AssertionResult HasBackground(wxWindow* window, unsigned char r, unsigned char g, unsigned char b);
