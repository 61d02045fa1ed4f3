#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/engine/2d/FrameAnimation.h"

namespace platform {
class AnimationPlayer;
}

// The gift box's frame animations ("gift_box_0", "gift_box_bounce3", "gift_box_bounce2") as the
// art program lists them in Art/Gift/GiftBox.json, with the size of their frames in pixels.
struct _DataAnimGiftBox {
    struct Entry {
        std::string name;
        float duration = 0;
        std::vector<std::string> frames;

        template <class Visitor>
        void Fields(Visitor& v) {
            v.Field("name", name);
            v.Field("duration", duration);
            v.Field("frames", frames);
        }
    };

    platform::Vec2 size{256, 256};
    std::vector<Entry> animations;

    // A file that cannot be read is logged and gives no animations: the box then shows nothing.
    static _DataAnimGiftBox Load(const std::filesystem::path& file);
    static std::filesystem::path AssetPath();

    // Gives the player every animation.
    void AddTo(platform::AnimationPlayer& player) const;

    template <class Visitor>
    void Fields(Visitor& v) {
        v.Field("size", size);
        v.Field("animations", animations);
    }
};
