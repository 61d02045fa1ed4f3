/*
 * Runs one level of the board through coroutines and callbacks over two lists of raw pointers, the
 * tubes and the balls, which set-up fills from the child objects. Inject has to come before Start,
 * because Start already uses the resolved services. After that, control arrives through the
 * handlers registered in FillCallbacks: win check and reset by way of the player state, extra
 * tube, hiding and camera by way of the UI, sprites from the theme and replays from the undo
 * service. The tube list is the state they share: the layout sorts it, the camera measures it, the
 * win check goes through it, and the extra tube enters and leaves it while its object is kept.
 */
#include "board/_Level.h"

#include <algorithm>
#include <stdexcept>

#include "board/_BallFacade.h"
#include "board/_CreatorTube.h"
#include "board/_PlayerState.h"
#include "board/_TubeFacade.h"
#include "board/_UiInGamePlay.h"
#include "board/_UndoInGamePlay.h"
#include "data/_DataInGame.h"
#include "data/_ThemeBall.h"
#include "data/_ThemeInGame.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/2d/SpriteRenderer.h"
#include "platform/tasks/Delay.h"
#include "platform/tasks/EndOfFrame.h"
#include "platform/tasks/SequenceScheduler.h"
#include "platform/tasks/WaitForSeconds.h"
#include "popups/_PopupInGame.h"
#include "presentation/_MainCameraInGame.h"
#include "presentation/_SoundInGame.h"
#include "services/_FirebaseLogEvent.h"

namespace {
// The wait before the extra tube comes when a lifted ball first drops back into its tube.
constexpr int kDelayAddTubeAfterDropMs = 200;
// The level end: the completion sound, then the popup, each this long after the step before.
constexpr float kDelayLevelEndStep = 0.5f;

// A handler that runs on the controller while it lives and does nothing once it is gone.
template <class... Args, class Method>
std::function<void(Args...)> Guarded(_Level& level, Method method) {
    // The handle is captured by value, so the stored function may outlive the level; capturing the
    // reference would leave it dangling once the level is destroyed.
    return [handle = platform::Handle<_Level>(&level), method](Args... args) {
        if (_Level* alive = handle.get()) (alive->*method)(args...);
    };
}
}  // namespace

void _Level::Inject(platform::Container& container) {
    _playerState = &container.Resolve<_PlayerState>();
    _undoInGamePlay = &container.Resolve<_UndoInGamePlay>();
    _popupInGame = &container.Resolve<_PopupInGame>();
    _themeInGame = &container.Resolve<_ThemeInGame>();
    _creatorTube = &container.Resolve<_CreatorTube>();
    _uiInGamePlay = &container.Resolve<_UiInGamePlay>();
    _mainCameraInGame = &container.Resolve<_MainCameraInGame>();
    _dataInGame = &container.Resolve<_DataInGame>();
    _soundInGame = &container.Resolve<_SoundInGame>();
    _firebaseLogEvent = &container.Resolve<_FirebaseLogEvent>();
}

void _Level::Start() {
    _uiInGamePlay->set_isLevelWon(false);
    // Not awaited: Start goes on while the set-up waits for frame ends, so FillCallbacks has
    // registered the theme handlers before the set-up asks for the themes to be applied.
    WaitChangeTheme();
    FillCallbacks();
    _firebaseLogEvent->LogEventLevelStart();
    _firebaseLogEvent->LogEventAdVideoImpress(_FirebaseLogEvent::PosImpressVideo::GamePlay,
                                              _FirebaseLogEvent::TypeReward::AddTube);
    _firebaseLogEvent->AddPlayTimeALevel();
}

void _Level::FillCallbacks() {
    _undoInGamePlay->set_doActionUndo(Guarded(*this, &_Level::DoUndo));
    _playerState->set_actionCheckCompleteLevel(Guarded(*this, &_Level::CheckCompleteLevel));
    _playerState->set_actionResetLevel(Guarded(*this, &_Level::ResetLevel));
    _themeInGame->DoActionChangeThemeBall = Guarded<const _ThemeBall&>(*this, &_Level::ChangeThemeBall);
    _themeInGame->DoActionChangeThemeTube = Guarded<const platform::Sprite&>(*this, &_Level::ChangeThemeTube);
    // The returned task is dropped, so the caller does not wait for the tube to appear; clicks
    // that come meanwhile are held off by _isAddingTube.
    _uiInGamePlay->set_actionAddTube([handle = platform::Handle<_Level>(this)] {
        if (_Level* alive = handle.get()) alive->CreateTubeWhenPlayerClickAddTube();
    });
    _uiInGamePlay->set_actionDisableAllTubeAndBall(Guarded(*this, &_Level::DisableAllTubeAndBall));
    _uiInGamePlay->set_actionResizeCamWhenReplay(Guarded(*this, &_Level::ResizeCam));
}

