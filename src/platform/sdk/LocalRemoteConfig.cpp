#include "platform/sdk/LocalRemoteConfig.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"

namespace platform {

LocalRemoteConfig::LocalRemoteConfig(Engine& engine, std::filesystem::path dataFolder,
                                     std::chrono::milliseconds fetchTime)
    : engine_(engine), filePath_(std::move(dataFolder) / kFileName), fetchTime_(fetchTime) {}

void LocalRemoteConfig::CheckAndFixDependencies(std::function<void(DependencyStatus)> onChecked) {
    if (onChecked) engine_.dispatch().Post([onChecked = std::move(onChecked)] { onChecked(DependencyStatus::Available); });
}

void LocalRemoteConfig::Fetch(std::chrono::seconds, std::function<void(FetchOutcome)> onFetched) {
    const double due = engine_.time().unscaledTime() + std::chrono::duration<double>(fetchTime_).count();
    ReadFileWhenDue(due, std::move(onFetched));
}

void LocalRemoteConfig::ReadFileWhenDue(double due, std::function<void(FetchOutcome)> onFetched) {
    engine_.dispatch().Post([this, alive = std::weak_ptr<int>(alive_), due, onFetched = std::move(onFetched)] {
        if (alive.expired()) return;
        if (engine_.time().unscaledTime() < due) {
            ReadFileWhenDue(due, onFetched);
            return;
        }
        worker_.Post([this, onFetched] {
            std::optional<Values> values = ReadFile();
            FetchOutcome outcome = values ? FetchOutcome::Success : FetchOutcome::Failure;
            if (values) {
                std::lock_guard lock(mutex_);
                fetched_ = std::move(values);
            }
            if (onFetched) engine_.dispatch().Post([onFetched, outcome] { onFetched(outcome); });
        });
    });
}

void LocalRemoteConfig::Activate(std::function<void(bool changed)> onActivated) {
    worker_.Post([this, onActivated = std::move(onActivated)] {
        bool changed = false;
        {
            std::lock_guard lock(mutex_);
            if (fetched_) {
                changed = *fetched_ != active_;
                active_ = std::move(*fetched_);
                fetched_.reset();
            }
        }
        if (onActivated) engine_.dispatch().Post([onActivated, changed] { onActivated(changed); });
    });
}

std::optional<std::string> LocalRemoteConfig::GetValue(const std::string& key) const {
    std::lock_guard lock(mutex_);
    auto it = active_.find(key);
    if (it == active_.end()) return std::nullopt;
    return it->second;
}

std::optional<LocalRemoteConfig::Values> LocalRemoteConfig::ReadFile() const {
    std::ifstream file(filePath_, std::ios::binary);
    if (!file) {
        Log::Info(Cat("remote config: no ", filePath_.string(), "; the fetch fails"));
        return std::nullopt;
    }
    nlohmann::json root = nlohmann::json::parse(file, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        Log::Error(Cat("remote config: ", filePath_.string(), " is not one JSON object; the fetch fails"));
        return std::nullopt;
    }
    Values values;
    // The service holds every value as text; a number or a flag written without quotes is
    // taken as the text it is written as.
    for (const auto& [key, value] : root.items())
        values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    return values;
}

}  // namespace platform
