#pragma once
#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/tasks/Task.h"

namespace platform {
class Image;
}
class _FirebaseRemoteConfig;
class _PopupInGame;

// The launch overlay. At start it brings up the social SDK, waits a bounded time for the remote
// settings, hands a gift carried by the launch intent to the notification-gift popup, then
// fades away over the game.
class _Splash : public platform::Component {
public:
    static constexpr int kWaitAfterGiftMilliseconds = 800;
    static constexpr float kDurationFade = 1.0f;

    // Designer values, set where the scene is built.
    std::int32_t _numMaxTimeWaitSplash = 0;
    void set_imageSplash(platform::Image* image);

    void Inject(platform::Container& container) override;
    void Start() override;

private:
    platform::Task<> WaitOpenGame();
    // Never fails: a launch gift that cannot be read is logged and left out.
    platform::Task<> GetDataFromNoti();
    void InitCallback();
    static void OnGameHidden(bool isGameShown);

    platform::Handle<platform::Image> _imageSplash;
    _FirebaseRemoteConfig* _firebaseRemoteConfig = nullptr;
    _PopupInGame* _popupInGame = nullptr;
};
