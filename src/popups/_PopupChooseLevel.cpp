/*
 * Runs a paged level list on two page objects that take turns on screen. Each opening resets the
 * state and starts a timed sequence that fills the visible page and then unlocks paging. Arrows
 * and swipes both end in ChangePage, which redraws both page objects before the scroll control
 * snaps. A pick comes back through the callback handed out in Awake.
 */
#include "popups/_PopupChooseLevel.h"

#include <cmath>
#include <string>

#include "board/_PlayerState.h"
#include "data/_DataInGame.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/ScrollSnap.h"
#include "platform/tasks/SequenceScheduler.h"
#include "platform/tasks/WaitForSeconds.h"
#include "popups/_ContentMainTabLevel.h"
#include "popups/_SpriteButtonSelectLevel.h"

void _PopupChooseLevel::SetSceneData(platform::Label* textLevelCurrent, platform::Label* textPage,
                                     platform::ScrollSnap* scroll,
                                     const std::array<_ContentMainTabLevel*, 2>& contentMainTabLevel,
                                     const _SpriteButtonSelectLevel* spriteButtonSelect,
                                     platform::GameObject* panelLoading) {
    _textLevelCurrent = textLevelCurrent;
    _textPage = textPage;
    _scroll = scroll;
    for (size_t i = 0; i < contentMainTabLevel.size(); ++i) _contentMainTabLevel[i] = contentMainTabLevel[i];
    _spriteButtonSelect = spriteButtonSelect;
    _panelLoading = panelLoading;
}

void _PopupChooseLevel::Awake() {
    _BasePopup::Awake();
    // The callback holds a handle instead of a bare pointer, so a pick does nothing once the popup
    // is gone.
    const platform::Handle<_PopupChooseLevel> self(this);
    for (const auto& content : _contentMainTabLevel)
        if (content) content->InitTabContent([self] {
            if (_PopupChooseLevel* popup = self.get()) popup->OnClickChooseLevel();
        });
    _stringTextLevelCurrent = _TEXT_LEVEL;
}

void _PopupChooseLevel::OnEnable() {
    if (_panelLoading) _panelLoading->SetActive(false);
    // Paging stays locked until WaitSetListOnAble ends, and a press half read in an earlier
    // opening is dropped so it cannot complete a swipe in this one.
    _isSlide = false;
    _pressRelease.Forget();
    _isClickBtn = false;
    const int perPage = _spriteButtonSelect ? _spriteButtonSelect->numButtonInTab : _ContentMainTabLevel::_NUM_BUTTON_IN_TAB;
    // Whole division gives a 0-based page: a value of 45 with 20 buttons opens page 2, shown as
    // "3/50".
    _numPageCurrent = _dataInGame->numMaxLevelReach() / perPage;
    _BasePopup::OnEnable();
    // Cuts the text back to the fixed prefix that Awake stored; otherwise the number of each
    // opening would be appended to the last one.
    _stringTextLevelCurrent.resize(std::string(_TEXT_LEVEL).size());
    // The stored current level is 0-based, so 6 is shown as 7.
    _stringTextLevelCurrent += std::to_string(_dataInGame->numCurrentLevel() + 1);
    if (_textLevelCurrent) _textLevelCurrent->set_text(_stringTextLevelCurrent);
    UpdateTextNumPage();
    platform::RunSequence(WaitSetListOnAble());
}

// The page is shown and paging unlocked a moment after the opening, but only while the popup is
// still open: a popup closed in the meantime leaves the board its taps.
platform::Sequence _PopupChooseLevel::WaitSetListOnAble() {
    co_await platform::WaitForSeconds(kDelayShowPage);
    if (!IsOpen()) co_return;
    _playerState->set_isClickUiInGame(true);
    // The page object on display is the control's current page.
    _isTabTwo = _scroll && _scroll->currentPage() == 1;
    // Only the visible page object is filled here; the other one gets its buttons at the first
    // page change.
    if (_ContentMainTabLevel* content = _contentMainTabLevel[_isTabTwo ? 1 : 0].get())
        content->SetStateListButton(_numPageCurrent);
    co_await platform::WaitForSeconds(kDelaySlide);
    // Checked again because the popup may have closed during the second wait.
    if (!IsOpen()) co_return;
    _playerState->set_isClickUiInGame(true);
    _isSlide = true;
}

void _PopupChooseLevel::UpdateTextNumPage() {
    _stringTextPage = std::to_string(_numPageCurrent + 1) + "/" + std::to_string(_LIMIT_MAX_NUM_PAGE);
    if (_textPage) _textPage->set_text(_stringTextPage);
}

// Both objects get the same page, so whichever one the control snaps to already shows the right
// levels.
void _PopupChooseLevel::SetListStateButton() {
    for (const auto& content : _contentMainTabLevel)
        if (content) content->SetStateListButton(_numPageCurrent);
    UpdateTextNumPage();
}

// Does no range check: callers test the page limits first.
void _PopupChooseLevel::ChangePage(int step) {
    _numPageCurrent += step;
    SetListStateButton();
    if (!_scroll) return;
    if (step > 0)
        _scroll->NextPage();
    else
        _scroll->PreviousPage();
}

void _PopupChooseLevel::Update() {
    if (!_isSlide) return;
    // Positions are used only when Read reports a finished press, which fills in both of them.
    if (_pressRelease.Read(platform::Engine::Current().input().pointer(), _posDown, _posUp)) CheckActionSlide();
}

// A swipe to the left shows the next page, one to the right the previous one, within the limits.
void _PopupChooseLevel::CheckActionSlide() {
    // Vertical movement is ignored. From x 700 to 350 is 350 pixels to the left and turns to the
    // next page; from 400 to 650 is only 250 and does nothing.
    if (std::abs(_posDown.x - _posUp.x) < _LIMIT_SLIDE_X) return;
    if (_posDown.x > _posUp.x) {
        if (_numPageCurrent < _LIMIT_MAX_NUM_PAGE) ChangePage(1);
    } else if (_numPageCurrent > _LIMIT_MIN_NUM_PAGE) {
        ChangePage(-1);
    }
}

void _PopupChooseLevel::OnClickBtnLeftPage() {
    if (_isSlide && _numPageCurrent > _LIMIT_MIN_NUM_PAGE) ChangePage(-1);
}

void _PopupChooseLevel::OnClickBtnRightPage() {
    if (_isSlide && _numPageCurrent < _LIMIT_MAX_NUM_PAGE) ChangePage(1);
}

// Only the first click of an opening counts, and the board gets its taps back at once.
void _PopupChooseLevel::OnClickBtnClose() {
    if (_isClickBtn) return;
    _isClickBtn = true;
    DoScaleDown();
    _playerState->set_isClickUiInGame(false);
}

// Unlike the close button, this does not give the board its taps back; the picked button does so
// later with its own timer, started after this callback returns.
void _PopupChooseLevel::OnClickChooseLevel() {
    if (_panelLoading) _panelLoading->SetActive(true);
    DoScaleDown2();
}
