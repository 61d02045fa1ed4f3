#include "platform/sdk/WorkerThread.h"

#include "platform/core/Guard.h"

namespace platform {

WorkerThread::WorkerThread(std::string name) : name_(std::move(name)), thread_([this] { Run(); }) {}

WorkerThread::~WorkerThread() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    thread_.join();
}

void WorkerThread::Post(std::function<void()> job, std::chrono::milliseconds delay) {
    {
        std::lock_guard lock(mutex_);
        if (stopping_) return;
        jobs_.emplace(Key{Clock::now() + delay, nextOrder_++}, std::move(job));
    }
    wake_.notify_all();
}

void WorkerThread::Run() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (jobs_.empty()) {
            wake_.wait(lock);
            continue;
        }
        auto first = jobs_.begin();
        const Clock::time_point due = first->first.first;  // a copy: the job may be gone when we wake
        if (due > Clock::now()) {
            wake_.wait_until(lock, due);
            continue;  // a sooner job may have arrived, or we are stopping
        }
        std::function<void()> job = std::move(first->second);
        jobs_.erase(first);
        lock.unlock();  // a job may post further jobs
        RunGuarded(name_.c_str(), job);
        lock.lock();
    }
}

}  // namespace platform
