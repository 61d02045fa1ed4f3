/*
 * Holds one node of the scene tree together with its transform and components. Children and
 * components sit in vectors of unique_ptr, so vector order is hierarchy order and erasing an entry
 * frees what it held. The component lookups scan these vectors with dynamic_cast, and the
 * recursive ones go down through the children. Scene is a friend and works on the private links
 * directly: it creates a node by pushing it into children_ and setting parent_, and takes it out
 * again through DetachFromParent.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"

namespace platform {

class Component;
class Scene;

// A node of the scene: name, tag, active flag, ordered children and components.
// It owns its children and its components.
class GameObject : public Object {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject() override;

    Scene& scene() const { return scene_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    const std::string& tag() const { return tag_; }
    void set_tag(std::string tag) { tag_ = std::move(tag); }
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    // nullptr for a root of the scene.
    GameObject* parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }
    // Moves this object under newParent (nullptr: a root of the scene), by default keeping
    // its world position, rotation and scale.
    void SetParent(GameObject* newParent, bool worldPositionStays = true);
    size_t childCount() const { return children_.size(); }
    // at() throws std::out_of_range when index is not below childCount().
    GameObject* GetChild(size_t index) const { return children_.at(index).get(); }
    GameObject* FindChild(const std::string& childName) const;
    size_t GetSiblingIndex() const;
    void SetSiblingIndex(size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        AttachComponent(std::move(component));
        return raw;
    }
    // Returns the first match in component order. A base class as T also matches derived
    // components, and disabled ones are not filtered out.
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t) found.push_back(t);
        return found;
    }
    // Components of this object and every descendant, in hierarchy order (depth first).
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }
    // Gathers the whole subtree before taking the first entry, so the cost is a full walk even
    // when this object itself has a match.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        auto all = GetComponentsInChildren<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }

private:
    friend class Scene;
    friend class Component;

    void AttachComponent(std::unique_ptr<Component> component);
    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        // An inactive object ends the walk here, which leaves out its whole subtree and not just
        // its own components.
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto* t : GetComponents<T>()) found.push_back(t);
        for (const auto& child : children_) child->CollectInChildren(found, includeInactive);
    }
    void ApplyActivation(bool becameActive);
    // The caller receives ownership: dropping the returned pointer destroys the object and
    // everything below it, which is how Scene::DestroyNow frees it.
    std::unique_ptr<GameObject> DetachFromParent();
    void RemoveComponent(Component* component);

    Scene& scene_;
    Transform transform_;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    // For a root of the scene this points to the scene's hidden root, whose own parent_ is null.
    // That is why parent() looks one level further up before it returns anything.
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace platform
