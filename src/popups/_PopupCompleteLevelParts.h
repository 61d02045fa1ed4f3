#pragma once
#include "platform/engine/Handle.h"

namespace platform {
class AnimationPlayer;
class GameObject;
class Image;
class Label;
class RectTransform;
}  // namespace platform

// The scene parts of the level-complete popup's template that the popup drives.
struct _PopupCompleteLevelParts {
    platform::Label* textLevel = nullptr;        // number of the completed level
    platform::Label* textProcessGift = nullptr;  // gift-bar percentage
    platform::Label* textPlusCoin = nullptr;     // level coins, counted up by a coin gift
    platform::GameObject* textAwesome = nullptr;  // replaces the level number while the bar is full
    platform::GameObject* btnFreeGift = nullptr;  // children: video face, use face
    platform::Image* imageBoxProcessing = nullptr;  // the bar; its parent is the bar frame
    platform::Image* imageGift = nullptr;           // first child: the coin gift's "+" label
    platform::GameObject* haloRotate = nullptr;
    platform::RectTransform* parentTextLevel = nullptr;  // first child: the title label
    platform::AnimationPlayer* giftAnimSkeleton = nullptr;
    platform::GameObject* textNothing = nullptr;  // shows when the box has gone
    platform::RectTransform* parentLevel = nullptr;
    platform::RectTransform* imageBannerTop = nullptr;
    platform::RectTransform* imageBannerCoin = nullptr;
    platform::RectTransform* infoCoin = nullptr;
    platform::RectTransform* btnNextLevel = nullptr;
};
