#pragma once
#include <string>
#include <vector>

#include "board/BoardSceneFixture.h"
#include "board/_TubeEventOnMouse.h"
#include "board/_UiInGamePlay.h"
#include "board/_UndoInGamePlay.h"
#include "board/templates/_UiInGamePlaySprites.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "popups/_PopupInGame.h"

// A level of the game with its heads-up display on the manual clock. The ads network has
// initialised and the first source has requested its units; nothing is loaded until a test says so.
struct HudScene {
    using Type = platform::AdEvent::Type;
    using Format = platform::AdFormat;

    explicit HudScene(int numLevel = 30) : board(numLevel) {
        board.harness.StepFrames(3);
        board.services.ads.CompleteInitialize();
        board.harness.StepFrames(2);
        const auto levels = board.scene().FindObjectsOfType<_Level>();
        level = levels.empty() ? nullptr : levels[0];
    }

    _UiInGamePlay& hud() { return board.container().Resolve<_UiInGamePlay>(); }
    _UndoInGamePlay& undo() { return board.container().Resolve<_UndoInGamePlay>(); }
    _PopupInGame& popups() { return board.container().Resolve<_PopupInGame>(); }
    platform::GameObject& Find(const char* name) { return *FindIn(hud().gameObject(), name); }
    static platform::GameObject* FindIn(platform::GameObject& object, const std::string& name) {
        if (object.name() == name) return &object;
        for (const auto& child : object.children())
            if (platform::GameObject* found = FindIn(*child, name)) return found;
        return nullptr;
    }
    void Press(const char* button) {
        Find(button).GetComponent<platform::Button>()->Press();
        board.harness.StepFrame();
    }
    // A tap at the centre of a part as it stands on screen, as the player's finger lands.
    void TapUi(platform::GameObject& part) {
        const platform::Rect rect = part.GetComponent<platform::RectTransform>()->ScreenRect();
        board.harness.TapScreen({rect.x + rect.width / 2, rect.y + rect.height / 2});
    }
    void Tap(const char* button) { TapUi(Find(button)); }
    std::string Text(const char* label) { return Find(label).GetComponent<platform::Label>()->plainText(); }
    std::string AddTubeSprite() { return Find("BtnAddTube").GetComponent<platform::Image>()->sprite(); }

    // Makes the first source's rewarded video (or interstitial) ready.
    void Ready(Format format) {
        board.services.ads.Emit(board.services.ads.Latest(format).value(), Type::Loaded);
        board.harness.StepFrame();
    }
    int Shows() const { return static_cast<int>(board.services.ads.shows.size()); }
    // The shown full-screen ad runs: it opens, (rewarded) earns its reward, and closes.
    void Watch() {
        const auto ad = board.services.ads.shows.back();
        const bool rewarded = board.services.ads.Find(ad)->format == Format::Rewarded;
        for (Type type : {Type::Opened, Type::RewardEarned, Type::Closed})
            if (type != Type::RewardEarned || rewarded) board.services.ads.Emit(ad, type);
        board.harness.StepFrame();
    }
    int Events(const char* name) const { return board.services.analytics.Count(name); }

    const std::vector<_TubeFacade*>& tubes() const { return level->listTubeInLevel(); }
    void TapTube(_TubeFacade& tube) {
        board.harness.TapObject(tube.gameObject().GetComponentInChildren<_TubeEventOnMouse>()->gameObject());
    }
    // Moves the top ball of the first tube with balls onto the first empty tube.
    void MoveABall() {
        _TubeFacade *from = nullptr, *to = nullptr;
        for (_TubeFacade* tube : tubes()) {
            if (!from && !tube->listBallCurrentTube().empty()) from = tube;
            if (!to && tube->listBallCurrentTube().empty()) to = tube;
        }
        ASSERT_TRUE(from && to);
        TapTube(*from);
        TapTube(*to);
        board.harness.StepSeconds(1);
    }
    void LiftABall() {
        for (_TubeFacade* tube : tubes())
            if (!tube->listBallCurrentTube().empty()) return TapTube(*tube);
    }
    std::vector<size_t> BallCounts() const {
        std::vector<size_t> counts;
        for (const _TubeFacade* tube : tubes()) counts.push_back(tube->listBallCurrentTube().size());
        return counts;
    }

    BoardScene board;
    _Level* level = nullptr;
};
