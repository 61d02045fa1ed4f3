/*
 * Keeps one non-owning pointer to the container in use, which Publish and Withdraw set and both
 * creation calls read through Published; template lookup needs no container.
 */
#include "platform/di/ObjectCreation.h"

#include "platform/core/Log.h"
#include "platform/engine/Resources.h"

namespace platform {

namespace {
Container* published = nullptr;
}  // namespace

void ObjectCreation::Publish(Container& container) { published = &container; }

void ObjectCreation::Withdraw(const Container& container) {
    // If A is published and then B, a late withdrawal of A fails this comparison and leaves B in
    // use.
    if (published == &container) published = nullptr;
}

const Template* ObjectCreation::LoadPrefab(std::string_view path) { return Resources::Default().LoadTemplate(path); }

GameObject* ObjectCreation::Instantiate(const Template& prefab, GameObject* parent) {
    Container* container = Published("a template");
    return container ? container->InstantiatePrefab(prefab, parent) : nullptr;
}

Container* ObjectCreation::Published(std::string_view what) {
    if (!published) Log::Error(Cat("object creation: no scene is running; ", what, ": nothing is made"));
    return published;
}

}  // namespace platform