// ---- set-up ------------------------------------------------------------------------------

platform::Task<> _Level::WaitChangeTheme() {
    if (_setUpStarted) co_return;
    // Set before the first wait, so that a second call during the set-up returns at once. Such a
    // caller gets control back before the level is ready and has to look at _isSetUp.
    _setUpStarted = true;
    co_await SetListTubeInLevel();
    _themeInGame->DoChangeThemeBall();
    _themeInGame->DoChangeThemeTube();
    // Rows come first, then the slots inside the tubes, then the camera, which measures the tubes
    // where the layout has put them.
    _creatorTube->SortListTube(_playerState->numMaxBallInTube(), _listTubeInLevel);
    co_await platform::EndOfFrame();
    SetAllPosTube();
    co_await platform::EndOfFrame();
    ResizeCam();
    _isSetUp = true;
}

platform::Task<bool> _Level::SetListTubeInLevel() {
    _listTubeInLevel = gameObject().GetComponentsInChildren<_TubeFacade>();
    for (size_t i = 0; i < _listTubeInLevel.size(); ++i) {
        _listTubeInLevel[i]->set_maxNumBallInTube(_playerState->numMaxBallInTube());
        // The id is the tube's place in the list at this moment, from 0 up; the extra tube later
        // takes the next number.
        _listTubeInLevel[i]->set_idTube(static_cast<int>(i));
        if (_dataInGame->isTutorial()) _listTubeInLevel[i]->SetListPosBall();
    }
    co_await platform::EndOfFrame();
    _listBallInLevel.clear();
    for (_TubeFacade* tube : _listTubeInLevel)
        for (const platform::Handle<_BallFacade>& handle : tube->listBallCurrentTube()) {
            _BallFacade* ball = handle.get();
            // Balls that are gone are skipped before numbering, so a ball's index stays equal to
            // its place in _listBallInLevel. The undo replay relies on this when it uses the
            // stored index as a subscript.
            if (!ball) continue;
            ball->set_indexBallInLevel(static_cast<int>(_listBallInLevel.size()));
            _listBallInLevel.push_back(ball);
        }
    co_await platform::EndOfFrame();
    ResizeCam();
    co_return true;
}

// ---- re-skins ----------------------------------------------------------------------------

void _Level::ChangeThemeBall(const _ThemeBall& themeBall) {
    for (_BallFacade* ball : _listBallInLevel) {
        const auto colour = static_cast<size_t>(ball->IdBall());
        // Re-skinning goes in list order and stops at the first colour without a sprite. With 10
        // sprites the valid colours are 0 to 9, so a ball of colour 10 ends the loop, while the
        // balls before it already wear the new theme.
        if (colour >= themeBall.themeBall.size()) {
            platform::Log::Error(platform::Cat("ball theme ", themeBall.idThemeBall, " has no sprite for colour ",
                                               colour, "; the balls after it keep their sprites"));
            return;
        }
        if (platform::SpriteRenderer* renderer = ball->spriteBall()) renderer->set_sprite(themeBall.themeBall[colour]);
    }
}

void _Level::ChangeThemeTube(const platform::Sprite& spriteTube) {
    for (_TubeFacade* tube : _listTubeInLevel)
        if (platform::SpriteRenderer* renderer = tube->spriteTube()) renderer->set_sprite(spriteTube);
}

// This clears the handlers on the shared theme service, whichever level set them. Called after the
// next level's FillCallbacks, it would cut off that level instead.
void _Level::ResetActionChangThemeWhenCreateLevelTut() {
    _themeInGame->DoActionChangeThemeBall = nullptr;
    _themeInGame->DoActionChangeThemeTube = nullptr;
}

void _Level::SetSpriteTubeAdd(_TubeFacade& tubeAdd) const {
    // The theme component checks the saved index against its catalogue; no themes, no sprite.
    const platform::Sprite sprite = _themeInGame->CurrentSpriteTube();
    // Without a renderer or a sprite the tube keeps the look it was created with.
    if (platform::SpriteRenderer* renderer = tubeAdd.spriteTube(); renderer && !sprite.empty())
        renderer->set_sprite(sprite);
}

// ---- extra tube, reset, hiding, camera ---------------------------------------------------

