/*
 * Reads the tube template's record and swaps unusable members for built-in ones, each on its own
 * except the head and bottom markers, which are judged as a pair. The tap offset and the sorting
 * order are taken as read.
 */
#include "board/templates/_DataTemplateTube.h"

#include "board/templates/_DesignerDataFile.h"
#include "platform/engine/AssetRoot.h"

namespace {
bool Positive(platform::Vec2 v) { return v.x > 0 && v.y > 0; }
}  // namespace

_DataTemplateTube _DataTemplateTube::Load(const std::filesystem::path& file) {
    _DataTemplateTube data;
    if (!_DesignerDataFile::Read(file, data)) return data;
    const _DataTemplateTube builtIn;
    if (data.spriteTube.empty()) {
        _DesignerDataFile::LogMemberFallback(file, "spriteTube", "a sprite name");
        data.spriteTube = builtIn.spriteTube;
    }
    if (!Positive(data.sizeSpriteTube)) {
        _DesignerDataFile::LogMemberFallback(file, "sizeSpriteTube", "a size above 0");
        data.sizeSpriteTube = builtIn.sizeSpriteTube;
    }
    if (!(data.pixelsPerUnit > 0)) {
        _DesignerDataFile::LogMemberFallback(file, "pixelsPerUnit", "a number above 0");
        data.pixelsPerUnit = builtIn.pixelsPerUnit;
    }
    if (!(data.heightBodyTube > 0)) {
        _DesignerDataFile::LogMemberFallback(file, "heightBodyTube", "a scale above 0");
        data.heightBodyTube = builtIn.heightBodyTube;
    }
    // Both markers are replaced together, since mending one could leave them out of order: with a
    // head of 4.5 and a bottom of 5 in the file, a built-in head of 4 would still lie below that
    // bottom.
    if (!(data.posHeadTube > data.posBottomTube)) {
        _DesignerDataFile::LogMemberFallback(file, "posHeadTube", "above posBottomTube");
        data.posHeadTube = builtIn.posHeadTube;
        data.posBottomTube = builtIn.posBottomTube;
    }
    if (!Positive(data.sizeTapTube)) {
        _DesignerDataFile::LogMemberFallback(file, "sizeTapTube", "a size above 0");
        data.sizeTapTube = builtIn.sizeTapTube;
    }
    return data;
}

std::filesystem::path _DataTemplateTube::AssetPath() {
    return platform::AssetRoot::DataFile("TemplateTube.json");
}
