#include "board/_Tutorial.h"

#include <algorithm>

#include "board/_BallFacade.h"
#include "board/_ColliderTube.h"
#include "board/_Level.h"
#include "board/_PlayerState.h"
#include "board/_TubeFacade.h"
#include "data/_DataInGame.h"
#include "platform/di/Container.h"
#include "platform/engine/2d/BoxCollider2D.h"
#include "platform/engine/2d/SpriteRenderer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/ui/Label.h"
#include "platform/tasks/WaitUntil.h"
#include "platform/tween/TweenManager.h"
#include "popups/_PopupInGame.h"
#include "services/_FirebaseLogEvent.h"

namespace {
// A hand stands over the upper part of its own tube's glass, pointing down into it, and bounces up
// to the glass's rim: a hand above the tube would reach into the row above or under the heads-up
// display.
constexpr float kHandBounce = 0.5f;
constexpr float kHandBounceSeconds = 0.35f;
// A mark sits on its tube's upper right corner, just below the rim, so it stays in its own row.
constexpr float kMarkerBelowRim = 0.05f;
constexpr float kMarkerBehind = 0.2f;  // a little further from the camera than its tube

float HalfHeightOf(const platform::GameObject& object) {
    const auto* sprite = object.GetComponent<platform::SpriteRenderer>();
    return sprite ? sprite->bounds().height / 2 : 0;
}

// The box of the tube's glass; a tube without a picture is a point at its mouth.
platform::Rect GlassOf(const _TubeFacade& tube) {
    if (const platform::SpriteRenderer* glass = tube.spriteTube()) return glass->bounds();
    const platform::Vec3 mouth = tube.posHeadTube();
    return {mouth.x, mouth.y, 0, 0};
}
}  // namespace

void _Tutorial::SetDesignerData(const platform::Template* hand, const platform::Template* marker,
                                const platform::Template* textTut, platform::Sprite spriteTick,
                                platform::Sprite spriteX) {
    _prefabHand = hand;
    _prefabMarker = marker;
    _prefabTextTut = textTut;
    _spriteTick = std::move(spriteTick);
    _spriteX = std::move(spriteX);
}

void _Tutorial::Inject(platform::Container& container) {
    // The lambda holds a reference to the container, so the container has to live until the first
    // use.
    _firebaseLogEvent = platform::Lazy<_FirebaseLogEvent>([&container]() -> _FirebaseLogEvent& {
        return container.Resolve<_FirebaseLogEvent>();
    });
    _dataInGame = &container.Resolve<_DataInGame>();
    _playerState = platform::Lazy<_PlayerState>([&container]() -> _PlayerState& { return container.Resolve<_PlayerState>(); });
}

LevelTut _Tutorial::levelTut() const { return LevelTutOfLevel(_dataInGame->numCurrentLevel()); }

// Hands and marks point at tube mouths, so the guide waits until its level has laid its tubes out.
platform::Task<> _Tutorial::WaitStartTutorial() {
    platform::GameObject* parent = gameObject().parent();
    _level = parent ? parent->GetComponent<_Level>() : nullptr;
    if (!_level) co_return;
    // The wait also ends when the level goes away, which is why _level is tested again before
    // anything is built.
    co_await platform::WaitUntil([level = _level] { return !level || level->isSetUp(); });
    if (!_level) co_return;
    // The label has to exist before a lesson starts, because SetTextTut does nothing without one.
    CreateTextTut();
    switch (_dataInGame->numCurrentLevel()) {
        case 0:
            TutorialLevelBegin();
            _firebaseLogEvent->LogEventTutorialBegin();
            break;
        case 1: TutorialLevel1(); break;
        default: TutorialEnd(); break;
    }
}

// The hint text hangs under the popup, not under this object, so it has to be removed separately.
void _Tutorial::OnDestroy() { DestroyTextTut(); }

bool _Tutorial::RunNextActionTut() {
    if (_actionsTutBegin.empty()) return false;
    // The step is taken out of the queue before it runs, so a step may change the queue without
    // destroying the function being executed.
    Step step = std::move(_actionsTutBegin.front());
    _actionsTutBegin.pop_front();
    if (step) step();
    return true;
}

std::vector<_TubeFacade*> _Tutorial::Tubes() const {
    return _level ? _level->listTubeInLevel() : std::vector<_TubeFacade*>{};
}

// ---- hint text, hands and marks ------------------------------------------------------------

void _Tutorial::CreateTextTut() {
    _PopupInGame* popupInGame = scene().FindObjectOfType<_PopupInGame>();
    if (!_prefabTextTut || !popupInGame) return;
    platform::GameObject* text = scene().Instantiate(*_prefabTextTut, &popupInGame->gameObject());
    text->SetAsFirstSibling();
    _textTut = text->GetComponent<platform::Label>();
}

void _Tutorial::SetTextTut(const char* text) {
    if (_textTut) _textTut->set_text(text);
}

