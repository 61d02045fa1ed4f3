#pragma once
#include <filesystem>
#include <string>

#include "platform/core/Math.h"

// Designer data of the tube-full particle effect: a burst of sparkles around the tube's mouth.
struct _DataEffectTubeFull {
    struct Rgba {
        float r = 1, g = 1, b = 1, a = 1;
        template <class Visitor>
        void Fields(Visitor& v) {
            v.Field("r", r);
            v.Field("g", g);
            v.Field("b", b);
            v.Field("a", a);
        }
    };

    std::string sprite = "Art/Effects/Sparkle.png";
    float duration = 0.5f;       // seconds of one burst
    int burstCount = 14;         // sparkles in the burst
    float startLifetime = 0.45f; // seconds each sparkle lives
    float startSpeed = 2.4f;     // world units per second, outward
    float startSize = 0.24f;     // world units
    Rgba startColor{1.0f, 0.93f, 0.6f, 1};
    int sortingOrder = 5;        // over the tubes and balls

    template <class Visitor>
    void Fields(Visitor& v) {
        v.Field("sprite", sprite);
        v.Field("duration", duration);
        v.Field("burstCount", burstCount);
        v.Field("startLifetime", startLifetime);
        v.Field("startSpeed", startSpeed);
        v.Field("startSize", startSize);
        v.Field("startColor", startColor);
        v.Field("sortingOrder", sortingOrder);
    }

    platform::Color color() const { return {startColor.r, startColor.g, startColor.b, startColor.a}; }

    // Reads the file; a value that cannot make a visible burst is logged and takes its default.
    static _DataEffectTubeFull Load(const std::filesystem::path& file);
    static std::filesystem::path AssetPath();
};
