#pragma once
#include <vector>

#include "platform/core/Math.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Template.h"
#include "platform/tasks/Owner.h"
#include "platform/tasks/Sequence.h"
#include "presentation/_DataPosEffectCoin.h"

// A burst of coins: they fly out together from the parent's position to their points around it,
// then one after another into the coin counter, where each disappears and goes back to the start.
// The coins are made once and switched off between runs; a run does not wait for an earlier one.
class _EffectCoin {
public:
    // Makes the coins under parent. An asset with fewer points than coins makes only as many
    // coins as it has points (logged).
    _EffectCoin(const platform::Template& prefabEffectCoin, const _DataPosEffectCoin& dataPosEffectCoin,
                platform::Vec2 posEnd, platform::GameObject& parent);

    // Starts one run and returns at once; the run belongs to the parent and ends with it.
    void DoEffectCoins();
    // Seconds of game time from the start of a run until its last coin reaches the counter.
    float SecondsUntilLanded() const;

    static constexpr float kWaitBeforeLeaving = 0.5f;  // seconds after the fly-out starts
    static constexpr float kWaitBetweenCoins = 0.08f;  // seconds

private:
    // What one run needs, copied, so the run never reaches back into this object.
    struct CoinRun {
        std::vector<platform::Handle<platform::GameObject>> coins;
        std::vector<platform::Vec2> points;
        float durationMoveFly = 0;
        float durationMoveToEnd = 0;
        platform::Vec2 posStart;
        platform::Vec2 posEnd;
    };

    void CreateEffectCoin();
    static platform::Sequence WaitShowCoins(platform::Owner owner, CoinRun run);

    platform::Template _prefabEffectCoin;
    _DataPosEffectCoin _dataPosEffectCoin;
    std::vector<platform::Handle<platform::GameObject>> _effectCoins;
    platform::Vec2 _posStart;
    platform::Vec2 _posEnd;
    platform::Handle<platform::GameObject> _parent;
};
