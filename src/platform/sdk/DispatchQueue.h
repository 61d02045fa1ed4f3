#pragma once
#include <functional>
#include <mutex>
#include <vector>

namespace platform {

// Steps posted from any thread, run on the main thread once a frame.
class DispatchQueue {
public:
    void Post(std::function<void()> step);
    void Drain();

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
};

}  // namespace platform
