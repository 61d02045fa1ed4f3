#pragma once
#include <string>

#include "platform/sdk/NetworkReachability.h"

namespace platform {

// Facts about the installed application and the device it runs on, as settings: the
// application identifier (the store page is found by it), its version text and the network
// reachability. The desktop reports a local-area network unless told otherwise. Main thread only.
class Application {
public:
    static constexpr const char* kDefaultIdentifier = "com.huetubes.game";
    static constexpr const char* kDefaultVersion = "1.0.0";

    static const std::string& identifier() { return identifier_; }
    static void set_identifier(std::string identifier) { identifier_ = std::move(identifier); }
    static const std::string& version() { return version_; }
    static void set_version(std::string version) { version_ = std::move(version); }
    static NetworkReachability internetReachability() { return reachability_; }
    static void set_internetReachability(NetworkReachability reachability) { reachability_ = reachability; }

    static void ResetToDefaults() {
        identifier_ = kDefaultIdentifier;
        version_ = kDefaultVersion;
        reachability_ = NetworkReachability::ReachableViaLocalAreaNetwork;
    }

private:
    static inline std::string identifier_ = kDefaultIdentifier;
    static inline std::string version_ = kDefaultVersion;
    static inline NetworkReachability reachability_ = NetworkReachability::ReachableViaLocalAreaNetwork;
};

}  // namespace platform
