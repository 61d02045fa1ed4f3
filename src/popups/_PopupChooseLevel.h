#pragma once
#include <array>
#include <string>

#include "platform/core/Math.h"
#include "platform/engine/Handle.h"
#include "platform/engine/PressReleaseReader.h"
#include "platform/tasks/Sequence.h"
#include "popups/_BasePopup.h"

namespace platform {
class GameObject;
class Label;
class ScrollSnap;
}  // namespace platform
class _ContentMainTabLevel;
struct _SpriteButtonSelectLevel;

// Level select: the levels in pages of 20 buttons, opening on the page of the highest level
// reached. The arrows and a horizontal swipe of _LIMIT_SLIDE_X screen pixels or more turn the
// pages (after the first second of an opening; a swipe to the left shows the next page); the paged
// control holds two page objects that both show the current page and snaps from one to the other.
// A reached level, once picked, is built at once behind the closing popup.
class _PopupChooseLevel : public _BasePopup {
public:
    static constexpr float _LIMIT_SLIDE_X = 300.0f;
    static constexpr int _LIMIT_MAX_NUM_PAGE = 50;
    static constexpr int _LIMIT_MIN_NUM_PAGE = 0;
    static constexpr const char* _TEXT_LEVEL = "LEVEL<size=150%> ";
    // The steps after an opening: the page is shown, then paging is accepted.
    static constexpr float kDelayShowPage = 0.2f;
    static constexpr float kDelaySlide = 0.8f;

    // Scene data of the template.
    void SetSceneData(platform::Label* textLevelCurrent, platform::Label* textPage, platform::ScrollSnap* scroll,
                      const std::array<_ContentMainTabLevel*, 2>& contentMainTabLevel,
                      const _SpriteButtonSelectLevel* spriteButtonSelect, platform::GameObject* panelLoading);

    void OnClickBtnLeftPage();
    void OnClickBtnRightPage();
    void OnClickBtnClose();
    // A level was picked: the loading panel shows and the popup closes, keeping board taps blocked.
    void OnClickChooseLevel();

    int numPageCurrent() const { return _numPageCurrent; }
    bool isSlide() const { return _isSlide; }
    _ContentMainTabLevel* contentMainTabLevel(int index) const { return _contentMainTabLevel[static_cast<size_t>(index)].get(); }
    platform::ScrollSnap* scroll() const { return _scroll.get(); }

    void Update() override;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void UpdateTextNumPage();
    void SetListStateButton();
    void ChangePage(int step);
    void CheckActionSlide();
    platform::Sequence WaitSetListOnAble();

    platform::Handle<platform::Label> _textLevelCurrent;
    platform::Handle<platform::Label> _textPage;
    platform::Handle<platform::ScrollSnap> _scroll;
    std::array<platform::Handle<_ContentMainTabLevel>, 2> _contentMainTabLevel;
    const _SpriteButtonSelectLevel* _spriteButtonSelect = nullptr;
    platform::Handle<platform::GameObject> _panelLoading;
    platform::Vec2 _posDown;
    platform::Vec2 _posUp;
    // Only a press seen while paging is accepted makes a swipe with its release.
    platform::PressReleaseReader _pressRelease;
    int _numPageCurrent = 0;
    bool _isTabTwo = false;
    bool _isSlide = false;
    std::string _stringTextLevelCurrent;
    std::string _stringTextPage;
    bool _isClickBtn = false;
};
