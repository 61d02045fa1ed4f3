/*
 * Builds a pool of switched-off coins in the constructor and plays them through a coroutine. A run
 * gets its own copy of the list, but the handles in it refer to the shared pool, so runs that
 * overlap move the same objects. Coin i flies to point i, which is why creation caps the coins at
 * the number of points. The landing time is worked out from the same wait constants the coroutine
 * uses.
 */
#include "presentation/_EffectCoin.h"

#include <algorithm>
#include <cstddef>

#include "platform/core/Log.h"
#include "platform/di/ObjectCreation.h"
#include "platform/engine/Engine.h"
#include "platform/tasks/SequenceScheduler.h"
#include "platform/tasks/WaitForSeconds.h"

namespace {
platform::Vec3 OnBoard(platform::Vec2 point) { return {point.x, point.y, 0}; }
}  // namespace

// The start position is read from the parent once, so moving the parent later does not shift it.
_EffectCoin::_EffectCoin(const platform::Template& prefabEffectCoin, const _DataPosEffectCoin& dataPosEffectCoin,
                         platform::Vec2 posEnd, platform::GameObject& parent)
    : _prefabEffectCoin(prefabEffectCoin),
      _dataPosEffectCoin(dataPosEffectCoin),
      _posStart(parent.transform().position().xy()),
      _posEnd(posEnd),
      _parent(&parent) {
    CreateEffectCoin();
}

void _EffectCoin::CreateEffectCoin() {
    // Clamped before the cast: -1 cast directly would become a huge unsigned count.
    const std::size_t wanted = static_cast<std::size_t>(std::max(0, _dataPosEffectCoin.numEffectCoin));
    const std::size_t points = _dataPosEffectCoin.posEffectCoins.size();
    if (points < wanted)
        platform::Log::Error(platform::Cat("coin effect: ", wanted, " coins but only ", points,
                                           " points to fly to; ", points, " coins are used"));
    const std::size_t count = std::min(wanted, points);
    for (std::size_t i = 0; i < count; ++i) {
        platform::GameObject* coin = platform::ObjectCreation::Instantiate(_prefabEffectCoin, _parent.get());
        // A coin that could not be made is left out, so the list may be shorter than count but
        // never longer than the points.
        if (!coin) continue;
        coin->transform().set_position(OnBoard(_posStart));
        coin->SetActive(false);
        _effectCoins.emplace_back(coin);
    }
}

void _EffectCoin::DoEffectCoins() {
    platform::GameObject* parent = _parent.get();
    if (!parent) return;
    CoinRun run{_effectCoins,
                _dataPosEffectCoin.posEffectCoins,
                _dataPosEffectCoin.durationMoveFly,
                _dataPosEffectCoin.durationMoveToEnd,
                _posStart,
                _posEnd};
    platform::RunSequence(WaitShowCoins(*parent, std::move(run)));
}

// The last of n coins leaves after n short waits: 10 coins and a 0.5 s move give 0.5 + 10 x 0.08 +
// 0.5 = 1.8.
float _EffectCoin::SecondsUntilLanded() const {
    return kWaitBeforeLeaving + static_cast<float>(_effectCoins.size()) * kWaitBetweenCoins +
           _dataPosEffectCoin.durationMoveToEnd;
}

platform::Sequence _EffectCoin::WaitShowCoins(platform::Owner, CoinRun run) {
    platform::TweenManager& tweens = platform::Engine::Current().tweens();
    const std::size_t n = run.coins.size();
    for (std::size_t i = 0; i < n; ++i) {
        platform::GameObject* coin = run.coins[i].get();
        if (!coin) continue;
        coin->SetActive(true);
        tweens.Move(coin->transform(), OnBoard(run.points[i]), run.durationMoveFly).SetEase(platform::Ease::OutBack);
    }
    co_await platform::WaitForSeconds(kWaitBeforeLeaving);
    for (std::size_t i = 0; i < n; ++i) {
        co_await platform::WaitForSeconds(kWaitBetweenCoins);
        // Looked up again after the wait, since the coin may have gone meanwhile; its time slot is
        // spent either way.
        platform::GameObject* coin = run.coins[i].get();
        if (!coin) continue;
        // Copied into the callback, because the last move ends after this coroutine has finished.
        const platform::Handle<platform::GameObject> arrived = run.coins[i];
        const platform::Vec2 start = run.posStart;
        tweens.Move(coin->transform(), OnBoard(run.posEnd), run.durationMoveToEnd)
            .SetEase(platform::Ease::InBack)
            .OnComplete([arrived, start] {
                if (platform::GameObject* done = arrived.get()) {
                    done->SetActive(false);
                    done->transform().set_position(OnBoard(start));
                }
            });
    }
}
