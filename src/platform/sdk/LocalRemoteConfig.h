#pragma once
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/sdk/RemoteConfigFile.h"
#include "platform/sdk/RemoteConfigPort.h"

namespace platform {

class Engine;

// Desktop remote configuration: a fetch waits a simulated network time on the engine's unscaled
// clock, then reads remote_config.json (one JSON object, key -> text) from the data folder.
// Without the file, or with one that does not read (not a regular file, over the size or nesting
// limit of BoundedJson, not one JSON object), the fetch fails and the active values stay as
// they were. Every step runs on the main thread through the dispatch queue, so a headless run on
// the manual clock sees the same answers at the same frames every time.
class LocalRemoteConfig : public RemoteConfigPort {
public:
    static constexpr const char* kFileName = "remote_config.json";

    LocalRemoteConfig(Engine& engine, std::filesystem::path dataFolder,
                      std::chrono::milliseconds fetchTime = std::chrono::milliseconds(300));

    DependencyStatus CheckDependencies() override { return DependencyStatus::Available; }
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> onChecked) override;
    void Fetch(std::chrono::seconds cacheExpiration, std::function<void(FetchOutcome)> onFetched) override;
    void Activate(std::function<void(bool changed)> onActivated) override;
    std::optional<std::string> GetValue(const std::string& key) const override;

private:
    using Values = RemoteConfigFile::Values;

    // Checks once a frame, through the main-thread queue, whether the simulated network time is up.
    void ReadFileWhenDue(double due, std::function<void(FetchOutcome)> onFetched);

    Engine& engine_;
    std::filesystem::path filePath_;
    std::chrono::milliseconds fetchTime_;
    std::optional<Values> fetched_;  // fetched and not yet activated
    Values active_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);  // lets queued main-thread steps see we are gone
};

}  // namespace platform
