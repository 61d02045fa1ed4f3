#pragma once
#include <functional>

class _UiInGamePlay;

// Stand-ins for the ads facade and the heads-up display's play-screen time count, which the
// shop calls but which do not exist yet: no rewarded video is ever ready, no interstitial is
// ever due, and the time count has nothing to restart. The facade is used only when the scene
// binds one.
class _AdsManager {
public:
    using Action = std::function<void()>;
    void ShowVideo(Action open, Action close, Action rewarded) { (void)open, (void)close, (void)rewarded; }
    void ShowInter(Action closeInter, Action actionPlay) {
        (void)closeInter;
        if (actionPlay) actionPlay();
    }
};

struct _ShopStandIns {
    static void RunCountTimeViewScreenGamePlay(_UiInGamePlay*) {}
};
