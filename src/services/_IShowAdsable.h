#pragma once
#include <functional>

// Shows the full-screen ads of an ad source. A handler left empty runs nothing; the handlers of a
// show run on the main thread when the ad opens, closes or earns its reward.
class _IShowAdsable {
public:
    using Action = std::function<void()>;

    virtual ~_IShowAdsable() = default;
    virtual bool IsInter() const = 0;
    virtual void ShowInter() = 0;
    virtual void ShowInter(Action closeInter) = 0;
    virtual void ShowInter(Action openInter, Action closeInter) = 0;
    virtual bool IsVideo() const = 0;
    virtual void ShowVideo() = 0;
    virtual void ShowVideo(Action rewarded) = 0;
    virtual void ShowVideo(Action closeVideo, Action rewarded) = 0;
    virtual void ShowVideo(Action openVideo, Action closeVideo, Action rewarded) = 0;
};
