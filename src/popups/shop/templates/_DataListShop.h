#pragma once
#include <cstdint>

#include "platform/core/Math.h"
#include "popups/shop/_SpritesItemFrame.h"

// Designer data of one shop list and its cells: the grid and the cell's parts, in canvas units.
struct _DataListShop {
    std::int32_t numColumn = 3;
    platform::Vec2 cellSize{300, 300};
    platform::Vec2 spacing{30, 30};  // between columns, between rows
    float paddingTop = 20;
    platform::Vec2 sizePicture{180, 180};
    _SpritesItemFrame spritesItem;

    template <class Visitor>
    void Fields(Visitor& v) {
        v.Field("numColumn", numColumn);
        v.Field("cellSize", cellSize);
        v.Field("spacing", spacing);
        v.Field("paddingTop", paddingTop);
        v.Field("sizePicture", sizePicture);
        v.Field("spritesItem", spritesItem);
    }
};
