/*
 * Builds the object tree of one tube from its record and wires its parts together. The markers and
 * the tap area hang under the scaled body, while the ball holder hangs beside it. The facade is
 * made once its holder and head exist, and the tap handler gets the facade last.
 */
#include "board/templates/_TemplateTube.h"

#include "board/_TubeEventOnMouse.h"
#include "board/_TubeFacade.h"
#include "platform/engine/2d/BoxCollider2D.h"
#include "platform/engine/2d/SpriteRenderer.h"

platform::GameObject* _TemplateTube::Build(platform::Scene& scene, platform::GameObject* parent,
                                           const _DataTemplateTube& data) {
    platform::GameObject* tube = scene.CreateObject("Tube", parent);
    platform::GameObject* body = scene.CreateObject("Body", tube);
    body->transform().set_localScale({1, data.heightBodyTube, 1});
    auto* sprite = body->AddComponent<platform::SpriteRenderer>(
        platform::Sprite(data.spriteTube, data.sizeSpriteTube, data.pixelsPerUnit));
    sprite->set_sortingOrder(data.sortingOrderTube);

    // With the built-in scale of 0.44, a head at 4 lies 1.76 above the tube's origin and a bottom
    // at -2.8 lies 1.232 below it.
    platform::GameObject* head = scene.CreateObject("HeadTube", body);
    head->transform().set_localPosition({0, data.posHeadTube, 0});
    platform::GameObject* bottom = scene.CreateObject("Bottom", body);
    bottom->transform().set_localPosition({0, data.posBottomTube, 0});
    platform::GameObject* tap = scene.CreateObject("TapTube", body);
    auto* collider = tap->AddComponent<platform::BoxCollider2D>(data.sizeTapTube);
    collider->set_offset({0, data.offsetTapTube});

    // A child of the tube, not of the body, so the body's vertical scale does not squash the
    // balls.
    platform::GameObject* listBall = scene.CreateObject("ListBall", tube);
    auto* facade = tube->AddComponent<_TubeFacade>();
    facade->parentListBall = listBall;
    facade->set_headTube(head);
    tap->AddComponent<_TubeEventOnMouse>()->set_tubeFacade(facade);
    return tube;
}
