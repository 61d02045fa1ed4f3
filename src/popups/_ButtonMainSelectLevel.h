#pragma once
#include <functional>

#include "platform/di/Lazy.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/tasks/Sequence.h"
#include "popups/_StateBtnChooseLevel.h"

namespace platform {
class Image;
class Label;
}  // namespace platform
class _CreatorLevel;
class _DataInGame;
class _PlayerState;
class _UiInGamePlay;
struct _SpriteButtonSelectLevel;

// One level button of a level select page. A reached level, once tapped, becomes the current
// level and is built at once behind the closing popup; board taps stay blocked for a moment
// after, across the closing animation. Each button acts on its first tap of an opening only.
class _ButtonMainSelectLevel : public platform::Component {
public:
    static constexpr int _NUM_BUTTON_IN_TAB = 20;
    // Board taps come back this long after a pick.
    static constexpr float kDelayClickUiAfterPick = 1.5f;

    void SetDesignerData(platform::Image* imageButton, platform::Label* textNumLevel,
                         const _SpriteButtonSelectLevel* spriteButton);
    void Inject(platform::Container& container) override;
    void OnEnable() override { _isChooseLevel = false; }

    // Position on the page and what a pick runs last (the popup's close).
    void InitIndex(int index, std::function<void()> actionClose);
    void SetStateButton(_StateBtnChooseLevel state, int numPage);
    void OnClickBtnSelectLevel();

    _StateBtnChooseLevel state() const { return _state; }
    // The 1-based level number last shown.
    int numLevel() const { return _numLevel; }

private:
    platform::Sequence WaitSetIsClickUi(int numSetClickUiAtPick);

    platform::Handle<platform::Image> _imageButton;
    platform::Handle<platform::Label> _textNumLevel;
    const _SpriteButtonSelectLevel* _spriteButton = nullptr;
    int _index = 0;
    int _numLevel = 0;
    _StateBtnChooseLevel _state = _StateBtnChooseLevel::Lock;
    std::function<void()> _actionClose;
    bool _isChooseLevel = false;
    _DataInGame* _dataInGame = nullptr;
    platform::Lazy<_UiInGamePlay> _uiInGamePlay;
    platform::Lazy<_CreatorLevel> _creatorLevel;
    platform::Lazy<_PlayerState> _playerState;
};
