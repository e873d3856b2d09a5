// The simulated controller waits for the programs without using the processor:
// `run.sh --sim` keeps one beside a program for as long as it runs, and the
// suite runs many at once.
#include "sim_controller.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

std::chrono::microseconds ProcessorTime()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return std::chrono::seconds(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           std::chrono::microseconds(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
}

struct IdleCase {
    const char* name;
    bool portOpenedAndClosed;  // a program came and went
};

class SimulatorIdle : public ::testing::TestWithParam<IdleCase> {};

TEST_P(SimulatorIdle, TakesNextToNoProcessorTimeWhileNobodySpeaks)
{
    escsim::SimController sim;
    if (GetParam().portOpenedAndClosed) {
        const int fd = open(sim.PortPath().c_str(), O_RDWR | O_NOCTTY);
        ASSERT_GE(fd, 0);
        close(fd);
    }
    const auto before = ProcessorTime();
    std::this_thread::sleep_for(std::chrono::seconds(2));
    const auto used = ProcessorTime() - before;
    // Waking every few milliseconds costs well under a millisecond a second;
    // a loop that polls without waiting took 50 ms and more a second.
    EXPECT_LT(used, std::chrono::milliseconds(40)) << used.count() << " us in 2 s";
}

INSTANTIATE_TEST_SUITE_P(Line, SimulatorIdle,
                         ::testing::Values(IdleCase{"Untouched", false}, IdleCase{"AfterAProgramLeft", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
