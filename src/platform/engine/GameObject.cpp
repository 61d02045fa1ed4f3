/*
 * Maintains the object tree and tells components when their effective active state changes. Each
 * parent owns its children through unique_ptr, while parent_ is a plain back pointer, so both
 * sides must change together. SetActive and SetParent compare activeInHierarchy before and after
 * the change and call ApplyActivation only when it differs.
 */
#include "platform/engine/GameObject.h"

#include <algorithm>
#include <cassert>

#include "platform/engine/Component.h"
#include "platform/engine/Scene.h"

namespace platform {

GameObject::GameObject(Scene& scene, std::string name) : scene_(scene), transform_(*this) {
    set_name(std::move(name));
}

// Defined here because destroying components_ needs the complete Component type.
GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    const bool was = activeInHierarchy();
    activeSelf_ = active;
    // Under an inactive parent the switch changes nothing effective, so no callbacks run.
    if (was != activeInHierarchy()) ApplyActivation(!was);
}

void GameObject::ApplyActivation(bool becameActive) {
    // Callbacks may attach components and reallocate the vector; an index survives that where an
    // iterator would not.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (becameActive) {
            if (!c->awoken_) {
                // While the scene is under construction, Awake is held back here.
                if (!scene_.InConstruction()) c->RunAwake();
            } else if (c->enabled_) {
                c->RunEnable();
            }
        } else {
            c->RunDisable();
        }
    }
    // A child switched off itself stays inactive either way, and so does its subtree.
    for (size_t i = 0; i < children_.size(); ++i)
        if (children_[i]->activeSelf_) children_[i]->ApplyActivation(becameActive);
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    // A null parent means the scene's root object.
    GameObject* target = newParent ? newParent : &scene_.root();
    if (target == parent_) return;
    for (const GameObject* o = target; o; o = o->parent_)
        assert(o != this && "an object cannot become a child of its own subtree");
    // These values depend on the current chain of parents, so they must be read before the object
    // is detached.
    const Vec3 worldPos = transform_.position();
    const float worldRot = transform_.rotationZ();
    const Vec3 worldScale = transform_.lossyScale();
    const bool was = activeInHierarchy();

    std::unique_ptr<GameObject> self = DetachFromParent();
    target->children_.push_back(std::move(self));
    parent_ = target;

    if (worldPositionStays) {
        transform_.set_position(worldPos);
        transform_.set_rotationZ(worldRot);
        const Transform* p = transform_.parent();
        const Vec3 ps = p ? p->lossyScale() : Vec3::One();
        // A world scale of 2 under a parent scale of 4 becomes a local 0.5. A parent scale of 0
        // cannot be divided out, so the world value is used as it is.
        auto div = [](float a, float b) { return b == 0 ? a : a / b; };
        transform_.set_localScale({div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)});
    }
    if (was != activeInHierarchy()) ApplyActivation(!was);
}

// Hands ownership to the caller, who must store the result: dropping it destroys this object and
// its subtree.
std::unique_ptr<GameObject> GameObject::DetachFromParent() {
    assert(parent_);
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
    assert(it != siblings.end());
    std::unique_ptr<GameObject> self = std::move(*it);
    siblings.erase(it);
    parent_ = nullptr;
    return self;
}

GameObject* GameObject::FindChild(const std::string& childName) const {
    for (const auto& child : children_)
        if (child->name() == childName) return child.get();
    return nullptr;
}

size_t GameObject::GetSiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return i;
    return 0;
}

void GameObject::SetSiblingIndex(size_t index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    const size_t from = GetSiblingIndex();
    // The object is among its siblings, so size() - 1 cannot wrap below zero.
    index = std::min(index, siblings.size() - 1);
    std::unique_ptr<GameObject> self = std::move(siblings[from]);
    siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(from));
    // The index is the final position: moving B to 2 in A B C D leaves A C D, then gives A C B D.
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
}

void GameObject::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(parent_->children_.size() - 1);
}

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    // The back pointer is set before the scene is told, so the component can already reach its
    // object and scene.
    raw->gameObject_ = this;
    components_.push_back(std::move(component));
    scene_.OnComponentAttached(raw);
}

void GameObject::RemoveComponent(Component* component) {
    auto it = std::find_if(components_.begin(), components_.end(),
                           [component](const auto& c) { return c.get() == component; });
    // Erasing destroys the component at once, without calling OnDisable or OnDestroy here; a
    // pointer not found on this object is ignored.
    if (it != components_.end()) components_.erase(it);
}

}  // namespace platform
