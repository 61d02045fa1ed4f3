#pragma once
#include <memory>
#include <string>

#include "board/BoardSceneFixture.h"
#include "platform/core/Log.h"
#include "platform/save/SaveFile.h"
#include "services/_KeySaveDataEventFirebase.h"
#include "services/_AdsManager.h"
#include "services/_FirebaseLogEvent.h"
#include "services/_IInternetable.h"

// The ads facade over the test ads network, in the game's scene on the manual clock (level 30,
// past the level interstitials start at). Its two sources have units of their own, so a test can
// tell them apart from the game's own facade (made by the heads-up display); the network has
// finished initialising and source A has requested its units.
struct AdsScene {
    using Type = platform::AdEvent::Type;
    using Format = platform::AdFormat;

    explicit AdsScene(bool isTestAds = false) {
        _ScriptableAdsID::IdAds settings;
        settings.isTestAds = isTestAds;
        settings.idAdmob1 = {"app", "a/banner", "a/inter", "a/video"};
        settings.idAdmob2 = {"app", "b/banner", "b/inter", "b/video"};
        board.harness.StepFrames(2);
        ads = std::make_unique<_AdsManager>(settings, board.container().Resolve<_IInternetable>(),
                                            board.container().Resolve<_FirebaseLogEvent>());
        network().CompleteInitialize();
        board.harness.StepFrame();
    }
    ~AdsScene() {
        ads.reset();
        platform::Log::SetEnabled(logWasOn);
    }

    platform::TestAdNetwork& network() { return board.services.ads; }
    // The newest ad object of the unit, or 0.
    platform::AdNetworkPort::AdId Latest(Format format, const std::string& unit) {
        return network().Latest(format, unit).value_or(0);
    }
    int Requests(const std::string& unit) const {
        int count = 0;
        for (const auto& ad : board.services.ads.ads) count += ad.unitId == unit;
        return count;
    }
    // Raises the event of the unit's newest ad and lets the main thread see it.
    void Emit(Format format, const std::string& unit, Type type) {
        EXPECT_TRUE(network().Emit(Latest(format, unit), type)) << unit;
        board.harness.StepFrame();
    }
    void Load(Format format, const std::string& unit) { Emit(format, unit, Type::Loaded); }
    int Events(const std::string& name) const { return board.services.analytics.Count(name); }
    std::string LastInterLoad() const {
        const auto* event = board.services.analytics.Last("ad_inter_load");
        if (!event) return "none";
        for (const auto& parameter : event->parameters)
            if (parameter.name == "ad_inter_load_result") return std::get<std::string>(parameter.value);
        return "?";
    }

    // Ad views counted for the milestones, all kinds together.
    int AdViews() const {
        return platform::SaveFile::Default().GetInt(_KeySaveDataEventFirebase::KEY_SAVE_NUMBER_VIEW_AD_IN_GAME_ALL_TIME);
    }

    bool logWasOn = platform::Log::IsEnabled();
    BoardScene board{30};
    std::unique_ptr<_AdsManager> ads;
};
