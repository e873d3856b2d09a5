/*
 * Tests RThread's worker lifecycle through HeldWorker, a job that loops until a shared release
 * flag is set or, if it heeds stops, until JobBeingStopped() reports one. HeldWorker counts its
 * starts, stops and finishes in atomics. A second StartWorker must stop the first job and wait for
 * it to end, then start a fresh job that this stop does not end. StopWorker must wait for a job
 * that ignores stops. Destroying a HeldWorker must stop its running job, and StopWorker without a
 * job must change nothing.
 */
#include "RThread.h"
#include "JobStop.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace {

using namespace std::chrono_literals;

// A job that runs until the test releases it or, when it heeds stops, until
// it is stopped; it counts its runs and the stops it saw.
class HeldWorker : public RThread {
public:
    HeldWorker(std::atomic<bool>& release, bool heedsStop) : m_release(release), m_heedsStop(heedsStop) {}
    // Stopping in the destructor ends the job before the counters and the referenced release flag
    // it reads go away.
    ~HeldWorker() override { StopWorker(); }

    wxThread::ExitCode Entry() override
    {
        started.fetch_add(1);
        while (!m_release.load()) {
            if (m_heedsStop && JobBeingStopped()) {
                stopped.fetch_add(1);
                break;
            }
            // The 5 ms sleep paces how often the job checks both flags.
            std::this_thread::sleep_for(5ms);
        }
        finished.fetch_add(1);
        return nullptr;
    }

    using RThread::IsWorkerRunning;
    using RThread::StartWorker;
    using RThread::StopWorker;

    std::atomic<int> started{0};
    std::atomic<int> stopped{0};
    std::atomic<int> finished{0};

private:
    // This is a reference: the flag belongs to the test and must outlive the worker.
    std::atomic<bool>& m_release;
    bool m_heedsStop;
};

// Polls up to 1000 times at 5 ms each, about five seconds, and reports whether counter has reached
// value.
bool WaitFor(const std::atomic<int>& counter, int value)
{
    for (int i = 0; i < 1000 && counter.load() < value; ++i)
        std::this_thread::sleep_for(5ms);
    return counter.load() >= value;
}

}  // namespace

TEST(RThreadTest, NextJobStopsTheEarlierWorkerAndStartsWithAStopOfItsOwn)
{
    std::atomic<bool> release{false};
    HeldWorker worker(release, /*heedsStop=*/true);
    ASSERT_TRUE(worker.StartWorker());
    ASSERT_TRUE(WaitFor(worker.started, 1));

    ASSERT_TRUE(worker.StartWorker());
    // Both counts are already 1 when the second StartWorker returns, which shows it waited for the
    // first job to end.
    EXPECT_EQ(worker.stopped.load(), 1);
    EXPECT_EQ(worker.finished.load(), 1) << "the first job ended before the second started";
    ASSERT_TRUE(WaitFor(worker.started, 2));
    // The pause gives a stop left over from the first job time to end the second one, which the
    // running check below would then catch.
    std::this_thread::sleep_for(50ms);
    EXPECT_TRUE(worker.IsWorkerRunning()) << "the second job is not stopped by the first one's stop";

    release = true;
    worker.StopWorker();
    EXPECT_EQ(worker.finished.load(), 2);
    EXPECT_EQ(worker.stopped.load(), 1);
    EXPECT_FALSE(worker.IsWorkerRunning());
}

TEST(RThreadTest, AWorkerIsWaitedForNotKilled)
{
    std::atomic<bool> release{false};
    HeldWorker worker(release, /*heedsStop=*/false);
    ASSERT_TRUE(worker.StartWorker());
    // This job never checks for stops, so StopWorker can only return after the releaser sets the
    // flag 200 ms later.
    std::thread releaser([&] {
        std::this_thread::sleep_for(200ms);
        release = true;
    });
    worker.StopWorker();
    EXPECT_EQ(worker.finished.load(), 1);
    releaser.join();
}

TEST(RThreadTest, DestructionStopsARunningWorker)
{
    std::atomic<bool> release{false};  // never released: only the stop ends the job
    auto worker = std::make_unique<HeldWorker>(release, /*heedsStop=*/true);
    ASSERT_TRUE(worker->StartWorker());
    ASSERT_TRUE(WaitFor(worker->started, 1));
    // reset runs ~HeldWorker, whose StopWorker has to end the job; the release flag is never set,
    // so the test would hang otherwise.
    worker.reset();
}

TEST(RThreadTest, StopWithoutWorkerDoesNothing)
{
    std::atomic<bool> release{true};
    HeldWorker worker(release, /*heedsStop=*/true);
    worker.StopWorker();
    EXPECT_FALSE(worker.IsWorkerRunning());
    EXPECT_EQ(worker.started.load(), 0);
}
