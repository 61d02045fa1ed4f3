#pragma once
#include <cstdint>
#include <filesystem>
#include <string>


// Designer data of the tube-full particle effect, from assets/data/TemplateEffectTubeFull.json:
// one burst of sparks around the tube's mouth, in the colours of the sprite.
struct _DataTemplateEffectTubeFull {
    std::string spriteEffect = "Art/Effects/Sparkle.png";
    float duration = 0.6f;         // seconds of the one cycle
    std::int32_t burstCount = 16;  // sparks of the burst
    float startLifetime = 0.6f;    // seconds each spark lives
    float startSpeed = 2.0f;       // world units per second
    float startSize = 0.15f;       // world units
    std::int32_t sortingOrder = 20;

    template <class Visitor>
    void Fields(Visitor& v) {
        v.Field("spriteEffect", spriteEffect);
        v.Field("duration", duration);
        v.Field("burstCount", burstCount);
        v.Field("startLifetime", startLifetime);
        v.Field("startSpeed", startSpeed);
        v.Field("startSize", startSize);
        v.Field("sortingOrder", sortingOrder);
    }

    // A file or member that cannot be used is logged and keeps its built-in value.
    static _DataTemplateEffectTubeFull Load(const std::filesystem::path& file);
    static std::filesystem::path AssetPath();
};