void _Tutorial::DestroyTextTut() {
    if (platform::Label* text = _textTut.get()) text->scene().Destroy(&text->gameObject());
    // Clearing the handle makes a repeated call harmless; both the last step of a lesson and
    // OnDestroy come here.
    _textTut.reset();
}

platform::GameObject* _Tutorial::NewHand(bool active) {
    if (!_prefabHand) return nullptr;
    platform::GameObject* hand = scene().Instantiate(*_prefabHand, &gameObject());
    hand->SetActive(active);
    return hand;
}

platform::GameObject* _Tutorial::NewMarker(_TubeFacade& tube) {
    if (!_prefabMarker) return nullptr;
    platform::GameObject* marker = scene().Instantiate(*_prefabMarker, &gameObject());
    PlaceMarker(*marker, tube);
    // Marks stay hidden until ActionTutEnd gives them a tick or an X.
    marker->SetActive(false);
    return marker;
}

void _Tutorial::ControlHandTut(platform::GameObject& hand, const _TubeFacade& tube) {
    platform::TweenManager& tweens = platform::Engine::Current().tweens();
    tweens.Kill(hand.transform());
    const platform::Rect glass = GlassOf(tube);
    const platform::Vec3 pos{tube.posHeadTube().x, glass.y + glass.height - HalfHeightOf(hand) - kHandBounce, 0};
    hand.transform().set_position(pos);
    tweens.MoveY(hand.transform(), pos.y + kHandBounce, kHandBounceSeconds)
        .SetLoops(-1, platform::LoopType::Yoyo)
        .SetEase(platform::Ease::OutQuad);
}

void _Tutorial::PlaceMarker(platform::GameObject& state, const _TubeFacade& tube) {
    const platform::Rect glass = GlassOf(tube);
    state.transform().set_position({glass.x + glass.width, glass.y + glass.height - HalfHeightOf(state) - kMarkerBelowRim,
                                    tube.posHeadTube().z + kMarkerBehind});
}

// Ticks are put back over their tube like the X marks: the extra tube may have moved the row.
void _Tutorial::SetStateTickTube(platform::GameObject& state, const _TubeFacade& tube) {
    state.SetActive(true);
    if (auto* renderer = state.GetComponent<platform::SpriteRenderer>()) renderer->set_sprite(_spriteTick);
    PlaceMarker(state, tube);
}

void _Tutorial::SetStateXTube(platform::GameObject& state, const _TubeFacade& tube) {
    state.SetActive(true);
    if (auto* renderer = state.GetComponent<platform::SpriteRenderer>()) renderer->set_sprite(_spriteX);
    PlaceMarker(state, tube);
}

platform::BoxCollider2D* _Tutorial::AddColliderTube(_TubeFacade& tube, bool beforeTube) {
    platform::BoxCollider2D* tap = tube.gameObject().GetComponentInChildren<platform::BoxCollider2D>(true);
    // Without a box collider the result is null, so callers test it before use.
    if (!tap) return nullptr;
    auto* colliderTube = tap->gameObject().AddComponent<_ColliderTube>();
    if (beforeTube) colliderTube->SetSeeTapBeforeTube();
    return colliderTube->GetCollider();
}

std::vector<platform::GameObject*> _Tutorial::listHandTut() const {
    std::vector<platform::GameObject*> hands;
    for (const auto& hand : _listHandTut)
        if (hand) hands.push_back(hand.get());
    return hands;
}

std::vector<platform::GameObject*> _Tutorial::statesTube() const {
    std::vector<platform::GameObject*> states;
    // Hands that are gone are left out of listHandTut, but here a null entry stays, so that entry
    // i still belongs to tube i.
    for (const auto& state : _statesTube) states.push_back(state.get());
    return states;
}

// ---- the three levels ------------------------------------------------------------------------

// Two tubes: lift tube 1's ball, drop it on tube 0. On the first run only tube 1 takes the first
// tap, only tube 0 the second, so the hand always shows the one tap that moves the lesson on.
// A replay (the tutorial stage is past this lesson) shows the aids, which can move the ball
// behind the lesson's back (the extra tube drops a lifted ball home): there both tubes keep
// taking taps, so the lesson stays winnable.
void _Tutorial::TutorialLevelBegin() {
    _actionsTutBegin.clear();
    _handTutorial = NewHand(true);
    const std::vector<_TubeFacade*> tubes = Tubes();
    if (tubes.size() != 2 || !_handTutorial) return;
    SetTextTut(kTextSelectBall);
    ControlHandTut(*_handTutorial, *tubes[1]);
    const bool guardTaps = _dataInGame->levelTut() == LevelTut::Begin;
    platform::Handle<platform::BoxCollider2D> collider0 = AddColliderTube(*tubes[0], true);
    platform::Handle<platform::BoxCollider2D> collider1 = AddColliderTube(*tubes[1], true);
    if (collider0 && guardTaps) collider0->set_enabled(false);

    platform::Handle<_TubeFacade> tube0 = tubes[0];
    _actionsTutBegin.push_back([this, collider0, collider1, tube0, guardTaps] {
        if (collider1 && guardTaps) collider1->set_enabled(false);
        if (collider0) collider0->set_enabled(true);
        if (_handTutorial && tube0) ControlHandTut(*_handTutorial, *tube0);
        SetTextTut(kTextMoveBall);
    });
    _actionsTutBegin.push_back([this] {
        if (platform::GameObject* hand = _handTutorial.get()) {
            platform::Engine::Current().tweens().Kill(hand->transform());
            hand->SetActive(false);
        }
        DestroyTextTut();
        _firebaseLogEvent->LogEventTutorialCompleteStepX(1);
        _dataInGame->set_levelTut(LevelTut::Level1);
    });
}