platform::Task<> _Level::CreateTubeWhenPlayerClickAddTube() {
    // Requests while one is being served add nothing. A level destroyed meanwhile ends the task
    // without resuming it, so the flag is never written on a gone controller.
    if (_isAddingTube) co_return;
    // AddTubeAfterDrop can leave at several points; setting and clearing the flag around the whole
    // call covers all of them.
    _isAddingTube = true;
    co_await AddTubeAfterDrop();
    _isAddingTube = false;
}

platform::Task<> _Level::AddTubeAfterDrop() {
    const int capacity = _playerState->numMaxBallInTube();
    // The drop is asked for only with a ball lifted. If it reports a drop, the task waits 200 ms
    // before it touches the tubes, otherwise 0.
    const bool dropped = _playerState->ballCurrentChoosing() && _playerState->DropBallWhenAddTube();
    co_await platform::Delay(dropped ? kDelayAddTubeAfterDropMs : 0);
    _TubeFacade* tubeAdd = _tubeAdd ? _tubeAdd->GetComponent<_TubeFacade>() : nullptr;
    // There are three cases. With no extra tube object one is created; with one already showing,
    // or without its facade, the request ends; with one hidden by a reset the same object is shown
    // again. This keeps the level to one extra tube.
    if (!_tubeAdd) {
        platform::GameObject* created =
            _creatorTube->GetTubeAdded(capacity, &gameObject(), static_cast<int>(_listTubeInLevel.size()));
        tubeAdd = created ? created->GetComponent<_TubeFacade>() : nullptr;
        if (!tubeAdd) co_return;  // logged by the tube layout
        // Stored only once the facade is known, so after a failed creation _tubeAdd stays empty
        // and a later request tries again.
        _tubeAdd = created;
        SetSpriteTubeAdd(*tubeAdd);
        // The returned place is remembered so that the tube can go back to it when it is shown
        // again after a reset.
        _indexTubeAddInList = _creatorTube->SortListTube(capacity, _listTubeInLevel, *created);
    } else if (_tubeAdd->activeSelf() || !tubeAdd) {
        co_return;
    } else {
        ShowTubeAddAgain(*tubeAdd);
    }
    co_await platform::EndOfFrame();
    // The rows are laid out with the new tube in the list before the camera and the slots are
    // updated, and the balls follow last, because their slots have to be current by then.
    _creatorTube->SortListTube(capacity, _listTubeInLevel);
    co_await platform::EndOfFrame();
    ResizeCam();
    SetAllPosTube();
    co_await platform::EndOfFrame();
    for (_TubeFacade* tube : _listTubeInLevel) tube->SetPosBallInTubeWhenAddTube();
}

void _Level::ShowTubeAddAgain(_TubeFacade& tubeAdd) {
    const int capacity = _playerState->numMaxBallInTube();
    // Hiding the whole level leaves the extra tube in the list; it is never in it twice.
    std::erase(_listTubeInLevel, &tubeAdd);
    _tubeAdd->SetActive(true);
    // The list can still name balls from the attempt before the reset, which have since gone back
    // to their starting tubes; kept here, they would be counted in two tubes.
    tubeAdd.set_listBallCurrentTube({});
    // The tube was taken out of the list above, so the size is the next unused number: with 5
    // tubes numbered 0 to 4 it gets 5, whatever place it is inserted at.
    tubeAdd.set_idTube(static_cast<int>(_listTubeInLevel.size()));
    // DisableAllTubeAndBall sets the place to -1; the layout then chooses a new one.
    if (_indexTubeAddInList < 0) {
        _indexTubeAddInList = _creatorTube->SortListTube(capacity, _listTubeInLevel, *_tubeAdd);
    } else {
        // Inserting past the end is undefined. A remembered place of 6 with 5 tubes in the list
        // becomes 5, which appends the tube.
        _indexTubeAddInList = std::min(_indexTubeAddInList, static_cast<int>(_listTubeInLevel.size()));
        _listTubeInLevel.insert(_listTubeInLevel.begin() + _indexTubeAddInList, &tubeAdd);
    }
    SetSpriteTubeAdd(tubeAdd);
    _creatorTube->SortListTube(capacity, _listTubeInLevel);
}

