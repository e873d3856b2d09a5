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
    ~HeldWorker() override { StopWorker(); }

    wxThread::ExitCode Entry() override
    {
        started.fetch_add(1);
        while (!m_release.load()) {
            if (m_heedsStop && JobBeingStopped()) {
                stopped.fetch_add(1);
                break;
            }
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
    std::atomic<bool>& m_release;
    bool m_heedsStop;
};

// A job that writes something that must end whole: it begins the write at
// once (when its job is not being stopped yet) and holds it until released,
// noting whether a stop ended its waits meanwhile.
class WholeWriteWorker : public RThread {
public:
    explicit WholeWriteWorker(std::atomic<bool>& release) : m_release(release) {}
    ~WholeWriteWorker() override { JoinWorker(); }

    wxThread::ExitCode Entry() override
    {
        started.fetch_add(1);
        {
            WholeWrite write;
            begun = write.UnderWay();
            if (begun) {
                inWrite = true;
                while (!m_release.load()) {
                    if (LineWaitShouldEnd())
                        waitEndedEarly = true;
                    std::this_thread::sleep_for(1ms);
                }
            }
        }
        finished.fetch_add(1);
        return nullptr;
    }

    using RThread::IsWorkerRunning;
    using RThread::StartWorker;
    using RThread::StopWorker;
    using RThread::JoinWorker;

    std::atomic<int> started{0};
    std::atomic<int> finished{0};
    std::atomic<bool> begun{false};
    std::atomic<bool> inWrite{false};
    std::atomic<bool> waitEndedEarly{false};

private:
    std::atomic<bool>& m_release;
};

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
    EXPECT_EQ(worker.stopped.load(), 1);
    EXPECT_EQ(worker.finished.load(), 1) << "the first job ended before the second started";
    ASSERT_TRUE(WaitFor(worker.started, 2));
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

// ---- a worker inside a write that must end whole ------------------------------

TEST(RThreadTest, AWorkerInAWholeWriteIsNotWaitedForAndNoOtherStartsMeanwhile)
{
    std::atomic<bool> release{false};
    WholeWriteWorker worker(release);
    ASSERT_TRUE(worker.StartWorker());
    for (int i = 0; i < 1000 && !worker.inWrite.load(); ++i)
        std::this_thread::sleep_for(5ms);
    ASSERT_TRUE(worker.inWrite.load());

    RThread::ForgetWorkerWaits();
    EXPECT_FALSE(worker.StopWorker());  // a join would last until the release below
    EXPECT_EQ(RThread::LongestWorkerWait().count(), 0);
    EXPECT_FALSE(worker.StartWorker());
    EXPECT_EQ(worker.started.load(), 1);
    std::this_thread::sleep_for(50ms);
    EXPECT_TRUE(worker.IsWorkerRunning());
    EXPECT_FALSE(worker.waitEndedEarly.load()) << "the stop ended a wait inside the write";

    release = true;
    ASSERT_TRUE(WaitFor(worker.finished, 1));
    EXPECT_TRUE(worker.StopWorker());
    EXPECT_FALSE(worker.IsWorkerRunning());
}

// A stop that comes while the worker is about to begin the write: either the
// window finds the write begun and leaves the worker to it, and the worker
// does go on with the write, or the worker has not begun and never will, and
// the window waits for its end (a join of a begun write would hang here).
TEST(RThreadTest, AStopAndTheBeginOfAWholeWriteAlwaysSeeEachOther)
{
    for (int round = 0; round < 200; ++round) {
        std::atomic<bool> release{false};
        WholeWriteWorker worker(release);
        ASSERT_TRUE(worker.StartWorker());
        std::this_thread::sleep_for(std::chrono::microseconds(round % 20 * 50));
        if (worker.StopWorker()) {
            EXPECT_FALSE(worker.begun.load()) << "round " << round;
        } else {
            // Not released, a worker that began stays in its write; one that
            // declined it ends.
            for (int i = 0; i < 1000 && !worker.begun.load() && worker.finished.load() == 0; ++i)
                std::this_thread::sleep_for(1ms);
            EXPECT_TRUE(worker.begun.load()) << "round " << round;
            release = true;
            worker.JoinWorker();
        }
    }
}
