#pragma once
#include "platform/core/Math.h"
#include "platform/engine/Component.h"

namespace platform {

class Scene;

// Orthographic camera over the whole screen.
//
// Conventions: world y points up, screen y points down. Screen points are pixels with the
// origin at the top-left corner of the screen (Screen::width() x Screen::height()). The camera
// looks along +z from its world position, which is the centre of the view; a smaller world z
// is nearer the camera. The orthographic size is half the visible world height; the visible
// width is that height times the aspect (screen width / height). The camera's rotation and
// scale do not change the view.
class Camera : public Component {
public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    // The first active, enabled camera on an object tagged "MainCamera"; nullptr when none.
    static Camera* main(Scene& scene);

    float orthographicSize() const { return orthographicSize_; }
    void set_orthographicSize(float size) { orthographicSize_ = size; }
    // Screen width / height; 1 while the screen has no size.
    float aspect() const;

    Color backgroundColor() const { return backgroundColor_; }
    void set_backgroundColor(Color color) { backgroundColor_ = color; }

    // screen.z is the distance in front of the camera; the result's z is the camera's z plus it.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    // The result's z is the world point's distance in front of the camera.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    // The visible world area (x, y: bottom-left corner).
    Rect worldViewRect() const;

private:
    float orthographicSize_ = 5;
    Color backgroundColor_{0, 0, 0, 1};
};

}  // namespace platform
