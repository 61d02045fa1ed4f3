#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/core/Math.h"

// Designer data of the ball template, from assets/data/TemplateBall.json. The sprite is the
// one a ball shows until the ball theme gives it its colour's sprite.
struct _DataTemplateBall {
    std::string spriteBall = "Art/Balls/Classic/Ball01.png";
    platform::Vec2 sizeSpriteBall{64, 64};  // pixels
    float pixelsPerUnit = 100;
    std::int32_t sortingOrderBall = 1;  // drawn over the tubes

    template <class Visitor>
    void Fields(Visitor& v) {
        v.Field("spriteBall", spriteBall);
        v.Field("sizeSpriteBall", sizeSpriteBall);
        v.Field("pixelsPerUnit", pixelsPerUnit);
        v.Field("sortingOrderBall", sortingOrderBall);
    }

    // A file or member that cannot be used is logged and keeps its built-in value.
    static _DataTemplateBall Load(const std::filesystem::path& file);
    static std::filesystem::path AssetPath();
};
