/*
 * Loads the level button data and checks its two members separately, so a bad one falls back to
 * its built-in value without losing the other.
 */
#include "popups/_SpriteButtonSelectLevel.h"

#include <algorithm>

#include "board/templates/_DesignerDataFile.h"
#include "platform/engine/AssetRoot.h"

_SpriteButtonSelectLevel _SpriteButtonSelectLevel::Load(const std::filesystem::path& file) {
    _SpriteButtonSelectLevel data;
    if (!_DesignerDataFile::Read(file, data)) return data;
    const _SpriteButtonSelectLevel builtIn;
    // True for an empty list as well, which is why the size is tested too. One empty name replaces
    // all three, so file and built-in images are not mixed.
    const bool named = std::none_of(data.spriteButton.begin(), data.spriteButton.end(),
                                    [](const std::string& name) { return name.empty(); });
    if (data.spriteButton.size() != kStateCount || !named) {
        _DesignerDataFile::LogMemberFallback(file, "spriteButton", "three sprite names");
        data.spriteButton = builtIn.spriteButton;
    }
    // Only 20 buttons stand on a page; another count would open on the wrong page.
    if (data.numButtonInTab != builtIn.numButtonInTab) {
        _DesignerDataFile::LogMemberFallback(file, "numButtonInTab", "20, the buttons on a page");
        data.numButtonInTab = builtIn.numButtonInTab;
    }
    return data;
}

std::filesystem::path _SpriteButtonSelectLevel::AssetPath() {
    return platform::AssetRoot::DataFile("SpriteButtonSelectLevel.json");
}
