#pragma once
#include "services/_IInternetable.h"

// The network through the running activity and the device's reachability setting.
class _InternetInGame : public _IInternetable {
public:
    static constexpr const char* kActionWifiSettings = "android.settings.WIFI_SETTINGS";

    // Starts the network-settings activity; a failure is logged and goes no further.
    void RedirectWifiSetting() override;
    // True for a carrier or local-area route; false when not reachable or the state is unknown.
    bool InternetIsConnected() override;
};
