/*
 * Checks the order in which WorkerThread runs its jobs and that destroying it drops those not yet
 * due.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

#include "platform/sdk/WorkerThread.h"

using namespace platform;
using namespace std::chrono_literals;

TEST(WorkerThreadTest, RunsJobsByDueTimeThenPostOrder) {
    // These outlive the worker, whose jobs refer to them.
    std::mutex mutex;
    std::condition_variable done;
    std::vector<int> order;
    {
        WorkerThread worker("test");
        auto note = [&](int n) {
            // The number is copied because the parameter is gone once note returns.
            return [&, n] {
                std::lock_guard lock(mutex);
                order.push_back(n);
                done.notify_all();
            };
        };
        // Posted first but due last, so post order alone would give 3, 1, 2.
        worker.Post(note(3), 60ms);
        worker.Post(note(1));
        worker.Post(note(2));
        std::unique_lock lock(mutex);
        // Waiting releases the mutex, which the jobs need to add their numbers.
        ASSERT_TRUE(done.wait_for(lock, 2s, [&] { return order.size() == 3; }));
    }
    EXPECT_EQ(order, (std::vector{1, 2, 3}));
}

TEST(WorkerThreadTest, GoingAwayDropsWaitingJobsWithoutWaitingForThem) {
    bool ran = false;
    auto started = std::chrono::steady_clock::now();
    {
        WorkerThread worker("test");
        worker.Post([&] { ran = true; }, 10s);
    }
    EXPECT_LT(std::chrono::steady_clock::now() - started, 2s);
    EXPECT_FALSE(ran);
}
