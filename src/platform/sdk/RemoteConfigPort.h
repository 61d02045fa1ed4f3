#pragma once
#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace platform {

// The remote-configuration service: values fetched from a server, activated, then read as
// text by key. Every completion callback runs on the main thread (through the dispatch
// queue); the activation work itself may run on the service's worker thread.
class RemoteConfigPort {
public:
    enum class DependencyStatus { Available, Unavailable };
    enum class FetchOutcome { Success, Failure, Cancelled };

    virtual ~RemoteConfigPort() = default;

    // Answers at once whether the service can run here.
    virtual DependencyStatus CheckDependencies() = 0;
    // Tries to make the service runnable; the answer comes later.
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> onChecked) = 0;
    // Fetches fresh values, taking cached ones only when younger than cacheExpiration. The
    // fetched values stay inactive until Activate.
    virtual void Fetch(std::chrono::seconds cacheExpiration, std::function<void(FetchOutcome)> onFetched) = 0;
    // Makes the last fetched values the active ones; the callback tells whether anything changed.
    virtual void Activate(std::function<void(bool changed)> onActivated) = 0;
    // The active text of a key; none when it has no value. Safe from any thread.
    virtual std::optional<std::string> GetValue(const std::string& key) const = 0;
};

}  // namespace platform
