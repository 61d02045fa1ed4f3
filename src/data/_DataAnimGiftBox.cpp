/*
 * Reads the gift box's animation list from its JSON file and hands each entry to an animation
 * player.
 */
#include "data/_DataAnimGiftBox.h"
#include "platform/engine/AssetRoot.h"

#include "platform/engine/2d/AnimationPlayer.h"
#include "platform/engine/AssetRoot.h"
#include "platform/save/JsonAssetFile.h"
#include "platform/engine/AssetRoot.h"

_DataAnimGiftBox _DataAnimGiftBox::Load(const std::filesystem::path& file) {
    _DataAnimGiftBox data;
    platform::JsonAssetFile::Read(file, data);
    return data;
}

std::filesystem::path _DataAnimGiftBox::AssetPath() {
    return platform::AssetRoot::ResourcesFolder() / "Art" / "Gift" / "GiftBox.json";
}

void _DataAnimGiftBox::AddTo(platform::AnimationPlayer& player) const {
    // The braces fill the animation by position: name, frames, duration. Entry declares duration
    // before frames, so the two orders must not be mixed up.
    for (const Entry& entry : animations) player.AddAnimation({entry.name, entry.frames, entry.duration});
}
