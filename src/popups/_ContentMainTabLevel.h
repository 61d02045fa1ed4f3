#pragma once
#include <array>
#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class _ButtonMainSelectLevel;
class _DataInGame;

// One page object of level select: 20 level buttons, button i showing the page's level i + 1.
class _ContentMainTabLevel : public platform::Component {
public:
    static constexpr int _NUM_BUTTON_IN_TAB = 20;

    void set_buttonSelectLevels(const std::array<_ButtonMainSelectLevel*, _NUM_BUTTON_IN_TAB>& buttons);
    void Inject(platform::Container& container) override;

    // Numbers the buttons; a pick on any of them ends with actionChooseLevel.
    void InitTabContent(const std::function<void()>& actionChooseLevel);
    // Page p holds the levels 20p + 1 to 20p + 20: those up to the highest level reached are
    // open, that one marked, the rest locked.
    void SetStateListButton(int numPageCurrent);

    _ButtonMainSelectLevel* button(int index) const { return _buttonSelectLevels[static_cast<size_t>(index)].get(); }

private:
    std::array<platform::Handle<_ButtonMainSelectLevel>, _NUM_BUTTON_IN_TAB> _buttonSelectLevels;
    _DataInGame* _dataInGame = nullptr;
};
