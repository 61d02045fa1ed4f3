#pragma once
#include <chrono>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "platform/sdk/RemoteConfigPort.h"
#include "platform/sdk/WorkerThread.h"

namespace platform {

class DispatchQueue;

// Desktop remote configuration: a fetch waits a simulated network time, then reads
// remote_config.json (one JSON object, key -> text) from the data folder. Without the file,
// or with one that does not read, the fetch fails and the active values stay as they were.
class LocalRemoteConfig : public RemoteConfigPort {
public:
    static constexpr const char* kFileName = "remote_config.json";

    LocalRemoteConfig(DispatchQueue& mainThread, std::filesystem::path dataFolder,
                      std::chrono::milliseconds fetchTime = std::chrono::milliseconds(300));

    DependencyStatus CheckDependencies() override { return DependencyStatus::Available; }
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> onChecked) override;
    void Fetch(std::chrono::seconds cacheExpiration, std::function<void(FetchOutcome)> onFetched) override;
    void Activate(std::function<void(bool changed)> onActivated) override;
    std::optional<std::string> GetValue(const std::string& key) const override;

    std::thread::id workerId() const { return worker_.id(); }

private:
    using Values = std::map<std::string, std::string>;

    std::optional<Values> ReadFile() const;

    DispatchQueue& mainThread_;
    std::filesystem::path filePath_;
    std::chrono::milliseconds fetchTime_;
    mutable std::mutex mutex_;
    std::optional<Values> fetched_;  // fetched and not yet activated
    Values active_;
    WorkerThread worker_{"remote config"};  // last: joined before the values go
};

}  // namespace platform
