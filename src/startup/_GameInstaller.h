#pragma once
#include <functional>
#include <string_view>

#include "platform/engine/GameObject.h"
#include "platform/engine/Template.h"

class _Level;

// The process-wide object-creation functions through which every template is loaded and
// instantiated with its dependencies.
class _GameInstaller {
public:
    // A template by resource path; nullptr when nothing is stored there.
    static inline std::function<const platform::Template*(std::string_view)> actionLoadPrefabInResource;
    // Instantiates a template with every component of the new tree injected (no parent).
    static inline std::function<platform::GameObject*(const platform::Template&)> actionInstantiatePrefab;
    // The same, under a parent.
    static inline std::function<platform::GameObject*(const platform::Template&, platform::GameObject*)>
        actionInstantiatePrefabInParent;
    // Adds an injected level controller to an object.
    static inline std::function<_Level*(platform::GameObject&)> actionInjectWhenCreateLevel;
};
