#pragma once
#include <string>
#include <vector>

#include "tools/art/_ArtCanvas.h"

// The gift box of the level-complete popup and the gift popups, as the frames of its three
// animations: "gift_box_0" (the box pops in), "gift_box_bounce3" (three small hops) and
// "gift_box_bounce2" (two big hops, then the lid flies off in a burst of light). It also writes
// the list of the animations with their frames and durations, which the game plays them from.
class _GiftBoxPainter {
public:
    static constexpr int kSize = 256;
    static constexpr const char* kAnimationsPath = "Art/Gift/GiftBox.json";

    struct Animation {
        std::string name;
        int frames = 0;
        float duration = 0;  // seconds
    };

    static std::vector<Animation> Animations();
    static std::string FramePath(const std::string& animation, int frame);
    static _ArtCanvas Frame(const std::string& animation, int frame);
    // Every frame of every animation, with its path.
    static std::vector<std::pair<std::string, _ArtCanvas>> Pictures();
    // The JSON list under kAnimationsPath.
    static std::string AnimationsJson();

private:
    struct Pose {
        float scaleX = 1, scaleY = 1;  // about the bottom centre
        float hop = 0;                 // pixels above the ground
        float lidLift = 0, lidTurn = 0;
        float glow = 0;  // 0..1: light rays behind the box
    };
    static Pose PoseOf(const std::string& animation, float t);
    static _ArtCanvas Paint(const Pose& pose);
};
