/*
 * Runs the launch sequence as a task next to the social SDK set-up, neither waiting for the other.
 * The task polls the remote settings until they are settled or time runs out, deals with a launch
 * gift, then removes the overlay. Inject must come before Start, since the task uses both resolved
 * services. Callbacks that may arrive late hold the component by handle and do nothing once it is
 * gone.
 */
#include "startup/_Splash.h"

#include <exception>
#include <optional>
#include <string>

#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/Image.h"
#include "platform/sdk/Services.h"
#include "platform/tasks/Delay.h"
#include "platform/tasks/EndOfFrame.h"
#include "platform/tasks/NextFrame.h"
#include "popups/_DataGiftFromNoti.h"
#include "popups/_PopupInGame.h"
#include "popups/_PopupOpenGiftNoti.h"
#include "services/_FirebaseRemoteConfig.h"
#include "services/_GiftFromNoti.h"

void _Splash::set_imageSplash(platform::Image* image) { _imageSplash = platform::Handle<platform::Image>(image); }

void _Splash::Inject(platform::Container& container) {
    _firebaseRemoteConfig = &container.Resolve<_FirebaseRemoteConfig>();
    _popupInGame = &container.Resolve<_PopupInGame>();
}

void _Splash::Start() {
    // The task is not awaited, so Start goes straight on to the SDK.
    WaitOpenGame();
    platform::SocialSdkPort& social = platform::Services::social();
    // An SDK already initialised only needs activating; otherwise InitCallback activates it once
    // initialisation has succeeded.
    if (social.IsInitialized()) {
        social.ActivateApp();
        return;
    }
    const platform::Handle<_Splash> self(this);
    social.Initialize([self] { if (self) self->InitCallback(); }, &_Splash::OnGameHidden);
}

void _Splash::InitCallback() {
    platform::SocialSdkPort& social = platform::Services::social();
    if (social.IsInitialized())
        social.ActivateApp();
    else
        platform::Log::Warning("social SDK: initialisation failed; the game goes on without it");
}

void _Splash::OnGameHidden(bool isGameShown) {
    // Game time, and every scaled wait with it, stands still while the SDK covers the game.
    if (platform::Engine* engine = platform::Engine::CurrentOrNull()) engine->time().set_timeScale(isGameShown ? 1.0f : 0.0f);
}

platform::Task<> _Splash::WaitOpenGame() {
    platform::Time& time = platform::Engine::Current().time();
    float waited = 0;
    // Ends on whichever comes first, a settled state or the time limit. The time is added after
    // each frame, so with a limit of 3 and frames of 0.5 seconds it waits six frames; a limit of 0
    // skips the loop.
    while (_firebaseRemoteConfig->stateRemoteConfig() == _FirebaseRemoteConfig::StateRemoteConfig::WaitingConfig &&
           waited < static_cast<float>(_numMaxTimeWaitSplash)) {
        co_await platform::NextFrame();
        waited += time.deltaTime();
    }
    co_await platform::EndOfFrame();
    co_await GetDataFromNoti();
    // Without a living image there is nothing to fade, so the overlay is switched off at once.
    if (!_imageSplash) {
        gameObject().SetActive(false);
        co_return;
    }
    const platform::Handle<_Splash> self(this);
    platform::Engine::Current().tweens().Fade(*_imageSplash, 0, kDurationFade).OnComplete([self] {
        if (self) self->gameObject().SetActive(false);
    });
}

platform::Task<> _Splash::GetDataFromNoti() {
    std::optional<std::string> text;
    try {
        // Only a failed read is caught here. Absent, empty or unparsable text ends the task
        // quietly, and WaitOpenGame goes on to the fade.
        text = co_await _GiftFromNoti().GetDataGiftFromNotif();
    } catch (const std::exception& e) {
        platform::Log::Warning(platform::Cat("launch gift: the launch intent could not be read (", e.what(), ")"));
        co_return;
    }
    if (!text || text->empty()) co_return;
    const std::optional<_DataGiftFromNoti> gift = _DataGiftFromNoti::Parse(*text);
    if (!gift) co_return;
    platform::GameObject* popup = _popupInGame->GetShowPopupInGame(_TypePopup::OpenGiftNoti);
    // A missing popup and a popup object without the component both end in the logged branch.
    if (auto* openGiftNoti = popup ? popup->GetComponent<_PopupOpenGiftNoti>() : nullptr)
        openGiftNoti->set_dataGiftNoti(gift);
    else
        platform::Log::Error("launch gift: the notification-gift popup could not be shown; no gift is given");
    // Reached whether or not the popup was shown: once a gift has been parsed, the overlay is
    // switched off after 800 milliseconds.
    co_await platform::Delay(kWaitAfterGiftMilliseconds);
    gameObject().SetActive(false);
}
