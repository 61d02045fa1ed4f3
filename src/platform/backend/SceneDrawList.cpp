#include "platform/backend/SceneDrawList.h"

#include "platform/backend/TextureCache.h"
#include "platform/backend/WorldDrawList.h"

namespace platform {

DrawList SceneDrawList::Build(Scene& scene, TextureCache& textures, TextPainter*) {
    DrawList list;
    WorldDrawList::Append(scene, [&textures](const std::string& name) { return textures.Size(name); }, list);
    return list;
}

}  // namespace platform
