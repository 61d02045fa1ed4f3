#pragma once
#include <functional>

#include "platform/engine/GameObject.h"
#include "platform/engine/Template.h"

// The composition root (stand-in: the object-creation function that instantiates a template
// under a parent with every component of the new tree injected).
class _GameInstaller {
public:
    static inline std::function<platform::GameObject*(const platform::Template&, platform::GameObject*)>
        actionInstantiatePrefabInParent;
};
