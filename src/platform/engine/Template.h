#pragma once
#include <functional>
#include <string>

namespace platform {

class GameObject;
class Scene;

// A template ("prefab"): a builder that makes a new object tree under parent and returns its root.
struct Template {
    std::string path;
    std::function<GameObject*(Scene&, GameObject* parent)> build;
};

}  // namespace platform
