/*
 * Opens the network settings screen and turns the platform's reachability value into a yes or no.
 */
#include "services/_InternetInGame.h"

#include <exception>

#include "platform/core/Log.h"
#include "platform/sdk/Application.h"
#include "platform/sdk/Services.h"

void _InternetInGame::RedirectWifiSetting() {
    try {
        platform::Services::activity().StartActivity(kActionWifiSettings);
    } catch (const std::exception& e) {
        platform::Log::Error(platform::Cat("network settings could not be opened: ", e.what()));
    }
}

bool _InternetInGame::InternetIsConnected() {
    // There is no default label: a value outside these three leaves the switch and reaches the
    // final return, just as NotReachable does.
    switch (platform::Application::internetReachability()) {
        case platform::NetworkReachability::ReachableViaCarrierDataNetwork:
        case platform::NetworkReachability::ReachableViaLocalAreaNetwork: return true;
        case platform::NetworkReachability::NotReachable: break;
    }
    return false;
}
