#pragma once
#include "services/_ILoadAdsable.h"
#include "services/_ILoadAndShowBannerable.h"
#include "services/_IShowAdsable.h"

// One ad source: its banner, interstitial and rewarded video, and the loaders of another source
// that take over when one of its loads fails.
class _IAdsable : public _ILoadAdsable, public _IShowAdsable, public _ILoadAndShowBannerable {
public:
    virtual void SetActionLoadAnotherAds(Action loadInter, Action loadVideo) = 0;
};