void _Level::ResetLevel() {
    // A reset starts a new attempt: a level end still waiting is dropped and the win check armed.
    platform::StopSequence(_sequenceLevelEnd);
    _isLevelWon = false;
    _TubeFacade* tubeAdd = _tubeAdd ? _tubeAdd->GetComponent<_TubeFacade>() : nullptr;
    const auto inList = std::find(_listTubeInLevel.begin(), _listTubeInLevel.end(), tubeAdd);
    if (tubeAdd && inList != _listTubeInLevel.end()) {
        // The tube has to leave the list as well as be hidden, otherwise the layout would still
        // give it a place and the loop below would reset it like a starting tube. The remembered
        // place is left alone for the next time it is shown.
        _tubeAdd->SetActive(false);
        _listTubeInLevel.erase(inList);
        _creatorTube->SortListTube(_playerState->numMaxBallInTube(), _listTubeInLevel);
        SetAllPosTube();
    }
    for (_TubeFacade* tube : _listTubeInLevel) {
        // The starting balls are read from the children of parentListBall, not from
        // listBallCurrentTube, which changes with the moves. This holds only while a move leaves
        // the ball's parent object alone, so moving a ball must not reparent it. A tube without
        // that parent is reset with an empty list.
        std::vector<_BallFacade*> startingBalls;
        if (platform::GameObject* parent = tube->parentListBall.get())
            for (const auto& child : parent->children())
                if (_BallFacade* ball = child->GetComponent<_BallFacade>()) startingBalls.push_back(ball);
        tube->SetPosBallInListBallWhenResetLevel(startingBalls);
    }
}

void _Level::DisableAllTubeAndBall() {
    _indexTubeAddInList = -1;
    for (_TubeFacade* tube : _listTubeInLevel) tube->DisableTubeAndBall();
}

void _Level::ResizeCam() {
    // The check also guards front() below, which is undefined on an empty list. The first tube's
    // capacity can stand for the others because set-up gives them the same number.
    if (_listTubeInLevel.empty()) {
        platform::Log::Error("level has no tubes; the camera keeps its view");
        return;
    }
    _mainCameraInGame->ResizeCamWhenARowHasMoreThanSevenTube(static_cast<int>(_listTubeInLevel.size()),
                                                             _listTubeInLevel.front()->maxNumBallInTube());
    _mainCameraInGame->FitBoardIntoScreenBand(BoardBoundsWithLiftedBall(), _uiInGamePlay->ScreenBandForBoard());
}

// Every tube's glass, and at every mouth the ball a tap lifts there.
platform::Rect _Level::BoardBoundsWithLiftedBall() const {
    // The first ball with a renderer gives the size for the whole board, so balls are taken to be
    // equally large. With none the size stays 0 and a mouth counts as a point.
    platform::Vec2 ballSize{0, 0};
    for (const _BallFacade* ball : _listBallInLevel)
        if (const auto* sprite = ball ? ball->GetComponent<platform::SpriteRenderer>() : nullptr) {
            const platform::Rect box = sprite->bounds();
            ballSize = {box.width, box.height};
            break;
        }
    float left = 0, bottom = 0, right = 0, top = 0;
    // The first box is taken as it is; otherwise the starting zeros would pull the origin into the
    // result. Boxes from x 2 to 3 and from 4 to 5 give left 2 and right 5, not left 0.
    bool any = false;
    const auto take = [&](const platform::Rect& box) {
        left = any ? std::min(left, box.x) : box.x;
        bottom = any ? std::min(bottom, box.y) : box.y;
        right = any ? std::max(right, box.x + box.width) : box.x + box.width;
        top = any ? std::max(top, box.y + box.height) : box.y + box.height;
        any = true;
    };
    for (const _TubeFacade* tube : _listTubeInLevel) {
        if (!tube->gameObject().activeInHierarchy()) continue;
        if (const auto* glass = tube->spriteTube()) take(glass->bounds());
        const platform::Vec3 mouth = tube->posHeadTube();
        // The box is centred on the mouth: for a mouth at (1, 4) and a ball 0.8 wide and high it
        // runs from (0.6, 3.6) to (1.4, 4.4), so the board's top is at least 4.4.
        take({mouth.x - ballSize.x / 2, mouth.y - ballSize.y / 2, ballSize.x, ballSize.y});
    }
    return {left, bottom, right - left, top - bottom};
}

void _Level::SetAllPosTube() {
    for (_TubeFacade* tube : _listTubeInLevel) tube->SetListPosBall();
}

// The tubes copy this number in SetListTubeInLevel, while the win check and the layout calls read
// it from the player state each time.
void _Level::SetNumMaxBallInTube(int num) { _playerState->set_numMaxBallInTube(num); }

// ---- win check and level end ---------------------------------------------------------------

void _Level::CheckCompleteLevel() {
    if (_isLevelWon || !IsEveryTubeDone()) return;
    // Set before the sequence starts, so that further checks during its waits cannot start a
    // second level end. The handle is kept so that ResetLevel can stop the sequence.
    _isLevelWon = true;
    _uiInGamePlay->set_isLevelWon(true);
    _sequenceLevelEnd = platform::RunSequence(WaitPlaySoundAndShowPopupComplete());
}

