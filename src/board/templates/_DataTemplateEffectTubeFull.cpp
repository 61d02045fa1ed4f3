/*
 * Loads the settings of the tube-full burst and then bounds them. A blank sprite name gets its
 * default, and five numbers pass through a range check with their own limits; the sorting order is
 * taken as read.
 */
#include "board/templates/_DataTemplateEffectTubeFull.h"

#include "board/_DesignerRange.h"
#include "platform/engine/AssetRoot.h"
#include "platform/save/JsonAssetFile.h"

namespace {
constexpr float kMaxSeconds = 5;
constexpr std::int32_t kMaxBurst = 200;
constexpr float kMaxSpeed = 50;
constexpr float kMaxSize = 5;
}  // namespace

_DataTemplateEffectTubeFull _DataTemplateEffectTubeFull::Load(const std::filesystem::path& file) {
    const _DataTemplateEffectTubeFull builtIn;
    _DataTemplateEffectTubeFull data;
    // The result of Read is not looked at, because the checks below suit both outcomes: the
    // built-in values lie inside all the ranges.
    platform::JsonAssetFile::Read(file, data);
    if (data.spriteEffect.empty()) {
        platform::Log::Error(platform::Cat("designer data ", file.string(),
                                           ": member spriteEffect is empty; its built-in value is used"));
        data.spriteEffect = builtIn.spriteEffect;
    }
    // This is the one range that starts above 0, at 0.05 seconds; the other four start at 0.
    _DesignerRange::Check(file, "duration", data.duration, builtIn.duration, 0.05f, kMaxSeconds);
    _DesignerRange::Check(file, "burstCount", data.burstCount, builtIn.burstCount, 0, kMaxBurst);
    _DesignerRange::Check(file, "startLifetime", data.startLifetime, builtIn.startLifetime, 0.0f, kMaxSeconds);
    _DesignerRange::Check(file, "startSpeed", data.startSpeed, builtIn.startSpeed, 0.0f, kMaxSpeed);
    _DesignerRange::Check(file, "startSize", data.startSize, builtIn.startSize, 0.0f, kMaxSize);
    return data;
}

std::filesystem::path _DataTemplateEffectTubeFull::AssetPath() {
    return platform::AssetRoot::DataFile("TemplateEffectTubeFull.json");
}
