#pragma once
#include <cstddef>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace platform {

class Container;
class Scene;

// Behaviour attached to a GameObject. The scene calls the virtual steps:
// Awake once when first active (after injection), OnEnable/OnDisable as it turns on and off,
// Start before its first Update, Update once a frame, OnTap when its object's collider is tapped,
// OnDestroy when it goes.
class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const { return gameObject_->transform(); }
    Scene& scene() const { return gameObject_->scene(); }

    bool enabled() const { return enabled_; }
    void set_enabled(bool enabled);
    bool isActiveAndEnabled() const { return enabled_ && gameObject_ && gameObject_->activeInHierarchy(); }

    template <class T>
    T* GetComponent() const { return gameObject_->GetComponent<T>(); }

    // Field injection: a component pulls what it needs from the container here.
    virtual void Inject(Container&) {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnTap() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class Scene;

    void RunAwake();
    void RunEnable();
    void RunDisable();

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // OnEnable has run without a matching OnDisable
    size_t updatableIndex_ = kNotUpdatable;
    static constexpr size_t kNotUpdatable = static_cast<size_t>(-1);
};

}  // namespace platform
