#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/core/Math.h"

// Designer data of the tutorial's hand, marks and hint text, from assets/data/TemplateTutorial.json.
// The hand's picture points down with its fingertip at the bottom; the hint text stands a
// fixed distance above the bottom of the canvas, between the board and the aid buttons.
struct _DataTemplateTutorial {
    std::string spriteHand = "Art/Tutorial/Hand.png";
    platform::Vec2 sizeSpriteHand{88, 112};  // pixels
    std::string spriteTick = "Art/Tutorial/Tick.png";
    std::string spriteX = "Art/Tutorial/X.png";
    platform::Vec2 sizeSpriteMarker{56, 56};  // pixels
    float pixelsPerUnit = 100;
    std::int32_t sortingOrderHand = 10;  // over the balls
    std::int32_t sortingOrderMarker = 9;
    float fontSizeText = 30;
    float posTextAboveBottom = 362;  // canvas units from the canvas bottom up to the text's centre

    template <class Visitor>
    void Fields(Visitor& v) {
        v.Field("spriteHand", spriteHand);
        v.Field("sizeSpriteHand", sizeSpriteHand);
        v.Field("spriteTick", spriteTick);
        v.Field("spriteX", spriteX);
        v.Field("sizeSpriteMarker", sizeSpriteMarker);
        v.Field("pixelsPerUnit", pixelsPerUnit);
        v.Field("sortingOrderHand", sortingOrderHand);
        v.Field("sortingOrderMarker", sortingOrderMarker);
        v.Field("fontSizeText", fontSizeText);
        v.Field("posTextAboveBottom", posTextAboveBottom);
    }

    // A file or member that cannot be used is logged and keeps its built-in value.
    static _DataTemplateTutorial Load(const std::filesystem::path& file);
    static std::filesystem::path AssetPath();
};
