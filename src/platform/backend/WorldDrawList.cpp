/*
 * Turns the scene's active objects into layers of screen-space commands, then sorts the layers
 * into one draw list. Collect builds a View from the main camera and walks the tree; each visible
 * component becomes one DrawLayer with its sorting order and z. AppendSorted orders the layers and
 * moves their commands out. The two steps are separate so that a caller can add layers of its own
 * in between.
 */
#include "platform/backend/WorldDrawList.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/backend/ColorBytes.h"
#include "platform/engine/2d/AnimationPlayer.h"
#include "platform/engine/2d/Camera.h"
#include "platform/engine/2d/ParticleSystem.h"
#include "platform/engine/2d/SpriteRenderer.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/RectTransform.h"

namespace platform {
namespace {

using Item = DrawLayer;

// Maps world space to screen pixels through the main camera.
struct View {
    const Camera& camera;
    float pixelsPerUnit;
    float screenWidth, screenHeight;

    // Errs towards drawing. With the pivot inside the image, the farthest corner is at most the
    // diagonal away, about 1.42 times the longer side, so 1.5 covers each rotation.
    bool Visible(const DrawCommand& c) const {
        const float reach = std::max(c.width, c.height) * 1.5f;  // room for any rotation about the pivot
        const float cx = c.x + c.pivotX, cy = c.y + c.pivotY;
        return cx + reach >= 0 && cy + reach >= 0 && cx - reach <= screenWidth && cy - reach <= screenHeight;
    }
};

// An image of the given world size whose pivot (0..1 from the bottom-left) stands at the world point.
DrawCommand PlaceImage(const View& view, const std::string& name, Vec3 world, Vec2 worldSize, Vec2 pivot,
                       Vec3 scale, float rotationZ, Color color) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Image;
    c.image = name;
    // Negative scales become flip flags, and the size itself stays positive.
    c.width = std::fabs(worldSize.x * scale.x) * view.pixelsPerUnit;
    c.height = std::fabs(worldSize.y * scale.y) * view.pixelsPerUnit;
    c.flipX = scale.x < 0;
    c.flipY = scale.y < 0;
    // The pivot is given from the bottom-left but stored in pixels from the top-left, and a flip
    // moves it to the other side. For an image 80 pixels high with pivot.y 0, pivotY is 80, or 0
    // when flipped, so the pivot keeps to the same spot of the picture.
    c.pivotX = (c.flipX ? 1 - pivot.x : pivot.x) * c.width;
    c.pivotY = (c.flipY ? pivot.y : 1 - pivot.y) * c.height;
    const Vec3 screen = view.camera.WorldToScreenPoint(world);
    c.x = screen.x - c.pivotX;
    c.y = screen.y - c.pivotY;
    // World angles turn counter-clockwise with y up, screen angles clockwise with y down. The zero
    // case avoids a -0.
    c.angle = rotationZ == 0 ? 0 : -rotationZ;
    c.color = ToRgba8(color);
    return c;
}

bool Drawable(const DrawCommand& c, const View& view) {
    return c.color.a > 0 && c.width > 0 && c.height > 0 && view.Visible(c);
}

void CollectSprite(const View& view, SpriteRenderer& renderer, Item& item) {
    const Sprite& sprite = renderer.sprite();
    if (sprite.empty()) return;
    const Transform& t = renderer.transform();
    DrawCommand c = PlaceImage(view, sprite.name(), t.position(), sprite.worldSize(), sprite.pivot(), t.lossyScale(),
                               t.rotationZ(), renderer.color());
    if (Drawable(c, view)) item.commands.push_back(std::move(c));
}

// All particles of a system share one layer, so other objects sort before or after the whole
// system, never between its particles.
void CollectParticles(const View& view, ParticleSystem& system, Item& item) {
    for (const Particle& particle : system.LiveParticles()) {
        DrawCommand c = PlaceImage(view, system.spriteName(), particle.position, {particle.size, particle.size},
                                   {0.5f, 0.5f}, Vec3::One(), 0, particle.color);
        if (system.spriteName().empty()) c.kind = DrawCommand::Kind::Fill;
        if (Drawable(c, view)) item.commands.push_back(std::move(c));
    }
}

void CollectAnimation(const View& view, AnimationPlayer& player, const WorldDrawList::SpriteSize& spriteSize, Item& item) {
    const std::string frame = player.currentFrame();
    if (frame.empty()) return;
    const Vec2 pixels = spriteSize(frame);
    const Transform& t = player.transform();
    // Frames carry no world size, so 100 pixels count as one unit: a frame 256 pixels wide is 2.56
    // units wide.
    DrawCommand c = PlaceImage(view, frame, t.position(), {pixels.x / 100, pixels.y / 100}, {0.5f, 0.5f},
                               t.lossyScale(), t.rotationZ(), Color::White());
    if (Drawable(c, view)) item.commands.push_back(std::move(c));
}

// Adds parents before their children, the order that later breaks sorting ties. Each component
// gets its own layer, so two on one object can have different sorting orders. An inactive object
// hides its whole subtree.
void CollectObject(GameObject& object, const View& view, const WorldDrawList::SpriteSize& spriteSize, std::vector<Item>& items) {
    if (!object.activeSelf()) return;
    const float z = object.transform().position().z;
    for (const auto& component : object.components()) {
        if (!component->enabled()) continue;
        Item item;
        item.z = z;
        if (auto* sprite = dynamic_cast<SpriteRenderer*>(component.get())) {
            item.sortingOrder = sprite->sortingOrder();
            CollectSprite(view, *sprite, item);
        } else if (auto* particles = dynamic_cast<ParticleSystem*>(component.get())) {
            item.sortingOrder = particles->sortingOrder();
            CollectParticles(view, *particles, item);
        } else if (auto* animation = dynamic_cast<AnimationPlayer*>(component.get());
                   animation && spriteSize && !object.GetComponent<RectTransform>()) {  // UI animations go with the canvas
            // Reached only with a usable spriteSize callback. The layer keeps DrawLayer's default
            // sorting order.
            CollectAnimation(view, *animation, spriteSize, item);
        }
        if (!item.commands.empty()) items.push_back(std::move(item));
    }
    for (const auto& child : object.children()) CollectObject(*child, view, spriteSize, items);
}

}  // namespace

