#pragma once
#include <filesystem>
#include <string>

#include "platform/core/Math.h"
#include "popups/shop/_TypeTabButtonShop.h"
#include "popups/shop/templates/_DataListShop.h"

// Designer data of the theme shop's templates, from assets/data/TemplateShop.json.
struct _DataTemplateShop {
    _DataListShop listBall;
    _DataListShop listTube;
    _DataListShop listTheme;
    std::string spriteTick = "Art/Shop/Tick.png";
    std::string spriteLock = "Art/Shop/Lock.png";
    platform::Vec2 sizeTick{72, 72};
    platform::Vec2 sizeLock{96, 112};
    // A swipe between pages: at least limitSlideX across, at most limitSlideY up or down (screen pixels).
    float limitSlideX = 120;
    float limitSlideY = 160;

    template <class Visitor>
    void Fields(Visitor& v) {
        v.Field("listBall", listBall);
        v.Field("listTube", listTube);
        v.Field("listTheme", listTheme);
        v.Field("spriteTick", spriteTick);
        v.Field("spriteLock", spriteLock);
        v.Field("sizeTick", sizeTick);
        v.Field("sizeLock", sizeLock);
        v.Field("limitSlideX", limitSlideX);
        v.Field("limitSlideY", limitSlideY);
    }

    const _DataListShop& List(_TypeTabButtonShop kind) const;

    // A file that cannot be used is logged and gives the built-in values; a column count below
    // 1 is logged and taken as 1.
    static _DataTemplateShop Load(const std::filesystem::path& file);
    static std::filesystem::path AssetPath();
};
