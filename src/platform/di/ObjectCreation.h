#pragma once
#include <string_view>

#include "platform/di/Container.h"

namespace platform {

class GameObject;
class Template;

// The one path through which code below the composition root makes objects from templates: the
// composition root publishes its scene's container here, and every object made afterwards is
// injected by it. While no container is published (none yet, or the published one is gone) a
// call makes nothing, logs it and returns nullptr, so every caller checks for null.
class ObjectCreation {
public:
    // From now on objects are made through container; a container withdraws itself when it goes.
    static void Publish(Container& container);
    static void Withdraw(const Container& container);

    // The template registered under the resource path, or nullptr when none is.
    static const Template* LoadPrefab(std::string_view path);
    // A new tree from the template (a root object, or a child of parent), every component of it
    // injected before its creation step.
    static GameObject* Instantiate(const Template& prefab, GameObject* parent = nullptr);
    // A new component T on the object, injected before its creation step.
    template <class T>
    static T* AddComponent(GameObject& object) {
        Container* container = Published("a component");
        return container ? container->InstantiateComponent<T>(object) : nullptr;
    }

private:
    static Container* Published(std::string_view what);
};

}  // namespace platform
