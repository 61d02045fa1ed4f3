/*
 * Owns the object tree and drives the life of its components. An attached component awakes at
 * once, or when the outermost construction scope closes, provided its object is active;
 * OnComponentAwoken enters it in the start and update lists. RunUpdates skips a component until
 * RunStarts has marked it started. Destroy only marks the target and queues its id, and
 * FlushDestroyed later runs the disable and destroy steps, clears the lists and frees it.
 */
#include "platform/engine/Scene.h"

#include <algorithm>

#include "platform/core/Guard.h"

namespace platform {

Scene::Scene() : root_(std::make_unique<GameObject>(*this, "<scene>")) {}

Scene::~Scene() { Clear(); }

void Scene::Clear() {
    // While this is set, Destroy ignores requests, so OnDestroy handlers cannot queue objects that
    // are going away anyway.
    tearingDown_ = true;
    while (!root_->children().empty()) DestroyNow(root_->children().back().get());
    destroyQueue_.clear();
    tearingDown_ = false;
}

GameObject* Scene::CreateObject(std::string name, GameObject* parent) {
    GameObject* target = parent ? parent : root_.get();
    target->children_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject* made = target->children_.back().get();
    made->parent_ = target;
    return made;
}

GameObject* Scene::Instantiate(const Template& tpl, GameObject* parent,
                               const std::function<void(GameObject&)>& beforeAwake) {
    // The destructor closes the scope on every way out, including an exception from the builder,
    // and runs after beforeAwake.
    struct Scope {
        Scene& scene;
        explicit Scope(Scene& s) : scene(s) { scene.BeginConstruction(); }
        ~Scope() { scene.EndConstruction(); }
    } scope(*this);
    GameObject* made = tpl.build ? tpl.build(*this, parent) : nullptr;
    if (made && beforeAwake) beforeAwake(*made);
    return made;
}

void Scene::EndConstruction() {
    if (--constructionDepth_ > 0) return;
    // Swapped out first, so an Awake handler that instantiates another template fills a fresh list
    // and does not change the one being walked.
    std::vector<Component*> pending;
    pending.swap(pendingAwake_);
    for (Component* c : pending) AwakeWhenActive(c);
}

void Scene::OnComponentAttached(Component* component) {
    if (InConstruction())
        pendingAwake_.push_back(component);
    else
        AwakeWhenActive(component);
}

void Scene::AwakeWhenActive(Component* component) {
    if (!component->awoken_ && component->gameObject_->activeInHierarchy()) component->RunAwake();
}

void Scene::OnComponentAwoken(Component* component) {
    component->updatableIndex_ = updatable_.size();
    updatable_.push_back(component);
    pendingStart_.push_back(component);
}

void Scene::Destroy(GameObject* object) {
    if (!object || object->destroyPending_ || tearingDown_ || object == root_.get()) return;
    object->destroyPending_ = true;
    // Ids are queued instead of pointers because an entry may die before its turn: a child queued
    // after its parent is freed with the parent, and its id then resolves to nullptr.
    destroyQueue_.push_back(object->id());
}

void Scene::Destroy(Component* component) {
    if (!component || component->destroyPending_ || tearingDown_) return;
    component->destroyPending_ = true;
    destroyQueue_.push_back(component->id());
}

void Scene::RunStarts() {
    std::vector<Component*> due;
    due.swap(pendingStart_);
    std::vector<Component*> waiting;
    for (size_t i = 0; i < due.size(); ++i) {
        Component* c = due[i];
        if (!c) continue;  // destroyed before its start
        // Components not yet active keep their place ahead of newer ones. If A is disabled and B's
        // Start adds C, the next list is A, C.
        if (!c->isActiveAndEnabled()) {
            waiting.push_back(c);
            continue;
        }
        c->started_ = true;
        RunGuarded("Start", [c] { c->Start(); });
    }
    // Components awoken during these starts were appended to pendingStart_ meanwhile.
    waiting.insert(waiting.end(), pendingStart_.begin(), pendingStart_.end());
    pendingStart_.swap(waiting);
}

void Scene::RunUpdates() {
    // The count is fixed up front, so components awoken by an Update are not visited in this pass.
    // Indexing stays valid when such an addition reallocates the vector.
    const size_t count = updatable_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = updatable_[i];
        if (c && c->started_ && c->isActiveAndEnabled()) RunGuarded("Update", [c] { c->Update(); });
    }
}

