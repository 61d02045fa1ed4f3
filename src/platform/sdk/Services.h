#pragma once
#include <memory>
#include <type_traits>

#include "platform/engine/audio/AudioPort.h"
#include "platform/sdk/ActivityPort.h"
#include "platform/sdk/AdNetworkPort.h"
#include "platform/sdk/AnalyticsPort.h"
#include "platform/sdk/RemoteConfigPort.h"
#include "platform/sdk/SocialSdkPort.h"
#include "platform/sdk/VibrationPort.h"

namespace platform {

// The one place that holds the running implementation of every service port, so that the
// game reaches them without knowing whether it runs on the desktop, headless or in a test.
// Install and reach them on the main thread. An accessor of a port nobody installed throws
// std::logic_error naming it.
class Services {
public:
    static AudioPort& audio();
    static AudioPort* audioOrNull() { return audio_.get(); }
    static VibrationPort& vibration();
    static AnalyticsPort& analytics();
    static RemoteConfigPort& remoteConfig();
    static AdNetworkPort& ads();
    static AdNetworkPort* adsOrNull() { return ads_.get(); }
    static SocialSdkPort& social();
    static ActivityPort& activity();

    // Takes the implementation as the current one of the port it implements; returns it.
    template <class Impl>
    static Impl& Install(std::unique_ptr<Impl> impl) {
        Impl& installed = *impl;
        Slot<Impl>() = std::move(impl);
        return installed;
    }

    // Removes every implementation (the last thing an installer does).
    static void Reset();

private:
    template <class Impl>
    static auto& Slot() {
        if constexpr (std::is_base_of_v<AudioPort, Impl>) return audio_;
        else if constexpr (std::is_base_of_v<VibrationPort, Impl>) return vibration_;
        else if constexpr (std::is_base_of_v<AnalyticsPort, Impl>) return analytics_;
        else if constexpr (std::is_base_of_v<RemoteConfigPort, Impl>) return remoteConfig_;
        else if constexpr (std::is_base_of_v<AdNetworkPort, Impl>) return ads_;
        else if constexpr (std::is_base_of_v<SocialSdkPort, Impl>) return social_;
        else {
            static_assert(std::is_base_of_v<ActivityPort, Impl>, "not a service port");
            return activity_;
        }
    }

    static inline std::unique_ptr<AudioPort> audio_;
    static inline std::unique_ptr<VibrationPort> vibration_;
    static inline std::unique_ptr<AnalyticsPort> analytics_;
    static inline std::unique_ptr<RemoteConfigPort> remoteConfig_;
    static inline std::unique_ptr<AdNetworkPort> ads_;
    static inline std::unique_ptr<SocialSdkPort> social_;
    static inline std::unique_ptr<ActivityPort> activity_;
};

}  // namespace platform
