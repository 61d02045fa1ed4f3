/*
 * Marks a page's buttons as open, current or locked by comparing their places with the highest
 * level reached. InitTabContent must run first, since the buttons derive their level numbers from
 * the index it gives them.
 */
#include "popups/_ContentMainTabLevel.h"

#include <cstdint>

#include "data/_DataInGame.h"
#include "platform/di/Container.h"
#include "popups/_ButtonMainSelectLevel.h"

void _ContentMainTabLevel::set_buttonSelectLevels(const std::array<_ButtonMainSelectLevel*, _NUM_BUTTON_IN_TAB>& buttons) {
    for (size_t i = 0; i < buttons.size(); ++i) _buttonSelectLevels[i] = buttons[i];
}

void _ContentMainTabLevel::Inject(platform::Container& container) { _dataInGame = &container.Resolve<_DataInGame>(); }

void _ContentMainTabLevel::InitTabContent(const std::function<void()>& actionChooseLevel) {
    for (int index = 0; index < _NUM_BUTTON_IN_TAB; ++index)
        if (_ButtonMainSelectLevel* button = this->button(index)) button->InitIndex(index, actionChooseLevel);
}

void _ContentMainTabLevel::SetStateListButton(int numPageCurrent) {
    // 64-bit: a page far past the levels reached must not overflow.
    const std::int64_t d = static_cast<std::int64_t>(_dataInGame->numMaxLevelReach()) -
                           static_cast<std::int64_t>(_NUM_BUTTON_IN_TAB) * numPageCurrent;
    for (int i = 0; i < _NUM_BUTTON_IN_TAB; ++i) {
        _ButtonMainSelectLevel* button = this->button(i);
        if (!button) continue;
        // With 25 as the highest level reached, page 1 gives d = 5: buttons 0 to 4 are open, 5 is
        // current and the rest are locked. Page 0 gives 25, all open; page 2 gives -15, all
        // locked.
        const _StateBtnChooseLevel state = i < d    ? _StateBtnChooseLevel::Unlock
                                           : i == d ? _StateBtnChooseLevel::Current
                                                    : _StateBtnChooseLevel::Lock;
        button->SetStateButton(state, numPageCurrent);
    }
}
