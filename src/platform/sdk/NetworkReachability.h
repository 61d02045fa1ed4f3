#pragma once

namespace platform {

// How the device reaches the network, as the phone reports it.
enum class NetworkReachability {
    NotReachable,
    ReachableViaCarrierDataNetwork,
    ReachableViaLocalAreaNetwork,
};

}  // namespace platform
