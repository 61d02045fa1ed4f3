/*
 * Finds the main camera and converts points between screen pixels and world units. Both
 * conversions build on the same half extents, taken from the orthographic size and the aspect, so
 * each undoes the other while those and the screen size are positive.
 */
#include "platform/engine/2d/Camera.h"

#include "platform/engine/Scene.h"
#include "platform/engine/Screen.h"

namespace platform {

Camera* Camera::main(Scene& scene) {
    for (GameObject* object : scene.FindGameObjectsWithTag(kMainCameraTag))
        for (Camera* camera : object->GetComponents<Camera>())
            if (camera->isActiveAndEnabled()) return camera;
    return nullptr;
}

float Camera::aspect() const {
    if (Screen::width() <= 0 || Screen::height() <= 0) return 1;
    return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const Vec3 eye = transform().position();
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    // With no screen area the point maps to the view centre, which avoids dividing by zero.
    if (w <= 0 || h <= 0) return {eye.x, eye.y, eye.z + screen.z};
    const float halfHeight = orthographicSize_, halfWidth = orthographicSize_ * aspect();
    // On an 800 x 400 screen with size 5, pixel (600, 100) gives (0.5 * 10, 0.5 * 5), so 5 right
    // of and 2.5 above the eye.
    return {eye.x + (screen.x / w * 2 - 1) * halfWidth, eye.y + (1 - screen.y / h * 2) * halfHeight,
            eye.z + screen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec3 eye = transform().position();
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    const float halfHeight = orthographicSize_, halfWidth = orthographicSize_ * aspect();
    if (halfHeight <= 0) return {w / 2, h / 2, world.z - eye.z};
    return {((world.x - eye.x) / halfWidth + 1) / 2 * w, (1 - (world.y - eye.y) / halfHeight) / 2 * h,
            world.z - eye.z};
}

Rect Camera::worldViewRect() const {
    const Vec3 eye = transform().position();
    const float halfHeight = orthographicSize_, halfWidth = orthographicSize_ * aspect();
    return {eye.x - halfWidth, eye.y - halfHeight, halfWidth * 2, halfHeight * 2};
}

}  // namespace platform
