// The configuration window in the test's process, talking to a simulated
// controller on a pseudo-terminal named COM7 in "comm.cfg".
#pragma once

#include "ComThread.h"
#include "Velkor_ConfigMainFrame.h"
#include "event_pump.h"
#include "modal_answers.h"
#include "sim_controller.h"
#include "temp_folder.h"
#include "user_actions.h"

#include <gtest/gtest.h>
#include <wx/weakref.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <string>

// Reaches the window's controls and state as the tests need them.
class FrameProbe : public Velkor_ConfigMainFrame {
public:
    FrameProbe() : Velkor_ConfigMainFrame(nullptr) {}

    using MainFrame::m_buttonConnect;
    using MainFrame::m_buttonRead;
    using MainFrame::m_buttonWrite;
    using MainFrame::m_checkBoxUserView;
    using MainFrame::m_gaugeProgress;
    using MainFrame::m_panelAdvanced;
    using MainFrame::m_panelGeneral;
    using MainFrame::m_panelLog;
    using MainFrame::m_panelSpecial;
    using MainFrame::m_spinCtrlId1;
    using MainFrame::m_spinCtrlPpmPeriod;
    using MainFrame::m_textCtrlBatteryLows;
    using MainFrame::m_textCtrlConnection;
    using MainFrame::m_textCtrlFwVersion;
    using MainFrame::m_textCtrlSerialNr;
    using MainFrame::m_textCtrlState;
    using MainFrame::m_textCtrlType;
    using Velkor_ConfigMainFrame::m_baudRate;
    using Velkor_ConfigMainFrame::m_config;
    using Velkor_ConfigMainFrame::m_connected;
    using Velkor_ConfigMainFrame::m_fwHeader;
    using Velkor_ConfigMainFrame::m_gaugePercent;
    using Velkor_ConfigMainFrame::m_hwHeader;
    using Velkor_ConfigMainFrame::m_jobNumber;
    using Velkor_ConfigMainFrame::m_logo;
    using Velkor_ConfigMainFrame::m_presets;
    using Velkor_ConfigMainFrame::m_typeText;
    using RThread::IsWorkerRunning;

    void ChooseMenu(void (Velkor_ConfigMainFrame::*handler)(wxCommandEvent&))
    {
        wxCommandEvent event(wxEVT_MENU);
        (this->*handler)(event);
    }
    using Velkor_ConfigMainFrame::OnMenuAbout;
    using Velkor_ConfigMainFrame::OnMenuConnection;
    using Velkor_ConfigMainFrame::OnMenuExitClicked;

    // Refuses new worker threads, as a system out of resources would.
    bool refuseWorkers = false;

protected:
    bool LaunchWorker() override { return !refuseWorkers && Velkor_ConfigMainFrame::LaunchWorker(); }
};

const wxColour kYellow(255, 255, 0);
const wxColour kGreen(0, 255, 0);
const wxColour kFailedRed(255, 63, 0);

const std::string kParametersRead = "actual parameters read from device.\n";
const std::string kConnectFailed = "Connection Failed!!!!\nPlease check connections an Retry!\n";

class AppTest : public ::testing::Test {
protected:
    void SetUp() override { gAbortWorkerThread = 0; }

    void TearDown() override
    {
        Release();
        if (frameRef)
            frame->Destroy();
        PumpUntil([&] { return !frameRef; }, std::chrono::seconds(10));
        sim.reset();
        unsetenv("ESC_SERIAL_MAP");
    }

    // A simulated controller named COM7, and "comm.cfg" naming it.
    void StartController(const escsim::State& state = escsim::DefaultState(), bool writeCommCfg = true)
    {
        sim = std::make_unique<escsim::SimController>(state);
        const std::string map = folder.File("serial.map");
        ASSERT_TRUE(sim->WriteSerialMap(map, "COM7"));
        setenv("ESC_SERIAL_MAP", map.c_str(), 1);
        if (writeCommCfg)
            WriteWholeFile(folder.File("comm.cfg"), "COM7");
    }

    void OpenWindow()
    {
        frame = new FrameProbe();
        frameRef = frame;
        frame->Show();
        PumpEvents();
    }

    bool Closed() const { return !frameRef; }

    std::string State() const { return Text(frame->m_textCtrlState); }

    // Waits until the State text reads `text` (or the window has gone).
    bool WaitForState(const std::string& text,
                      std::chrono::milliseconds timeout = std::chrono::milliseconds(kMustHappenWithinMs))
    {
        return PumpUntil([&] { return !frameRef || State() == text; }, timeout) && frameRef;
    }

    // A connect that ends with the record read and accepted.
    void ConnectOk()
    {
        Click(frame->m_buttonConnect);
        ASSERT_TRUE(WaitForState(kParametersRead)) << State();
    }

    // The controller stops at its next `command` byte until Release().
    void HoldAt(uint8_t command)
    {
        auto held = heldCommand;
        auto released = release;
        held->store(command);
        released->store(false);
        sim->SetRawHook([held, released](escsim::Line& line, uint8_t byte) {
            if (byte == held->load()) {
                held->store(0);
                while (!released->load())
                    line.Sleep(5);
            }
            return false;
        });
    }
    void Release() { release->store(true); }

    TempWorkingFolder folder;
    std::unique_ptr<escsim::SimController> sim;
    ModalAnswers answers;
    FrameProbe* frame = nullptr;
    wxWeakRef<wxWindow> frameRef;

private:
    std::shared_ptr<std::atomic<int>> heldCommand = std::make_shared<std::atomic<int>>(0);
    std::shared_ptr<std::atomic<bool>> release = std::make_shared<std::atomic<bool>>(true);
};
