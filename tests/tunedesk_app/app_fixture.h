// The configuration window in the test's process, talking to a simulated
// controller on a pseudo-terminal named COM7 in "comm.cfg".
#pragma once

#include "ComThread.h"
#include "event_pump.h"
#include "modal_answers.h"
#include "sim_controller.h"
#include "temp_folder.h"
#include "tunedesk_probe.h"
#include "user_actions.h"

#include <gtest/gtest.h>
#include <wx/weakref.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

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
        frame = new TunedeskProbe();
        frameRef = frame;
        frame->Show();
        PumpEvents();
    }

    bool Closed() const { return !frameRef; }

    // The controls that take input, which a window closing after its write disables.
    std::vector<wxWindow*> Inputs() const
    {
        return {frame->m_buttonConnect, frame->m_buttonRead, frame->m_buttonWrite, frame->m_notebook};
    }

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

    // A controller that stays off, and a connect that waits for it at the login.
    void ConnectToAControllerStillOff()
    {
        escsim::State state = escsim::DefaultState();
        state.settings.powerOnDelayMs = -1;
        StartController(state);
        OpenWindow();
        Click(frame->m_buttonConnect);
        ASSERT_TRUE(sim->WaitForByte(escsim::kLogin, 1, kMustHappenWithinMs));
    }

    // The controller stops at its next `command` byte until Release().
    void HoldAt(uint8_t command) { sim->HoldAt(command); }
    void Release()
    {
        if (sim)
            sim->ReleaseHold();
    }

    TempWorkingFolder folder;
    std::unique_ptr<escsim::SimController> sim;
    ModalAnswers answers;
    TunedeskProbe* frame = nullptr;
    wxWeakRef<wxWindow> frameRef;
};