bool WorldDrawList::Collect(Scene& scene, const SpriteSize& spriteSize, std::vector<DrawLayer>& layers, DrawList& out) {
    const Camera* camera = Camera::main(scene);
    // The sizes must be above zero because the scale below divides by the orthographic size.
    if (!camera || camera->orthographicSize() <= 0 || Screen::height() <= 0) return false;
    out.clearColor = ToRgba8(camera->backgroundColor());
    out.clearColor.a = 255;
    // The orthographic size is half the visible height: a screen 1080 high with size 5 shows 10
    // units at 108 pixels each.
    const View view{*camera, Screen::height() / (2 * camera->orthographicSize()), static_cast<float>(Screen::width()),
                    static_cast<float>(Screen::height())};
    for (const auto& root : scene.root().children()) CollectObject(*root, view, spriteSize, layers);
    return true;
}

void WorldDrawList::AppendSorted(std::vector<DrawLayer>& layers, DrawList& out) {
    std::stable_sort(layers.begin(), layers.end(), [](const DrawLayer& a, const DrawLayer& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        return a.z > b.z;
    });
    // Moves the commands out, so the caller's layers are used up afterwards.
    for (DrawLayer& layer : layers)
        for (DrawCommand& c : layer.commands) out.commands.push_back(std::move(c));
}

void WorldDrawList::Append(Scene& scene, const SpriteSize& spriteSize, DrawList& out) {
    std::vector<DrawLayer> layers;
    if (Collect(scene, spriteSize, layers, out)) AppendSorted(layers, out);
}

}  // namespace platform
