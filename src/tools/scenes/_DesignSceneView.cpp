/*
 * Turns the design data into plain sprite objects, with no game components on them. Rebuild
 * discards the previous view and walks levels, tubes and balls, passing over whatever is inactive,
 * and AddTube creates the objects for one tube. Everything hangs under one root, so the next
 * Rebuild can find the whole view by name and remove it in one step.
 */
#include "tools/scenes/_DesignSceneView.h"

#include "board/templates/_DataTemplateBall.h"
#include "board/templates/_DataTemplateTube.h"
#include "platform/engine/2d/SpriteRenderer.h"
#include "platform/engine/GameObject.h"
#include "tools/art/_ArtGenerator.h"

namespace {
constexpr const char* kBallTheme = "Classic";

void AddTube(platform::Scene& scene, platform::GameObject* root, const _DesignTube& tube,
             const _DataTemplateTube& look) {
    platform::GameObject* object = scene.CreateObject(tube.name, root);
    object->transform().set_position({tube.position.x, tube.position.y, 0});
    platform::GameObject* body = scene.CreateObject("Body", object);
    // The height stretches the body in y on a child object, so the tube's own object keeps its
    // scale.
    body->transform().set_localScale({1, tube.heightBody, 1});
    body->AddComponent<platform::SpriteRenderer>(platform::Sprite(look.spriteTube, look.sizeSpriteTube, look.pixelsPerUnit))
        ->set_sortingOrder(look.sortingOrderTube);
    // A tube without a ball parent still shows its body.
    if (!tube.hasParentListBall) return;
    const _DataTemplateBall ballLook = _DataTemplateBall::Load(_DataTemplateBall::AssetPath());
    for (const _DesignBall& ball : tube.parentListBall.balls) {
        if (!ball.active) continue;
        // Balls hang under the view's root, beside their tube, and take the design's position
        // unchanged.
        platform::GameObject* b = scene.CreateObject(ball.name, root);
        b->transform().set_position({ball.position.x, ball.position.y, 1});
        const int colour = static_cast<int>(ball.IdBall);
        b->AddComponent<platform::SpriteRenderer>(platform::Sprite(_ArtGenerator::BallPath(kBallTheme, colour),
                                                                   ballLook.sizeSpriteBall, ballLook.pixelsPerUnit))
            ->set_sortingOrder(ballLook.sortingOrderBall);
    }
}
}  // namespace

void _DesignSceneView::Rebuild(platform::Scene& scene, const _DesignScene& design) {
    // Destroying waits for the frame's end: the old view gives up its name at once.
    if (platform::GameObject* old = scene.Find(kRootName)) {
        old->set_name("");
        scene.Destroy(old);
    }
    platform::GameObject* root = scene.CreateObject(kRootName);
    // The tube look is loaded once here and shared by the tubes of this rebuild.
    const _DataTemplateTube look = _DataTemplateTube::Load(_DataTemplateTube::AssetPath());
    for (const _DesignLevel& level : design.levels) {
        if (!level.active) continue;
        for (const _DesignTube& tube : level.tubes)
            if (tube.active) AddTube(scene, root, tube, look);
    }
}
