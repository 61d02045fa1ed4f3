#include "popups/_ButtonMainSelectLevel.h"

#include <string>

#include "board/_CreatorLevel.h"
#include "board/_PlayerState.h"
#include "board/_UiInGamePlay.h"
#include "data/_DataInGame.h"
#include "platform/di/Container.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/tasks/SequenceScheduler.h"
#include "platform/tasks/WaitForSeconds.h"
#include "popups/_SpriteButtonSelectLevel.h"

namespace {
constexpr int kNumLevelTut = 3;
}  // namespace

void _ButtonMainSelectLevel::SetDesignerData(platform::Image* imageButton, platform::Label* textNumLevel,
                                             const _SpriteButtonSelectLevel* spriteButton) {
    _imageButton = imageButton;
    _textNumLevel = textNumLevel;
    _spriteButton = spriteButton;
}

void _ButtonMainSelectLevel::Inject(platform::Container& container) {
    _dataInGame = &container.Resolve<_DataInGame>();
    _uiInGamePlay = container.ResolveLazy<_UiInGamePlay>();
    _creatorLevel = container.ResolveLazy<_CreatorLevel>();
    _playerState = container.ResolveLazy<_PlayerState>();
}

void _ButtonMainSelectLevel::InitIndex(int index, std::function<void()> actionClose) {
    _index = index;
    _actionClose = [this, actionClose = std::move(actionClose)] {
        if (actionClose) actionClose();
        platform::RunSequence(WaitSetIsClickUi(_playerState->numSetClickUiInGame()));
    };
}

void _ButtonMainSelectLevel::SetStateButton(_StateBtnChooseLevel state, int numPage) {
    _state = state;
    const bool reached = state != _StateBtnChooseLevel::Lock;
    // The number is 1-based: button 4 on page 2 shows 2 * 20 + 4 + 1 = 45. A locked button hides
    // its label and keeps its earlier number.
    if (reached) _numLevel = numPage * _NUM_BUTTON_IN_TAB + _index + 1;
    if (platform::Label* text = _textNumLevel.get()) {
        text->gameObject().SetActive(reached);
        if (reached) text->set_text(std::to_string(_numLevel));
    }
    if (platform::Image* image = _imageButton.get(); image && _spriteButton)
        image->set_sprite(_spriteButton->spriteButton[static_cast<size_t>(state)]);
}

void _ButtonMainSelectLevel::OnClickBtnSelectLevel() {
    if (_isChooseLevel) return;
    _isChooseLevel = true;  // a locked button is used up as well
    if (_state == _StateBtnChooseLevel::Lock) return;
    _PlayerState& playerState = *_playerState;
    playerState.set_isClickUiInGame(true);
    const int numLevel = _numLevel - 1;
    _dataInGame->set_numCurrentLevel(numLevel);
    _dataInGame->set_isTutorial(numLevel < kNumLevelTut);
    if (const auto& hide = _uiInGamePlay->actionDisableAllTubeAndBall()) hide();
    if (numLevel < kNumLevelTut)
        _creatorLevel->CreateLevelTutorial();
    else
        _creatorLevel->CreateLevelInResource2();
    // The aids start again for the new level now, not when board taps come back: the moves and
    // the lifted ball of the level left behind go with it, and what the player does on the new
    // level in the meantime is kept.
    _uiInGamePlay->OnClickBtnChooseLevel();
    _uiInGamePlay->SetTextNumLevel(numLevel);
    if (_actionClose) _actionClose();
}

// Gives the board the taps the pick took, unless a popup has taken or given them since.
platform::Sequence _ButtonMainSelectLevel::WaitSetIsClickUi(int numSetClickUiAtPick) {
    co_await platform::WaitForSeconds(kDelayClickUiAfterPick);
    if (_playerState->numSetClickUiInGame() == numSetClickUiAtPick) _playerState->set_isClickUiInGame(false);
}
