// The simulated controller waits for the programs without spinning:
// `run.sh --sim` keeps one beside a program for as long as it runs, and the
// suite runs many at once.
#include "sim_controller.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

namespace {

struct IdleCase {
    const char* name;
    bool portOpenedAndClosed;  // a program came and went
};

void PrintTo(const IdleCase& idle, std::ostream* out) { *out << idle.name; }

class SimulatorIdle : public ::testing::TestWithParam<IdleCase> {};

// Counted where the simulator waits rather than read off the processor time,
// which a shared, loaded machine inflates by whatever else it does.
TEST_P(SimulatorIdle, WaitsWithoutSpinningWhileNobodySpeaks)
{
    escsim::SimController sim;
    if (GetParam().portOpenedAndClosed) {
        const int fd = open(sim.PortPath().c_str(), O_RDWR | O_NOCTTY);
        ASSERT_GE(fd, 0);
        close(fd);
    }
    const long before = sim.Wakeups();
    std::this_thread::sleep_for(std::chrono::seconds(2));
    const long wakeups = sim.Wakeups() - before;
    // Looking at its controls every 20 ms it comes back about 100 times in
    // 2 s, fewer on a busy machine; waits that return at once, thousands.
    EXPECT_GT(wakeups, 0);
    EXPECT_LE(wakeups, 200);
}

INSTANTIATE_TEST_SUITE_P(Line, SimulatorIdle,
                         ::testing::Values(IdleCase{"Untouched", false}, IdleCase{"AfterAProgramLeft", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
