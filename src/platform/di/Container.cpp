/*
 * Resolves types to single instances, creating each through its binding's creator and keeping
 * ownership in creation order. Resolving a type may run a constructor that resolves further types,
 * so creation nests, and a stack of the types being made serves the error messages. Prefab trees
 * are injected through the same container. The state has no lock.
 */
#include "platform/di/Container.h"

#include <cassert>
#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/di/ObjectCreation.h"

namespace platform {

Container::Container(Scene* scene) : scene_(scene) {}

Container::~Container() {
    ObjectCreation::Withdraw(*this);
    while (!services_.empty()) services_.pop_back();
}

Binding& Container::AddBinding(std::type_index key, const std::string& typeName) {
    auto [entry, added] = bindings_.try_emplace(key);
    if (!added) throw std::runtime_error(Cat(typeName, " is already bound"));
    // Held by pointer so the Binding keeps its address when the map rehashes; the builder and
    // bindingOrder_ refer to it directly.
    entry->second = std::make_unique<Binding>();
    entry->second->typeName = typeName;
    bindingOrder_.push_back(entry->second.get());
    return *entry->second;
}

void* Container::ResolveUntyped(std::type_index key, const std::string& typeName) {
    auto found = bindings_.find(key);
    if (found == bindings_.end()) ThrowMissing(typeName);
    Binding& binding = *found->second;
    if (!binding.instance) CreateInstance(binding);
    if (binding.sceneObject && !ObjectRegistry::IsAlive(*binding.sceneObject))
        throw std::runtime_error(Cat("the scene object bound as ", typeName, " was destroyed"));
    return binding.instance;
}

void Container::CreateInstance(Binding& binding) {
    // If A's constructor needs B and B's needs A, the second request for A finds no instance and
    // the flag set, and throws instead of recursing forever. During injection the instance is
    // already registered, so a request for it never gets here.
    if (binding.creating)
        throw std::runtime_error(Cat("constructor dependency cycle through ", binding.typeName));
    if (!binding.create)
        throw std::runtime_error(
            Cat(binding.typeName, " cannot be made: bind an implementation, its arguments or an instance"));
    struct Creating {
        Container& container;
        Binding& binding;
        Creating(Container& c, Binding& b) : container(c), binding(b) {
            binding.creating = true;
            container.creating_.push_back(&binding.typeName);
        }
        // Runs on exceptions as well, so a failed creation leaves neither the flag nor a stale
        // name on the stack.
        ~Creating() {
            binding.creating = false;
            container.creating_.pop_back();
        }
    } creating(*this, binding);
    binding.create(*this, binding);
    assert(binding.instance && "a binding's creator registers its instance");
}

void Container::ThrowMissing(const std::string& typeName) const {
    if (creating_.empty()) throw std::runtime_error(Cat("no binding for ", typeName));
    throw std::runtime_error(Cat("no binding for ", typeName, " (needed by ", *creating_.back(), ")"));
}

// The two pointers can differ in address: instance points to the bound type, while owner holds the
// concrete object with its matching deleter. Instances given ready do not pass through here.
void Container::Adopt(Binding& binding, void* instance, OwnedService owner) {
    binding.instance = instance;
    services_.push_back(std::move(owner));
}

void Container::CreateNonLazyServices() {
    // Index loop: a service made here may not bind more, but stay safe if it does.
    for (size_t i = 0; i < bindingOrder_.size(); ++i) {
        Binding& binding = *bindingOrder_[i];
        // Skips a service that an earlier one in the loop already caused to be made.
        if (binding.nonLazy && !binding.instance) CreateInstance(binding);
    }
}

void Container::InjectGameObject(GameObject& root) {
    for (Component* component : root.GetComponentsInChildren<Component>(true)) {
        try {
            component->Inject(*this);
        } catch (const std::runtime_error& e) {
            throw std::runtime_error(Cat(e.what(), " while injecting ", Demangle(typeid(*component).name()), " on '",
                                         component->gameObject().name(), "'"));
        }
    }
}

GameObject* Container::InstantiatePrefab(const Template& tpl, GameObject* parent) {
    assert((parent || scene_) && "a container without a scene instantiates only under a parent");
    // A parent's scene takes precedence over the container's own.
    Scene& scene = parent ? parent->scene() : *scene_;
    return scene.Instantiate(tpl, parent, [this, &scene](GameObject& root) {
        try {
            InjectGameObject(root);
        } catch (...) {
            // A half-injected tree must never run: switched off it does not awake, then it goes.
            root.SetActive(false);
            scene.Destroy(&root);
            throw;
        }
    });
}

}  // namespace platform
