#pragma once

namespace platform {
class GameObject;
class Resources;
class Scene;
}  // namespace platform

// The templates of the settings, no-connection, rating, thanks and notification-gift popups,
// registered under the registry's paths for their kinds.
class _TemplateSettingsPopups {
public:
    static platform::GameObject* BuildSettings(platform::Scene& scene, platform::GameObject* parent);
    static platform::GameObject* BuildInternet(platform::Scene& scene, platform::GameObject* parent);
    static platform::GameObject* BuildRate(platform::Scene& scene, platform::GameObject* parent);
    static platform::GameObject* BuildThanksRate(platform::Scene& scene, platform::GameObject* parent);
    static platform::GameObject* BuildOpenGiftNoti(platform::Scene& scene, platform::GameObject* parent);

    static void Register(platform::Resources& resources);
};
