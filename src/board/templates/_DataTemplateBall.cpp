/*
 * Reads the ball template's record and mends it member by member, so one bad value does not cost
 * the good ones. The sorting order is taken as read.
 */
#include "board/templates/_DataTemplateBall.h"

#include "board/templates/_DesignerDataFile.h"
#include "platform/engine/AssetRoot.h"

_DataTemplateBall _DataTemplateBall::Load(const std::filesystem::path& file) {
    _DataTemplateBall data;
    if (!_DesignerDataFile::Read(file, data)) return data;
    const _DataTemplateBall builtIn;
    if (data.spriteBall.empty()) {
        _DesignerDataFile::LogMemberFallback(file, "spriteBall", "a sprite name");
        data.spriteBall = builtIn.spriteBall;
    }
    // One bad side replaces both: {32, 0} becomes {64, 64}. The negated form would also catch NaN,
    // which fails every comparison.
    if (!(data.sizeSpriteBall.x > 0 && data.sizeSpriteBall.y > 0)) {
        _DesignerDataFile::LogMemberFallback(file, "sizeSpriteBall", "a size above 0");
        data.sizeSpriteBall = builtIn.sizeSpriteBall;
    }
    if (!(data.pixelsPerUnit > 0)) {
        _DesignerDataFile::LogMemberFallback(file, "pixelsPerUnit", "a number above 0");
        data.pixelsPerUnit = builtIn.pixelsPerUnit;
    }
    return data;
}

std::filesystem::path _DataTemplateBall::AssetPath() {
    return platform::AssetRoot::DataFile("TemplateBall.json");
}
