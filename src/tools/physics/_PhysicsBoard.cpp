/*
 * Assembles the physics board from code: the controller's object first, then the tubes, the balls
 * and the win label. The two builders append what they make to the controller's lists, and the
 * order of those lists gives tubes their ids and balls their deal indices. Build returns with the
 * balls in no tube; a later reset on the returned controller deals them.
 */
#include "tools/physics/_PhysicsBoard.h"

#include <string>

#include "platform/engine/2d/BoxCollider2D.h"
#include "platform/engine/2d/SpriteRenderer.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/PhysicsScene2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "tools/art/_ArtGenerator.h"
#include "tools/physics/_Ball.h"
#include "tools/physics/_GameController.h"
#include "tools/physics/_ParamInGame.h"
#include "tools/physics/_Tube.h"
#include "tools/scenes/_ToolSceneUi.h"

namespace {
constexpr float kTubeSpacing = 1.0f;
constexpr float kTubeBodyScale = 0.5f;  // of the 6-unit tube sprite: 3 units tall
constexpr float kHeadY = 2.0f;
constexpr float kBottomY = -1.3f;
constexpr float kWallX = 0.3f;
// The ball is drawn 0.64 * 0.75 = 0.48 units across, twice kBallRadius, so the sprite and its
// physics circle agree; change the two together.
constexpr float kBallScale = 0.75f;     // of the 0.64-unit ball sprite
constexpr const char* kBallTheme = "Classic";
constexpr const char* kTubeTheme = "Glass";

platform::GameObject* BuildTube(platform::Scene& scene, int k, _GameController& controller) {
    // Centres the row on x 0: five tubes stand at -2, -1, 0, 1 and 2.
    const float x = (k - (_PhysicsBoard::kTubeCount - 1) / 2.0f) * kTubeSpacing;
    platform::GameObject* tube = scene.CreateObject("tube_" + std::to_string(k));
    tube->transform().set_position({x, 0, 0});
    platform::GameObject* body = scene.CreateObject("Body", tube);
    body->transform().set_localScale({1, kTubeBodyScale, 1});
    body->AddComponent<platform::SpriteRenderer>(platform::Sprite(_ArtGenerator::TubePath(kTubeTheme), {80, 600}));
    platform::GameObject* head = scene.CreateObject("HeadTube", tube);
    head->transform().set_localPosition({0, kHeadY, 0});
    tube->AddComponent<platform::BoxCollider2D>(platform::Vec2{0.9f, 4.6f});

    platform::GameObject* walls = scene.CreateObject("Walls", tube);
    auto* wallBody = walls->AddComponent<platform::Rigidbody2D>();
    wallBody->Create(platform::Rigidbody2D::BodyType::Static);
    // Each wall's centre lies 0.05 outside kWallX, at x -0.35 and 0.35.
    wallBody->AddBox({0.05f, 1.6f}, {-kWallX - 0.05f, 0}, {});
    wallBody->AddBox({0.05f, 1.6f}, {kWallX + 0.05f, 0}, {});
    platform::GameObject* bottom = scene.CreateObject("Bottom", tube);
    bottom->set_tag(_Ball::_TAG_BOTTOM_TUBE);
    bottom->transform().set_localPosition({0, kBottomY, 0});
    auto* bottomBody = bottom->AddComponent<platform::Rigidbody2D>();
    bottomBody->Create(platform::Rigidbody2D::BodyType::Kinematic);
    bottomBody->AddBox({kWallX, 0.05f}, {0, 0}, {});

    auto* component = tube->AddComponent<_Tube>();
    component->set_headTube(head);
    component->set_IDTube(k);
    // Tubes are built in ascending k, so a tube's id is also its position in this list.
    controller._listTube.push_back(component);
    return tube;
}

void BuildBall(platform::Scene& scene, int colour, int i, _GameController& controller) {
    platform::GameObject* ball = scene.CreateObject("ball_" + std::to_string(colour) + "_" + std::to_string(i));
    ball->set_tag(_Ball::_TAG_BALL);
    // Waits below the tubes, whose bottoms are at y -1.3, until a reset places it.
    ball->transform().set_position({0, -4, 1});
    ball->transform().set_localScale({kBallScale, kBallScale, 1});
    auto* sprite = ball->AddComponent<platform::SpriteRenderer>(
        platform::Sprite(_ArtGenerator::BallPath(kBallTheme, colour), {64, 64}));
    sprite->set_sortingOrder(1);
    auto* body = ball->AddComponent<platform::Rigidbody2D>();
    body->Create(platform::Rigidbody2D::BodyType::Kinematic);
    body->AddCircle(_PhysicsBoard::kBallRadius, _Ball::_materialBall);
    auto* component = ball->AddComponent<_Ball>();
    // The cast needs a colour within _IdBall's seven values; 0 to 2 give Ball1 to Ball3.
    component->set_IdBall(static_cast<_IdBall>(colour));
    component->set_rig2D(body);
    // The position in this list is the index a deal hands out: colour 2, ball 1 is 2 * 4 + 1 = 9.
    controller._listBallInLevel.push_back(component);
}
}  // namespace

_GameController& _PhysicsBoard::Build(platform::Scene& scene) {
    platform::GameObject* root = scene.CreateObject("GameController");
    // The physics scene is added before the builders create any body.
    root->AddComponent<platform::PhysicsScene2D>();
    auto* controller = root->AddComponent<_GameController>();
    root->AddComponent<_ParamInGame>();
    controller->_maxBallInTube = kMaxBallInTube;
    for (int k = 0; k < kTubeCount; ++k) BuildTube(scene, k, *controller);
    // Each colour gets exactly one tubeful: 3 * 4 = 12 balls fill three of the five tubes and
    // leave two empty.
    for (int c = 0; c < kColourCount; ++c)
        for (int i = 0; i < kMaxBallInTube; ++i) BuildBall(scene, c, i, *controller);
    platform::GameObject* win = _ToolSceneUi::Label(scene, kWinText, {0, 600}, 72);
    win->SetActive(false);
    controller->_popupWin = win;
    return *controller;
}
