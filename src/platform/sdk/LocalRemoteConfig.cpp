/*
 * Plays a remote configuration service from a local file. Fetch waits on the dispatch queue until
 * its due time and puts the file's values in fetched_; Activate moves them to active_, where
 * GetValue looks. Queued steps hold a weak reference to alive_, and once the object is gone they
 * end without calling back.
 */
#include "platform/sdk/LocalRemoteConfig.h"

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"

namespace platform {

LocalRemoteConfig::LocalRemoteConfig(Engine& engine, std::filesystem::path dataFolder,
                                     std::chrono::milliseconds fetchTime)
    : engine_(engine), filePath_(std::move(dataFolder) / kFileName), fetchTime_(fetchTime) {}

void LocalRemoteConfig::CheckAndFixDependencies(std::function<void(DependencyStatus)> onChecked) {
    if (onChecked)
        engine_.dispatch().Post([alive = std::weak_ptr<int>(alive_), onChecked = std::move(onChecked)] {
            if (!alive.expired()) onChecked(DependencyStatus::Available);
        });
}

// The cache age is ignored, so each fetch reads the file. With 300 ms and a clock at 10.0, it is
// due at 10.3.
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
        // A failed read also drops values fetched earlier but not yet activated.
        fetched_ = RemoteConfigFile::Read(filePath_);
        if (onFetched) onFetched(fetched_ ? FetchOutcome::Success : FetchOutcome::Failure);
    });
}

// The fetched values become active in a later dispatch step, as the service activates them
// apart from the call.
void LocalRemoteConfig::Activate(std::function<void(bool changed)> onActivated) {
    engine_.dispatch().Post([this, alive = std::weak_ptr<int>(alive_), onActivated = std::move(onActivated)] {
        if (alive.expired()) return;
        bool changed = false;
        if (fetched_) {
            // Compared before the move below empties the fetched map.
            changed = *fetched_ != active_;
            active_ = std::move(*fetched_);
            // A moved-from optional still holds a value; without the reset, a second Activate
            // would replace the active values with the moved-from map.
            fetched_.reset();
        }
        if (onActivated) onActivated(changed);
    });
}

std::optional<std::string> LocalRemoteConfig::GetValue(const std::string& key) const {
    auto it = active_.find(key);
    if (it == active_.end()) return std::nullopt;
    return it->second;
}

}  // namespace platform