// Needs no hand or colliders: the text stays up until the single queued step removes it.
void _Tutorial::TutorialLevel1() {
    SetTextTut(kTextSeparate);
    _actionsTutBegin.clear();
    _actionsTutBegin.push_back([this] {
        DestroyTextTut();
        _firebaseLogEvent->LogEventTutorialCompleteStepX(2);
        _dataInGame->set_levelTut(LevelTut::End);
    });
}

void _Tutorial::TutorialEnd() {
    // One hand to begin with, so front and back of the list are the same hand until an extra tube
    // adds another.
    _listHandTut = {NewHand(false)};
    SetTextTut(kTextSameColor);
    for (_TubeFacade* tube : Tubes()) {
        // A marker is added for every tube, even a null one when there is no template, because
        // marks are matched to tubes by index.
        _statesTube.emplace_back(NewMarker(*tube));
        AddColliderTube(*tube, false);
    }
    _actionsTutBegin.clear();
    _actionsTutBegin.push_back([this] {
        DestroyTextTut();
        _firebaseLogEvent->LogEventTutorialCompleteStepX(3);
        _firebaseLogEvent->LogEventTutorialComplete();
    });
}

// ---- level 2 marks ---------------------------------------------------------------------------

void _Tutorial::ActionTutEnd(int idTube, _IdOfBall idBall) {
    const std::vector<_TubeFacade*> tubes = Tubes();
    if (tubes.empty() || _listHandTut.empty()) return;
    // The extra tube came since the marks were made: one more mark and a second hand, so that
    // empty tubes and matching tubes each have a hand.
    if (_statesTube.size() < tubes.size()) {
        while (_statesTube.size() < tubes.size()) _statesTube.emplace_back(NewMarker(*tubes[_statesTube.size()]));
        // A tube inserted in the middle shifts the pairing of marks and tubes, so the old marks
        // are placed again as well. With three marks and four tubes, one mark is created and all
        // four are positioned.
        for (size_t i = 0; i < tubes.size(); ++i)
            if (platform::GameObject* state = _statesTube[i].get()) {
                PlaceMarker(*state, *tubes[i]);
                state->SetActive(false);
            }
        _listHandTut.emplace_back(NewHand(false));
    }
    for (const auto& hand : _listHandTut)
        if (hand) hand->SetActive(false);

    // The tapped tube's place in the list: the extra tube may stand between tubes numbered before it.
    const auto tapped = std::find_if(tubes.begin(), tubes.end(), [idTube](const _TubeFacade* t) { return t->idTube() == idTube; });
    // An id that is not found gives tubes.size(), so no tube is skipped in the loop.
    const size_t indexTapped = static_cast<size_t>(tapped - tubes.begin());
    const int capacity = _playerState->numMaxBallInTube();
    for (size_t i = 0; i < tubes.size(); ++i) {
        platform::GameObject* state = _statesTube[i].get();
        // The tapped tube is the source of the ball and gets neither tick nor X.
        if (i == indexTapped || !state) continue;
        const _TubeFacade& tube = *tubes[i];
        const auto& balls = tube.listBallCurrentTube();
        platform::GameObject* hand = nullptr;
        if (balls.empty()) {
            // Empty tubes use the last hand and matching tubes the first. When several tubes share
            // a hand, the last one in the list gets it: if tubes 1 and 2 both fit, both are ticked
            // but the hand ends over tube 2.
            hand = _listHandTut.back().get();
        } else if (balls.back() && balls.back()->IdBall() == idBall && static_cast<int>(balls.size()) < capacity) {
            hand = _listHandTut.front().get();
        } else {
            // Covers a different top colour and a full tube: at capacity 4, a tube of four gets an
            // X even if its top ball matches.
            SetStateXTube(*state, tube);
            continue;
        }
        SetStateTickTube(*state, tube);
        if (hand) {
            hand->SetActive(true);
            ControlHandTut(*hand, tube);
        }
    }
    // The bound test covers an unknown id, whose index can lie past the last mark.
    if (indexTapped < _statesTube.size())
        if (platform::GameObject* state = _statesTube[indexTapped].get()) state->SetActive(false);
}

// Hides the hands and marks without destroying them, so the next ActionTutEnd can reuse them.
void _Tutorial::ResetState() {
    for (const auto& hand : _listHandTut)
        if (hand) hand->SetActive(false);
    for (const auto& state : _statesTube)
        if (state) state->SetActive(false);
}
