#pragma once

// The banner of an ad source.
class _ILoadAndShowBannerable {
public:
    virtual ~_ILoadAndShowBannerable() = default;
    virtual bool IsLoadBannerError() const = 0;
    virtual void LoadBanner() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
};