void Scene::FlushDestroyed() {
    // Repeats because OnDestroy handlers may queue further destroys, which are then handled in the
    // same flush.
    while (!destroyQueue_.empty()) {
        std::vector<ObjectId> queue;
        queue.swap(destroyQueue_);
        for (ObjectId id : queue) {
            Object* object = ObjectRegistry::Get(id);
            if (auto* go = dynamic_cast<GameObject*>(object))
                DestroyNow(go);
            else if (auto* c = dynamic_cast<Component*>(object))
                DestroyComponentNow(c);
        }
    }
    // Compacts only when more than 64 entries are empty and they make up over half the list: 70 of
    // 130 qualifies, 70 of 200 does not.
    if (removedUpdatable_ > 64 && removedUpdatable_ * 2 > updatable_.size()) {
        std::erase(updatable_, nullptr);
        // Erasing shifted the entries, and Forget relies on each stored index to find its
        // component.
        for (size_t i = 0; i < updatable_.size(); ++i) updatable_[i]->updatableIndex_ = i;
        removedUpdatable_ = 0;
    }
}

// Children are taken from the back because each one removes itself from children_, which leaves
// the lower indices valid.
void Scene::DestroyNow(GameObject* object) {
    // Children first see their disable and destroy steps, then the object itself goes.
    for (size_t i = object->children_.size(); i-- > 0;) DestroyNow(object->children_[i].get());
    for (auto& c : object->components_) {
        c->RunDisable();
        if (c->awoken_) RunGuarded("OnDestroy", [&c] { c->OnDestroy(); });
        Forget(c.get());
    }
    if (object->parent_) object->DetachFromParent();  // the returned owner frees it here
}

void Scene::DestroyComponentNow(Component* component) {
    component->RunDisable();
    if (component->awoken_) RunGuarded("OnDestroy", [component] { component->OnDestroy(); });
    // Must come before RemoveComponent, since the lists hold raw pointers that would otherwise
    // dangle.
    Forget(component);
    component->gameObject_->RemoveComponent(component);
}

void Scene::Forget(Component* component) {
    std::replace(pendingStart_.begin(), pendingStart_.end(), component, static_cast<Component*>(nullptr));
    std::replace(pendingAwake_.begin(), pendingAwake_.end(), component, static_cast<Component*>(nullptr));
    if (component->updatableIndex_ != Component::kNotUpdatable) {
        // Cleared instead of erased, so the other stored indices stay right and a running
        // RunUpdates loop does not skip anyone.
        updatable_[component->updatableIndex_] = nullptr;
        component->updatableIndex_ = Component::kNotUpdatable;
        ++removedUpdatable_;
    }
}

std::vector<GameObject*> Scene::RootObjects() const {
    std::vector<GameObject*> roots;
    for (const auto& c : root_->children()) roots.push_back(c.get());
    return roots;
}

namespace {
template <class Visit>
void Walk(GameObject& object, Visit&& visit) {
    visit(object);
    for (const auto& child : object.children()) Walk(*child, visit);
}
}  // namespace

GameObject* Scene::FindWithTag(const std::string& tag) const {
    auto all = FindGameObjectsWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> Scene::FindGameObjectsWithTag(const std::string& tag) const {
    std::vector<GameObject*> found;
    for (const auto& c : root_->children())
        Walk(*c, [&](GameObject& o) {
            if (o.tag() == tag && o.activeInHierarchy()) found.push_back(&o);
        });
    return found;
}

GameObject* Scene::Find(const std::string& name) const {
    GameObject* found = nullptr;
    for (const auto& c : root_->children())
        Walk(*c, [&](GameObject& o) {
            // Walk cannot stop early, so the !found test keeps the first match in depth-first
            // order.
            if (!found && o.name() == name && o.activeInHierarchy()) found = &o;
        });
    return found;
}

}  // namespace platform
