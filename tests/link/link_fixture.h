// A link object that records what it reports, and a fixture that connects
// one to a fresh simulated controller through the real serial layer.
#pragma once

#include "ComThread.h"
#include "sim_controller.h"
#include "wait_bounds.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include <termios.h>
#include <string>
#include <vector>

struct PostedMessage {
    int id;
    int kind;
    int value;
    std::string text;
};

class RecordingLink : public ComThread {
public:
    RecordingLink(unsigned int baud, char* port) : ComThread(baud, port) {}
    void InformProgress_cb(int percent) override { progress.push_back(percent); }
    void ComPostMessage(int id, int kind, int value, const char* text) override
    {
        posts.push_back({id, kind, value, text});
    }
    std::vector<int> progress;
    std::vector<PostedMessage> posts;
};

class SimLinkTest : public ::testing::Test {
protected:
    void SetUp() override { gAbortWorkerThread = 0; }
    void TearDown() override
    {
        if (link)
            link->ComClose();
        gAbortWorkerThread = 0;
    }

    // Starts the simulator and opens the link to it at `baud`.
    void Connect(const escsim::State& state = escsim::DefaultState(), unsigned baud = 9600)
    {
        sim = std::make_unique<escsim::SimController>(state);
        portName = sim->PortPath();
        link = std::make_unique<RecordingLink>(baud, portName.data());
        ASSERT_EQ(link->ComOpen(), 1);
        if (state.settings.powerOnDelayMs == 0) {
            // Start after the controller's hello, as a command after the login would.
            ASSERT_TRUE(sim->WaitPowered(10000));
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            tcflush(link->m_port, TCIFLUSH);
        }
    }

    // What the controller received after the command byte `command` (the
    // command included), once the line has been quiet.
    escsim::Bytes ReceivedFrom(uint8_t command) const
    {
        escsim::Bytes all = sim->ReceivedBytes();
        for (size_t i = 0; i < all.size(); ++i) {
            if (all[i] == command)
                return escsim::Bytes(all.begin() + i, all.end());
        }
        return {};
    }

    std::unique_ptr<escsim::SimController> sim;
    std::string portName;
    std::unique_ptr<RecordingLink> link;
};

inline escsim::State PoweredOff()
{
    escsim::State state = escsim::DefaultState();
    state.settings.powerOnDelayMs = -1;
    return state;
}
