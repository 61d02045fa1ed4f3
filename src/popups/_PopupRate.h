#pragma once
#include <array>

#include "platform/engine/2d/Sprite.h"
#include "platform/tasks/Sequence.h"
#include "platform/tasks/SequenceHandle.h"
#include "popups/_BasePopup.h"

namespace platform {
class Button;
class Image;
}  // namespace platform
class _PopupInGame;

// The rating prompt: five stars, submit and not now. Four or five stars open the store page
// once the popup has closed; fewer show a short thanks.
class _PopupRate : public _BasePopup {
public:
    static constexpr int kNumStar = 5;
    static constexpr float kWaitBlockBoard = 0.5f;

    struct Views {
        std::array<platform::Button*, kNumStar> btnStar{};
        platform::Button* btnSubmit = nullptr;
        platform::Button* btnNotNow = nullptr;
    };
    // Set by the template before the popup first opens: [0] empty star, [1] full star; [0]
    // submit not yet possible, [1] possible.
    void SetViews(const Views& views, std::array<platform::Sprite, 2> spritesStar,
                  std::array<platform::Sprite, 2> spritesBtnSubmit);

    void Inject(platform::Container& container) override;

    // index 0 to 4 stands for 1 to 5 stars.
    void OnClickBtnStar(int index);
    void OnClickSubmit();
    void OnClickClosePopup();

    int numStarRate() const { return _numStarRate; }
    bool isClickRatting() const { return _isClickRatting; }

protected:
    void Awake() override;
    void OnEnable() override;
    void ActionWhenDisablePopup() override;

private:
    platform::Sequence WaitBlockBoard();
    void OpenStorePage();

    bool _isClickRatting = false;
    bool _isGoToLinkRate = false;
    bool _isClickClose = false;
    int _numStarRate = 0;
    std::array<platform::Image*, kNumStar> _imageStar{};
    std::array<platform::Sprite, 2> _spritesStar;
    platform::Image* _imageBtnSubmit = nullptr;
    std::array<platform::Sprite, 2> _spritesBtnSubmit;
    Views _views;
    platform::SequenceHandle _waitBlockBoard;
    _PopupInGame* _popupInGame = nullptr;
};
