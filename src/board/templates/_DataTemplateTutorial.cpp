/*
 * Reads the record for the tutorial's hand, marks and hint text, then replaces blank sprite names
 * and sizes that are not above 0. Names go through one loop, sizes and scales through the two
 * KeepPositive overloads. The sorting orders and the text's height above the centre are taken as
 * read.
 */
#include "board/templates/_DataTemplateTutorial.h"

#include <tuple>

#include "board/templates/_DesignerDataFile.h"
#include "platform/engine/AssetRoot.h"

namespace {
// Changes value in place and only when it fails; one side at 0 or below replaces both sides.
void KeepPositive(const std::filesystem::path& file, const char* member, platform::Vec2& value, platform::Vec2 builtIn) {
    if (value.x > 0 && value.y > 0) return;
    _DesignerDataFile::LogMemberFallback(file, member, "a size above 0");
    value = builtIn;
}

void KeepPositive(const std::filesystem::path& file, const char* member, float& value, float builtIn) {
    if (value > 0) return;
    _DesignerDataFile::LogMemberFallback(file, member, "a number above 0");
    value = builtIn;
}
}  // namespace

_DataTemplateTutorial _DataTemplateTutorial::Load(const std::filesystem::path& file) {
    _DataTemplateTutorial data;
    if (!_DesignerDataFile::Read(file, data)) return data;
    const _DataTemplateTutorial builtIn;
    // The tuples hold pointers, so although each tuple is copied into the loop variables, the
    // assignment below still writes into data itself.
    for (auto [member, value, fallback] : {std::tuple{"spriteHand", &data.spriteHand, &builtIn.spriteHand},
                                           std::tuple{"spriteTick", &data.spriteTick, &builtIn.spriteTick},
                                           std::tuple{"spriteX", &data.spriteX, &builtIn.spriteX}})
        if (value->empty()) {
            _DesignerDataFile::LogMemberFallback(file, member, "a sprite name");
            *value = *fallback;
        }
    KeepPositive(file, "sizeSpriteHand", data.sizeSpriteHand, builtIn.sizeSpriteHand);
    KeepPositive(file, "sizeSpriteMarker", data.sizeSpriteMarker, builtIn.sizeSpriteMarker);
    KeepPositive(file, "pixelsPerUnit", data.pixelsPerUnit, builtIn.pixelsPerUnit);
    KeepPositive(file, "fontSizeText", data.fontSizeText, builtIn.fontSizeText);
    return data;
}

std::filesystem::path _DataTemplateTutorial::AssetPath() {
    return platform::AssetRoot::DataFile("TemplateTutorial.json");
}
