#pragma once
#include "platform/engine/Scene.h"
#include "tools/level/_DesignScene.h"

// Draws a design scene's active levels with the default themes: each tube's body at its
// height and each ball where it stands, under one root object that Rebuild replaces.
class _DesignSceneView {
public:
    static constexpr const char* kRootName = "DesignView";

    static void Rebuild(platform::Scene& scene, const _DesignScene& design);
};
