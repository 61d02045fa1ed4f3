#pragma once

// The device's network: its settings screen and whether it has a route.
class _IInternetable {
public:
    virtual ~_IInternetable() = default;
    // Opens the network settings; never lets an error out.
    virtual void RedirectWifiSetting() = 0;
    virtual bool InternetIsConnected() = 0;
};
