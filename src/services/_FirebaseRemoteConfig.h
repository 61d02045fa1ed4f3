#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/sdk/RemoteConfigPort.h"
#include "platform/tasks/Task.h"
#include "services/_DataFirebaseRemoteConfig.h"

namespace platform {
class Container;
}
class _FirebaseLogEvent;

// The game's reader of the remote-configuration service. The first getter starts the service
// (once per run): dependency check, a fetch that never takes cached values, activation, then
// the state settles on Complete or Fail. Getters wait for that and read the active values,
// falling back to built-in defaults for anything missing or not a number. Main thread only.
class _FirebaseRemoteConfig {
public:
    enum class StateRemoteConfig : std::int32_t { WaitingConfig = 0, Fail = 1, Complete = 2 };

    _FirebaseRemoteConfig();
    ~_FirebaseRemoteConfig();
    _FirebaseRemoteConfig(const _FirebaseRemoteConfig&) = delete;
    _FirebaseRemoteConfig& operator=(const _FirebaseRemoteConfig&) = delete;

    void Inject(platform::Container& container);

    StateRemoteConfig stateRemoteConfig() const { return _progress->state; }

    // A new record with the five pacing values; all five defaults unless every one parses.
    platform::Task<_DataFirebaseRemoteConfig> GetDataRemoteConfig();
    // Index of the default background; none when absent or not a number.
    platform::Task<std::optional<std::int32_t>> GetValueConfigBgDefault();
    // The latest version code as text; none when absent.
    platform::Task<std::optional<std::string>> GetValueConfigVersion();

private:
    // Shared with the waiting getters and the service's pending callbacks, which must not
    // reach a reader that has gone.
    struct Progress {
        StateRemoteConfig state = StateRemoteConfig::WaitingConfig;
        bool readerAlive = true;
    };
    using DependencyStatus = platform::RemoteConfigPort::DependencyStatus;
    using FetchOutcome = platform::RemoteConfigPort::FetchOutcome;

    void StartInit();
    void InitFirebaseRemoteConfig();
    void FetchDataAsync();
    void FetchComplete(FetchOutcome outcome);
    // Starts the service if needed, then resumes at an update step once the state has settled.
    platform::Task<> WaitForSettled();

    _FirebaseLogEvent* _firebaseLogEvent = nullptr;
    bool _isStartInit = false;
    std::shared_ptr<Progress> _progress;
};