bool _Level::IsEveryTubeDone() const {
    // A negative capacity cast to size_t would become a huge number that no tube could reach,
    // hence the floor of 0.
    const size_t capacity = static_cast<size_t>(std::max(_playerState->numMaxBallInTube(), 0));
    return std::all_of(_listTubeInLevel.begin(), _listTubeInLevel.end(), [capacity](const _TubeFacade* tube) {
        // With capacity 4, tubes holding 4, 4 and 0 balls win if both full ones are in the
        // Complete state. A tube with 3 balls of one colour, or a full one in another state, keeps
        // the level going.
        const size_t count = tube->listBallCurrentTube().size();
        return count == 0 || (count >= capacity && tube->GetStateTube() == _StateChooseTube::Complete);
    });
}

platform::Sequence _Level::WaitPlaySoundAndShowPopupComplete() {
    // The events are logged ahead of the first wait, so a reset during the waits cancels only the
    // sound, due after 0.5 s, and the popup, due after 1 s.
    _firebaseLogEvent->LogEventCampaignCompleteLevel();
    _firebaseLogEvent->LogEventLevelEnd();
    _firebaseLogEvent->LogEventLevelPlayTime();
    co_await platform::WaitForSeconds(kDelayLevelEndStep);
    _soundInGame->PlaySound(_TypeSound::CompleteLevel);
    co_await platform::WaitForSeconds(kDelayLevelEndStep);
    _firebaseLogEvent->set_posShowInter(_FirebaseLogEvent::PosShowInter::CompleteLevel);
    ShowPopupCompleteLevel();
}

void _Level::ShowPopupCompleteLevel() {
    _popupInGame->ShowPopupInGame(_TypePopup::LevelComplete);
    DisableAllTubeAndBall();
}

// Unlike ShowPopupCompleteLevel, this leaves the tubes and balls as they are.
void _Level::ShowPopupWhenCompleteLevelWhenCloseInter() {
    _popupInGame->ShowPopupInGame(_TypePopup::LevelComplete);
    _firebaseLogEvent->LogEventAdInterShow(_FirebaseLogEvent::PosShowInter::CompleteLevel);
}

// ---- undo replay ---------------------------------------------------------------------------

void _Level::DoUndo() { ReplayUndo(*_undoInGamePlay, *_playerState, _listBallInLevel, _listTubeInLevel); }

void _Level::ReplayUndo(_UndoInGamePlay& undo, _PlayerState& playerState, const std::vector<_BallFacade*>& balls,
                        const std::vector<_TubeFacade*>& tubes) {
    if (!undo.IsUndo() || playerState.ballCurrentChoosing()) return;
    // A move that no longer fits the board is refused (logged) and nothing moves.
    const std::optional<_DataUndo> step = undo.GetStepDataUndoChecked(balls, tubes);
    if (!step) return;
    // The subscript here and pop_back below have no checks of their own. They depend on the step
    // having been checked against these same two lists, with the moved ball last in its current
    // tube.
    _BallFacade& ball = *balls[static_cast<size_t>(step->indexBall)];
    _TubeFacade& tubeCurrent = TubeWithId(tubes, step->indexCurrentTubeContainBall);
    _TubeFacade& tubePrevious = TubeWithId(tubes, step->indexPreviousTubeContainBall);
    const platform::Vec3 headPrevious = tubePrevious.posHeadTube();
    // The landing slot is asked for before the ball joins the previous tube's list; afterwards the
    // ball itself would be counted among those already there.
    ball.DoMoveBallWhenUndo(tubeCurrent.posHeadTube().y, {headPrevious.x, headPrevious.y},
                            tubePrevious.GetPosBallLast());
    std::vector<platform::Handle<_BallFacade>> remaining = tubeCurrent.listBallCurrentTube();
    remaining.pop_back();
    tubeCurrent.set_listBallCurrentTube(std::move(remaining));
    tubePrevious.AddBallToListBallCurrent(ball);
    playerState.ResetStatePlayer();
}

_TubeFacade& _Level::GetTubeWhenHaveTubeAdd(int indexInDataUndo) const { return TubeWithId(_listTubeInLevel, indexInDataUndo); }

_TubeFacade& _Level::TubeWithId(const std::vector<_TubeFacade*>& tubes, int idTube) {
    // Ids are compared instead of using the number as a subscript, because inserting or removing
    // the extra tube shifts the places of the tubes after it.
    for (_TubeFacade* tube : tubes)
        if (tube->idTube() == idTube) return *tube;
    throw std::runtime_error("error get tube");
}
