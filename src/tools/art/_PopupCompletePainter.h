#pragma once
#include <string>
#include <utility>
#include <vector>

#include "tools/art/_ArtCanvas.h"

// The pictures of the level-complete popup: the turning halo, the top and coin banners, the gift
// bar's frame and fill, the two button plates, the video badge and the coin pack of the coin gift.
class _PopupCompletePainter {
public:
    static constexpr const char* kHaloPath = "Art/Popups/Halo.png";
    static constexpr const char* kBannerTopPath = "Art/Popups/BannerTop.png";
    static constexpr const char* kBannerCoinPath = "Art/Popups/BannerCoin.png";
    static constexpr const char* kBarFramePath = "Art/Popups/BarFrame.png";
    static constexpr const char* kBarFillPath = "Art/Popups/BarFill.png";
    static constexpr const char* kButtonNextPath = "Art/Popups/ButtonNext.png";
    static constexpr const char* kButtonGiftPath = "Art/Popups/ButtonGift.png";
    static constexpr const char* kIconVideoPath = "Art/Popups/IconVideo.png";
    static constexpr const char* kCoinPackPath = "Art/Popups/CoinPack.png";

    static std::vector<std::pair<std::string, _ArtCanvas>> Pictures();

private:
    static _ArtCanvas Halo(int size);
    static _ArtCanvas Banner(int width, int height, _ArtColor color);
    static _ArtCanvas Plate(int width, int height, _ArtColor color, float radius);
    static _ArtCanvas IconVideo(int size);
    static _ArtCanvas CoinPack(int width, int height);
};
