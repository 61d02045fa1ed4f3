#include "platform/backend/SceneDrawList.h"

#include "platform/backend/TextPainter.h"
#include "platform/backend/TextureCache.h"
#include "platform/backend/UiDrawList.h"
#include "platform/backend/WorldDrawList.h"

namespace platform {

DrawList SceneDrawList::Build(Scene& scene, TextureCache& textures, TextPainter* text) {
    DrawList list;
    const auto spriteSize = [&textures](const std::string& name) { return textures.Size(name); };
    WorldDrawList::Append(scene, spriteSize, list);
    UiDrawList::Append(scene, spriteSize, [text](const std::string& line, float fontSize) {
        return text ? text->Measure(line, fontSize) : Vec2{};
    }, list);
    return list;
}

}  // namespace platform
