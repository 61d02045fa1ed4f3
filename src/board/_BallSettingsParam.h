#pragma once
#include <filesystem>

// Designer timings of ball motion, loaded from assets/data/BallSettingsParam.json.
class _BallSettingsParam {
public:
    // Seconds of the lift, and of the pause between lift and travel in an undo.
    float durationMoveUpBall = 0.2f;
    // Seconds of the travel to the mouth of the target tube.
    float durationMoveBallToTube = 0.3f;
    // Seconds of the drop into the slot.
    float durationDropBall = 0.4f;
    // Overshoot handed to the drop's ease. The drop eases OutBounce, a curve that has no
    // overshoot term, so this value does not change the drop; it is kept for the asset's shape.
    int numOverShotBall = 1;

    template <class Visitor>
    void Fields(Visitor& v) {
        v.Field("durationMoveUpBall", durationMoveUpBall);
        v.Field("durationMoveBallToTube", durationMoveBallToTube);
        v.Field("durationDropBall", durationDropBall);
        v.Field("numOverShotBall", numOverShotBall);
    }

    // A missing or unusable file or field is logged, naming them, and keeps its default.
    static _BallSettingsParam Load(const std::filesystem::path& file);
    static std::filesystem::path AssetPath();
};
