#include "RThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

using namespace std::chrono_literals;

// A job that runs until the test releases it and counts its finished runs.
class HeldWorker : public RThread {
public:
    HeldWorker(std::atomic<bool>& release, std::atomic<int>& finished) : m_release(release), m_finished(finished) {}
    ~HeldWorker() override { WaitAndDeleteWorker(); }

    wxThread::ExitCode Entry() override
    {
        while (!m_release.load())
            std::this_thread::sleep_for(5ms);
        m_finished.fetch_add(1);
        return nullptr;
    }

    using RThread::IsWorkerRunning;
    using RThread::StartWorker;
    using RThread::WaitAndDeleteWorker;

private:
    std::atomic<bool>& m_release;
    std::atomic<int>& m_finished;
};

}  // namespace

TEST(RThreadTest, NextJobWaitsForTheEarlierWorkerInsteadOfKillingIt)
{
    std::atomic<bool> release{false};
    std::atomic<int> finished{0};
    HeldWorker worker(release, finished);
    ASSERT_TRUE(worker.StartWorker());
    EXPECT_TRUE(worker.IsWorkerRunning());

    std::thread releaser([&] {
        std::this_thread::sleep_for(200ms);
        release = true;
    });
    ASSERT_TRUE(worker.StartWorker());
    EXPECT_EQ(finished.load(), 1) << "the first job ran to its end before the second started";
    worker.WaitAndDeleteWorker();
    releaser.join();
    EXPECT_EQ(finished.load(), 2);
    EXPECT_FALSE(worker.IsWorkerRunning());
}

TEST(RThreadTest, DestructionWaitsForARunningWorker)
{
    std::atomic<bool> release{false};
    std::atomic<int> finished{0};
    std::thread releaser([&] {
        std::this_thread::sleep_for(150ms);
        release = true;
    });
    {
        HeldWorker worker(release, finished);
        ASSERT_TRUE(worker.StartWorker());
    }
    EXPECT_EQ(finished.load(), 1);
    releaser.join();
}

TEST(RThreadTest, WaitWithoutWorkerDoesNothing)
{
    std::atomic<bool> release{true};
    std::atomic<int> finished{0};
    HeldWorker worker(release, finished);
    worker.WaitAndDeleteWorker();
    EXPECT_FALSE(worker.IsWorkerRunning());
    EXPECT_EQ(finished.load(), 0);
}
