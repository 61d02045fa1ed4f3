#pragma once

namespace platform {
class GameObject;
class Scene;
}  // namespace platform
class _UiInGamePlay;

// The heads-up display's scene: the caption and coin counter along the top, settings and shop in
// the top corner, the four aid buttons in a row above the banner strip, and the layer the flying
// coins cross. It hands the component its objects and designer data and wires every button.
class _TemplateUiInGamePlay {
public:
    // Canvas units of the 1080 x 1920 reference, from the anchoring edge.
    static constexpr float kTopRowY = -100;
    static constexpr float kCaptionY = -235;
    static constexpr float kAidRowY = 232;  // just above the banner strip (7 % of the height)
    static constexpr float kAidSpacing = 240;

    static void Build(platform::Scene& scene, platform::GameObject& root, _UiInGamePlay& ui);
};
