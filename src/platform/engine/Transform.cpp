/*
 * Turns local position, z rotation and scale into world values by walking up the parents, and
 * world values back into local ones for the setters. WorldAffine composes the full map for points
 * and positions, while rotationZ and lossyScale add or multiply up the chain on their own. Nothing
 * is cached, so a world read costs more the deeper the object sits.
 */
#include "platform/engine/Transform.h"

#include "platform/engine/GameObject.h"

namespace platform {

Transform* Transform::parent() const {
    GameObject* p = owner_.parent();
    return p ? &p->transform() : nullptr;
}

Transform::Affine Transform::WorldAffine() const {
    const float rad = localEuler_.z * kDegToRad;
    const float cs = std::cos(rad), sn = std::sin(rad);
    // The columns are the rotated and scaled axes: at 90 degrees with scale (2, 3), local x maps
    // to (0, 2) and local y to (-3, 0).
    Affine local{cs * localScale_.x, -sn * localScale_.y, sn * localScale_.x, cs * localScale_.y,
                 localPosition_.x,   localPosition_.y,    localPosition_.z,   localScale_.z};
    const Transform* p = parent();
    if (!p) return local;
    const Affine pa = p->WorldAffine();
    // The local map is applied first and the parent's second; swapping them would rotate and scale
    // the child in the wrong space. z takes only scale and offset.
    return {pa.a * local.a + pa.b * local.c,
            pa.a * local.b + pa.b * local.d,
            pa.c * local.a + pa.d * local.c,
            pa.c * local.b + pa.d * local.d,
            pa.a * local.tx + pa.b * local.ty + pa.tx,
            pa.c * local.tx + pa.d * local.ty + pa.ty,
            pa.tz + local.tz * pa.scaleZ,
            pa.scaleZ * local.scaleZ};
}

Vec3 Transform::TransformPoint(Vec3 p) const {
    const Affine m = WorldAffine();
    return {m.a * p.x + m.b * p.y + m.tx, m.c * p.x + m.d * p.y + m.ty, m.tz + p.z * m.scaleZ};
}

Vec3 Transform::InverseTransformPoint(Vec3 w) const {
    const Affine m = WorldAffine();
    const float det = m.a * m.d - m.b * m.c;
    // A zero scale flattens the space, so there is no inverse and the result is the default
    // vector. set_position under such a parent stores that as the local position.
    if (det == 0 || m.scaleZ == 0) return {};
    const float x = w.x - m.tx, y = w.y - m.ty;
    return {(m.d * x - m.b * y) / det, (-m.c * x + m.a * y) / det, (w.z - m.tz) / m.scaleZ};
}

Vec3 Transform::position() const {
    const Affine m = WorldAffine();
    return {m.tx, m.ty, m.tz};
}

void Transform::set_position(Vec3 world) {
    const Transform* p = parent();
    localPosition_ = p ? p->InverseTransformPoint(world) : world;
}

float Transform::rotationZ() const {
    const Transform* p = parent();
    // Angles are summed without wrapping: 270 under a parent at 180 reads as 450.
    return localEuler_.z + (p ? p->rotationZ() : 0.0f);
}

void Transform::set_rotationZ(float worldDegrees) {
    const Transform* p = parent();
    localEuler_.z = worldDegrees - (p ? p->rotationZ() : 0.0f);
}

Vec3 Transform::lossyScale() const {
    const Transform* p = parent();
    if (!p) return localScale_;
    const Vec3 ps = p->lossyScale();
    return {ps.x * localScale_.x, ps.y * localScale_.y, ps.z * localScale_.z};
}

Vec3 Transform::up() const {
    const float rad = rotationZ() * kDegToRad;
    return {-std::sin(rad), std::cos(rad), 0};
}

}  // namespace platform
