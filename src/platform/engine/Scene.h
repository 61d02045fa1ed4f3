#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Template.h"

namespace platform {

// The scene: owns every object (under a hidden root), runs the component steps of a frame
// and the deferred destroys.
class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // A new active object, a root of the scene when parent is nullptr.
    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);

    // Builds a template's tree. Awake of its components waits until beforeAwake has run
    // on the new root (the container injects the tree there).
    GameObject* Instantiate(const Template& tpl, GameObject* parent = nullptr,
                            const std::function<void(GameObject&)>& beforeAwake = {});

    // While a construction scope is open, new components do not awake; closing the last
    // scope awakes all of them, in the order they were added.
    void BeginConstruction() { ++constructionDepth_; }
    void EndConstruction();
    bool InConstruction() const { return constructionDepth_ > 0; }

    // Deferred to the end of the frame; a second call does nothing.
    void Destroy(GameObject* object);
    void Destroy(Component* component);

    // Frame steps, called by the engine in its fixed order.
    void RunStarts();
    void RunUpdates();
    void FlushDestroyed();

    // Destroys every object now, with their disable and destroy steps.
    void Clear();

    GameObject& root() { return *root_; }
    std::vector<GameObject*> RootObjects() const;
    GameObject* FindWithTag(const std::string& tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag) const;
    GameObject* Find(const std::string& name) const;

    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        for (const auto& child : root_->children()) {
            auto part = child->GetComponentsInChildren<T>(includeInactive);
            found.insert(found.end(), part.begin(), part.end());
        }
        return found;
    }
    // The first active component of the type, or nullptr.
    template <class T>
    T* FindObjectOfType() const {
        auto found = FindObjectsOfType<T>(false);
        for (T* t : found)
            if (t->isActiveAndEnabled()) return t;
        return nullptr;
    }

private:
    friend class GameObject;
    friend class Component;

    void OnComponentAttached(Component* component);
    void AwakeWhenActive(Component* component);
    void OnComponentAwoken(Component* component);
    void DestroyNow(GameObject* object);
    void DestroyComponentNow(Component* component);
    void Forget(Component* component);

    std::unique_ptr<GameObject> root_;
    int constructionDepth_ = 0;
    std::vector<Component*> pendingAwake_;
    std::vector<Component*> pendingStart_;
    std::vector<Component*> updatable_;  // nullptr marks a removed entry until compaction
    size_t removedUpdatable_ = 0;
    std::vector<ObjectId> destroyQueue_;
    bool tearingDown_ = false;
};

}  // namespace platform
