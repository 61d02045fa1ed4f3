#pragma once

// Saved record of the settings switches; all on at first run.
struct _DataPopupSettings {
    bool isSound = true;
    bool isVibrate = true;
    bool isShowRate = true;

    template <class Visitor>
    void Fields(Visitor& v) {
        v.Field("isSound", isSound);
        v.Field("isVibrate", isVibrate);
        v.Field("isShowRate", isShowRate);
    }

    bool operator==(const _DataPopupSettings&) const = default;
};
