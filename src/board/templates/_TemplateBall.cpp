/*
 * Makes one ball object from the loaded record, with its sprite and a _BallFacade. Its place, id
 * and index are left to the caller, as _TemplateLevelTutorial does after each call.
 */
#include "board/templates/_TemplateBall.h"

#include "board/_BallFacade.h"
#include "platform/engine/2d/SpriteRenderer.h"

platform::GameObject* _TemplateBall::Build(platform::Scene& scene, platform::GameObject* parent,
                                           const _DataTemplateBall& data) {
    platform::GameObject* ball = scene.CreateObject("Ball", parent);
    auto* sprite = ball->AddComponent<platform::SpriteRenderer>(
        platform::Sprite(data.spriteBall, data.sizeSpriteBall, data.pixelsPerUnit));
    sprite->set_sortingOrder(data.sortingOrderBall);
    ball->AddComponent<_BallFacade>();
    return ball;
}
