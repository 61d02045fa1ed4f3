#pragma once
#include <string>

#include "platform/engine/GameObject.h"

// The first object of that name in the tree under root (root included), depth first; nullptr
// when there is none.
inline platform::GameObject* FindNamed(platform::GameObject& root, const std::string& name) {
    if (root.name() == name) return &root;
    for (const auto& child : root.children())
        if (platform::GameObject* found = FindNamed(*child, name)) return found;
    return nullptr;
}
