#pragma once
#include <deque>
#include <functional>
#include <vector>

#include "board/_IdOfBall.h"
#include "data/LevelTut.h"
#include "platform/core/Math.h"
#include "platform/di/Lazy.h"
#include "platform/engine/2d/Sprite.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Template.h"
#include "platform/tasks/Task.h"

namespace platform {
class BoxCollider2D;
class Label;
}  // namespace platform
class _DataInGame;
class _FirebaseLogEvent;
class _Level;
class _PlayerState;
class _TubeFacade;

// The guide of the three tutorial levels, on a child of a tutorial level's root. Once its level
// has laid its tubes out it shows the level's hint text over the board (under the popup registry,
// so every popup draws over it), a bouncing hand and, on level 2, a tick or X mark over each tube
// for the ball in hand. Its steps wait in a queue: the taps of level 0 take them one by one, the
// level-complete popup takes the one step of levels 1 and 2. Each step reports its tutorial event;
// those of levels 0 and 1 also move the stored tutorial stage on.
class _Tutorial : public platform::Component {
public:
    using Step = std::function<void()>;

    // Hint text "Click to select ball" and the others, by level.
    static constexpr const char* kTextSelectBall = "Click to select ball";
    static constexpr const char* kTextMoveBall = "Click to move ball";
    static constexpr const char* kTextSeparate = "Each color must be placed in a separate container";
    static constexpr const char* kTextSameColor = "Only SAME COLOR ball can be place on top of each other";

    // The controller of the tutorial level on screen; none once that level is gone.
    static _Tutorial* instance() { return _instance.get(); }

    // Designer data: the hand, mark and hint-text templates and the two mark images.
    void SetDesignerData(const platform::Template* hand, const platform::Template* marker,
                         const platform::Template* textTut, platform::Sprite spriteTick, platform::Sprite spriteX);

    void Inject(platform::Container& container) override;
    void Awake() override { _instance = this; }
    void Start() override { WaitStartTutorial(); }
    void OnDestroy() override;

    // Stage of the level on screen, from the current level number (not the stored stage).
    LevelTut levelTut() const;

    std::deque<Step>& actionsTutBegin() { return _actionsTutBegin; }
    void set_actionsTutBegin(std::deque<Step> steps) { _actionsTutBegin = std::move(steps); }
    // Takes the oldest queued step and runs it; false when none is left.
    bool RunNextActionTut();

    // Level 2, a ball of colour idBall lifted from the tube numbered idTube: a tick (and a hand)
    // over every tube that can take it, an X over the others.
    void ActionTutEnd(int idTube, _IdOfBall idBall);
    // Hides every hand and mark of level 2.
    void ResetState();

    // What is on screen, for the level-complete popup and for tests.
    platform::GameObject* handTutorial() const { return _handTutorial.get(); }
    std::vector<platform::GameObject*> listHandTut() const;
    std::vector<platform::GameObject*> statesTube() const;
    platform::Label* textTut() const { return _textTut.get(); }
    _Level* level() const { return _level.get(); }

private:
    platform::Task<> WaitStartTutorial();
    void CreateTextTut();
    void SetTextTut(const char* text);
    void DestroyTextTut();
    void TutorialLevelBegin();
    void TutorialLevel1();
    void TutorialEnd();
    platform::GameObject* NewHand(bool active);
    platform::GameObject* NewMarker(_TubeFacade& tube);
    // Points the hand at the tube's mouth: one unit above it, bouncing.
    void ControlHandTut(platform::GameObject& hand, const _TubeFacade& tube);
    void SetStateTickTube(platform::GameObject& state, const _TubeFacade& tube);
    void SetStateXTube(platform::GameObject& state, const _TubeFacade& tube);
    void PlaceMarker(platform::GameObject& state, const _TubeFacade& tube);
    std::vector<_TubeFacade*> Tubes() const;
    platform::BoxCollider2D* AddColliderTube(_TubeFacade& tube, bool beforeTube);

    static inline platform::Handle<_Tutorial> _instance;

    const platform::Template* _prefabHand = nullptr;
    const platform::Template* _prefabMarker = nullptr;
    const platform::Template* _prefabTextTut = nullptr;
    platform::Sprite _spriteTick;
    platform::Sprite _spriteX;
    // Resolved on first use: only the guide's steps and marks need them.
    platform::Lazy<_FirebaseLogEvent> _firebaseLogEvent;
    _DataInGame* _dataInGame = nullptr;
    platform::Lazy<_PlayerState> _playerState;
    platform::Handle<platform::GameObject> _handTutorial;
    std::vector<platform::Handle<platform::GameObject>> _listHandTut;
    platform::Handle<platform::Label> _textTut;
    platform::Handle<_Level> _level;
    std::vector<platform::Handle<platform::GameObject>> _statesTube;
    std::deque<Step> _actionsTutBegin;
};
