#pragma once

// Loads the full-screen ads of an ad source.
class _ILoadAdsable {
public:
    virtual ~_ILoadAdsable() = default;
    virtual void LoadInter() = 0;
    virtual void LoadVideo() = 0;
};
