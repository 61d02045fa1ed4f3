#pragma once
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

namespace platform {

// One background thread that runs posted jobs once their delay has passed, in order of due
// time (jobs due together run in the order they were posted). The desktop stand-ins of the
// phone services use it as "the service's own thread". Destroying it drops the jobs not yet
// run and joins the thread without waiting out their delays.
class WorkerThread {
public:
    explicit WorkerThread(std::string name);
    ~WorkerThread();
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    void Post(std::function<void()> job, std::chrono::milliseconds delay = std::chrono::milliseconds(0));
    std::thread::id id() const { return thread_.get_id(); }

private:
    using Clock = std::chrono::steady_clock;
    using Key = std::pair<Clock::time_point, uint64_t>;  // due time, then post order

    void Run();

    std::string name_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::map<Key, std::function<void()>> jobs_;
    uint64_t nextOrder_ = 0;
    bool stopping_ = false;
    std::thread thread_;  // last: started once everything above exists
};

}  // namespace platform
