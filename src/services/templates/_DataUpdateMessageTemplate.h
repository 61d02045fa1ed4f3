#pragma once
#include <filesystem>
#include <string>

#include "platform/core/Math.h"

// Designer data of the update message's look, in canvas units.
struct _DataUpdateMessageTemplate {
    platform::Vec2 sizePanel{860, 620};
    std::string spritePanel = "Art/Update/Panel.png";
    float fontSizeTitle = 64;
    float fontSizeMessage = 38;
    platform::Vec2 sizeButton{300, 120};
    std::string spriteButtonUpdate = "Art/Update/ButtonUpdate.png";
    std::string spriteButtonClose = "Art/Update/ButtonClose.png";

    template <class Visitor>
    void Fields(Visitor& v) {
        v.Field("sizePanel", sizePanel);
        v.Field("spritePanel", spritePanel);
        v.Field("fontSizeTitle", fontSizeTitle);
        v.Field("fontSizeMessage", fontSizeMessage);
        v.Field("sizeButton", sizeButton);
        v.Field("spriteButtonUpdate", spriteButtonUpdate);
        v.Field("spriteButtonClose", spriteButtonClose);
    }

    // A missing or unusable file or field is logged, naming them, and keeps its default.
    static _DataUpdateMessageTemplate Load(const std::filesystem::path& file);
    static std::filesystem::path AssetPath();
};
