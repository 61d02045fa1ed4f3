#pragma once
#include <filesystem>
#include <string>

#include "platform/core/Math.h"

// Designer data of one flying coin: its picture and its size on the canvas.
struct _DataEffectCoinTemplate {
    std::string sprite = "Art/Effects/Coin.png";
    platform::Vec2 size{72, 72};  // canvas units

    template <class Visitor>
    void Fields(Visitor& v) {
        v.Field("sprite", sprite);
        v.Field("size", size);
    }

    static _DataEffectCoinTemplate Load(const std::filesystem::path& file);
    static std::filesystem::path AssetPath();
};
