#pragma once

namespace platform {
class GameObject;
class Resources;
class Scene;
}  // namespace platform

// The update message: a dimmed screen that takes every tap, a panel with the title and the
// text, an update button and a close button, registered under its resource path.
class _TemplateUpdateMessage {
public:
    static constexpr const char* kPath = "Prefabs/UpdateMessage";

    static platform::GameObject* Build(platform::Scene& scene, platform::GameObject* parent);
    static void Register(platform::Resources& resources);
};
