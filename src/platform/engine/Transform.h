#pragma once
#include "platform/core/Math.h"

namespace platform {

class GameObject;

// Position, rotation about z and non-uniform scale of one object relative to its parent.
// World values are composed through the parent chain on every read, so they are never stale.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    GameObject& gameObject() const { return owner_; }
    Transform* parent() const;

    Vec3 localPosition() const { return localPosition_; }
    void set_localPosition(Vec3 p) { localPosition_ = p; }
    Vec3 localEulerAngles() const { return localEuler_; }
    void set_localEulerAngles(Vec3 e) { localEuler_ = e; }
    Vec3 localScale() const { return localScale_; }
    void set_localScale(Vec3 s) { localScale_ = s; }

    Vec3 position() const;
    void set_position(Vec3 world);
    float rotationZ() const;  // world rotation in degrees
    void set_rotationZ(float worldDegrees);
    Vec3 eulerAngles() const { return {localEuler_.x, localEuler_.y, rotationZ()}; }
    Vec3 lossyScale() const;
    Vec3 up() const;

    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

private:
    // 2D affine map of this transform's local space into world space.
    struct Affine {
        float a = 1, b = 0, c = 0, d = 1;  // [a b; c d]
        float tx = 0, ty = 0, tz = 0;
        float scaleZ = 1;
    };
    Affine WorldAffine() const;

    GameObject& owner_;
    Vec3 localPosition_;
    Vec3 localEuler_;
    Vec3 localScale_ = Vec3::One();
};

}  // namespace platform
