#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/core/Math.h"

// Designer data of the tube template, from assets/data/TemplateTube.json. Positions and sizes
// inside the body are in the body's own units: the body's vertical scale (the capacity's
// height) stretches them, so the mouth, the bottom and the tap area follow the tube's length.
struct _DataTemplateTube {
    std::string spriteTube = "Art/Tubes/Glass.png";
    platform::Vec2 sizeSpriteTube{80, 600};  // pixels
    float pixelsPerUnit = 100;
    float heightBodyTube = 0.44f;  // the body's vertical scale before a level sets its capacity
    float posHeadTube = 4.0f;      // mouth marker, above the body's top edge
    float posBottomTube = -2.8f;   // bottom marker, just above the body's bottom edge
    platform::Vec2 sizeTapTube{1.0f, 7.6f};
    float offsetTapTube = 0.4f;  // the tap area's centre above the body's centre
    std::int32_t sortingOrderTube = 0;

    template <class Visitor>
    void Fields(Visitor& v) {
        v.Field("spriteTube", spriteTube);
        v.Field("sizeSpriteTube", sizeSpriteTube);
        v.Field("pixelsPerUnit", pixelsPerUnit);
        v.Field("heightBodyTube", heightBodyTube);
        v.Field("posHeadTube", posHeadTube);
        v.Field("posBottomTube", posBottomTube);
        v.Field("sizeTapTube", sizeTapTube);
        v.Field("offsetTapTube", offsetTapTube);
        v.Field("sortingOrderTube", sortingOrderTube);
    }

    // A file or member that cannot be used is logged and keeps its built-in value.
    static _DataTemplateTube Load(const std::filesystem::path& file);
    static std::filesystem::path AssetPath();
};
