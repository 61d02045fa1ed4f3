#include "board/_PlayerState.h"

#include "board/_BallFacade.h"
#include "board/_CreatorLevel.h"
#include "board/_TubeFacade.h"
#include "board/_UiInGamePlay.h"
#include "board/_UndoInGamePlay.h"
#include "data/_DataInGame.h"
#include "platform/di/Container.h"
#include "platform/engine/Engine.h"
#include "presentation/_SoundInGame.h"

namespace {
constexpr int kNumLevelTut = 3;

// Resolved on first use: only building a level needs them.
template <class T>
platform::Lazy<T> ResolveOnUse(platform::Container& container) {
    return platform::Lazy<T>([&container]() -> T& { return container.Resolve<T>(); });
}
}  // namespace

void _PlayerState::Inject(platform::Container& container) {
    _creatorLevel = ResolveOnUse<_CreatorLevel>(container);
    _dataInGame = ResolveOnUse<_DataInGame>(container);
    _undoInGamePlay = &container.Resolve<_UndoInGamePlay>();
    _uiInGamePlay = ResolveOnUse<_UiInGamePlay>(container);
    _soundInGame = &container.Resolve<_SoundInGame>();
}

void _PlayerState::Awake() {
    platform::Engine::Current().input().set_multiTouchEnabled(false);
    ResetStatePlayer();
}

void _PlayerState::Start() { CreateLevel(); }

void _PlayerState::SetSelection(_TubeFacade* tube, _BallFacade* ball, int idTube) {
    _tubeCurrentChoosing = tube;
    _ballCurrentChoosing = ball;
    _idTubeCurrentChoosing = idTube;
}

void _PlayerState::ResetStatePlayer() { SetSelection(nullptr, nullptr, -1); }

void _PlayerState::SetValueWhenChooseTube(_TubeFacade& tubeChoose, _BallFacade& ballChoose, int idTube) {
    _soundInGame->PlaySound(_TypeSound::ChoosingBall);
    SetSelection(&tubeChoose, &ballChoose, idTube);
}

// The target is the own tube's next slot, read before the ball rejoins its list.
void _PlayerState::DropBallChosenBackToItsTube() {
    _BallFacade* ball = _ballCurrentChoosing.get();
    _TubeFacade* tube = _tubeCurrentChoosing.get();
    if (!ball || !tube) return;
    ball->DoDropBall(tube->GetPosBallLast());
    tube->AddBallToListBallCurrent(*ball);
}

void _PlayerState::SetStatePlayerWhenChooseWrong() {
    _soundInGame->PlaySound(_TypeSound::ChoosingBall);
    DropBallChosenBackToItsTube();
}

bool _PlayerState::DropBallWhenAddTube() {
    if (!_ballCurrentChoosing) return false;
    DropBallChosenBackToItsTube();
    ResetStatePlayer();
    return true;
}

void _PlayerState::ActionNextLevel() {
    _undoInGamePlay->ResetDataUndo();
    // The level creator replaces the level on screen, tutorial or pack level, once the next one
    // exists: a level that cannot be built leaves it in place.
    CreateLevel();
}

void _PlayerState::CreateLevel() {
    const int numLevel = _dataInGame->numCurrentLevel();
    platform::GameObject* level = nullptr;
    bool showCaption = true;
    if (numLevel < kNumLevelTut) {
        showCaption = _dataInGame->levelTut() != LevelTut::Begin;
        if (!showCaption) _uiInGamePlay->gameObject().SetActive(false);
        level = _creatorLevel->CreateLevelTutorial();
        if (showCaption) _uiInGamePlay->gameObject().SetActive(true);
    } else {
        level = _creatorLevel->CreateLevelInResource2();
    }
    // A build that failed has left the level on screen, its selection and its moves as they were.
    if (!level) return;
    _levelCurrent = level;
    ResetStatePlayer();
    _undoInGamePlay->ResetDataUndo();
    if (showCaption) _uiInGamePlay->SetTextNumLevel(numLevel);
}
