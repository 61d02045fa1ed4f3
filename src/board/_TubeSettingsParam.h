#pragma once
#include <filesystem>

// Designer slot spacing of the tubes, loaded from assets/data/TubeSettingsParam.json.
class _TubeSettingsParam {
public:
    // Ball spacing of the authoring tools' design-time layout only.
    float distanceBallInTube = 0.6f;
    // World distance between two neighbouring slots.
    float deltaRadiusBall = 0.6f;
    // Height of slot 0 above the tube's bottom marker, counted in slot distances.
    float distanceBetweenTwoBall = 0.5f;
    // World distance below the tube's mouth at which the tube-full effect plays.
    float deltaEffectTubeComplete = 0.3f;

    template <class Visitor>
    void Fields(Visitor& v) {
        v.Field("distanceBallInTube", distanceBallInTube);
        v.Field("deltaRadiusBall", deltaRadiusBall);
        v.Field("distanceBetweenTwoBall", distanceBetweenTwoBall);
        v.Field("deltaEffectTubeComplete", deltaEffectTubeComplete);
    }

    // A missing or unusable file or field is logged, naming them, and keeps its default.
    static _TubeSettingsParam Load(const std::filesystem::path& file);
    static std::filesystem::path AssetPath();
};
