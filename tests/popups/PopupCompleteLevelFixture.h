#pragma once
#include <initializer_list>
#include <string>

#include "board/BoardSceneFixture.h"
#include "board/LevelProof.h"
#include "board/_Level.h"
#include "board/_TubeEventOnMouse.h"
#include "board/_UiInGamePlay.h"
#include "data/_KeyDataInGame.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "popups/_PopupCompleteLevel.h"
#include "services/_AdsManager.h"
#include "support/FindNamed.h"
#include "support/SavedRecord.h"

// A pack level of the game on the manual clock, won with its shipped moves, and the
// level-complete popup it opens. maxLevel, when higher, is the highest level reached before.
struct CompleteLevelPlay {
    explicit CompleteLevelPlay(int numLevel, int maxLevel = -1) : scene(numLevel) {
        if (maxLevel > numLevel) {
            data().set_numCurrentLevel(maxLevel);
            data().set_numCurrentLevel(numLevel);
        }
        scene.harness.StepFrames(3);
        winMoves = ProofOf(numLevel);
    }

    _DataInGame& data() { return scene.dataInGame(); }
    _Level* Level() { return scene.scene().FindObjectOfType<_Level>(); }
    _PopupCompleteLevel* popup() {
        const auto all = scene.scene().FindObjectsOfType<_PopupCompleteLevel>(true);
        return all.empty() ? nullptr : all.front();
    }
    bool IsOpen() { return popup() && popup()->gameObject().activeSelf(); }
    platform::GameObject* Part(const std::string& name) { return popup() ? FindNamed(popup()->gameObject(), name) : nullptr; }
    std::string Text(const std::string& name) {
        platform::GameObject* part = Part(name);
        auto* label = part ? part->GetComponent<platform::Label>() : nullptr;
        return label ? label->text() : "";
    }

    // The game's ads facade made now, as the heads-up display makes it at start, over a network
    // that has initialised; the ads of the given formats are then loaded.
    void ReadyAds(std::initializer_list<platform::AdFormat> loaded) {
        scene.container().Resolve<_AdsManager>();
        scene.services.ads.CompleteInitialize();
        scene.harness.StepFrame();
        for (platform::AdFormat format : loaded) Emit(*scene.services.ads.Latest(format), platform::AdEvent::Type::Loaded);
    }
    // The ad shown last reports these events, in order.
    void ShownAd(const std::vector<platform::AdEvent::Type>& events) {
        ASSERT_FALSE(scene.services.ads.shows.empty());
        for (platform::AdEvent::Type type : events) Emit(scene.services.ads.shows.back(), type);
    }
    int AdsShown() const { return static_cast<int>(scene.services.ads.shows.size()); }

    // Plays the level's winning moves; the popup opens 1 s later.
    void Win() {
        _Level* level = Level();
        for (const _LevelMove& move : winMoves) {
            Tap(level->GetTubeWhenHaveTubeAdd(move.from));
            Tap(level->GetTubeWhenHaveTubeAdd(move.to));
        }
    }
    void WinAndOpen() {
        Win();
        scene.harness.StepSeconds(1.02);
    }
    // The centre of the part as it stands on screen now, and a tap there.
    platform::Vec2 CentreOf(const std::string& name) {
        const platform::Rect rect = Part(name)->GetComponent<platform::RectTransform>()->ScreenRect();
        return {rect.x + rect.width / 2, rect.y + rect.height / 2};
    }
    void TapUi(const std::string& name) { scene.harness.TapScreen(CentreOf(name)); }
    void TapNext() { TapUi("BtnNextLevel"); }
    void TapFreeGift() { TapUi("BtnFreeGift"); }
    int Events(const std::string& name) const { return scene.services.analytics.Count(name); }
    std::string LastEvent(const std::string& name, const std::string& parameter) const {
        const auto* event = scene.services.analytics.Last(name);
        return event ? TextOf(*event, parameter) : "";
    }
    // Events of that name whose text parameter has that value.
    int EventsWith(const std::string& name, const std::string& parameter, const std::string& value) const {
        int count = 0;
        for (const auto& event : scene.services.analytics.events)
            count += event.name == name && TextOf(event, parameter) == value;
        return count;
    }
    static std::string TextOf(const platform::AnalyticsEvent& event, const std::string& parameter) {
        const auto* found = event.Find(parameter);
        if (!found) return "";
        if (const auto* text = std::get_if<std::string>(&found->value)) return *text;
        if (const auto* number = std::get_if<int64_t>(&found->value)) return std::to_string(*number);
        return "";
    }
    _DataLevel LevelOnDisk() const {
        return SavedRecord<_DataLevel>(scene.dataFolder.path(), _KeyDataInGame::KEY_SAVE_DATA_LEVEL);
    }

    BoardScene scene;
    std::vector<_LevelMove> winMoves;

private:
    void Emit(platform::AdNetworkPort::AdId ad, platform::AdEvent::Type type) {
        EXPECT_TRUE(scene.services.ads.Emit(ad, type));
        scene.harness.StepFrame();
    }
    void Tap(_TubeFacade& tube) {
        scene.harness.TapObject(tube.gameObject().GetComponentInChildren<_TubeEventOnMouse>()->gameObject());
    }
};
