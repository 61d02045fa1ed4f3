#pragma once
#include <functional>
#include <optional>
#include <string>

#include "platform/engine/ObjectRegistry.h"

namespace platform {

class Container;

// One type's entry in the container: how to make its single instance, and the instance once made
// or given.
struct Binding {
    std::string typeName;
    // Makes the instance and hands it to the container; empty when the type cannot be created
    // (an interface with no implementation given).
    std::function<void(Container&, Binding&)> create;
    void* instance = nullptr;  // points to the bound type, not to the implementation
    std::optional<ObjectId> sceneObject;  // a given scene object: must still be alive when resolved
    bool nonLazy = false;
    bool creating = false;
    bool argumentsGiven = false;
};

}  // namespace platform
