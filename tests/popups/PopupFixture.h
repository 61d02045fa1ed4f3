/*
 * Builds a game scene whose popup registry can open two bare popups, and gives tests short calls
 * to show them, step time and read what was reported. The PopupScene constructor registers the
 * templates, hands their paths to the registry and steps three frames, so a test can request a
 * popup straight away. Show goes through the registry as the game does, and the TestPopup it
 * returns counts its own clicks and hook runs.
 */
#pragma once
#include <string>

#include "board/BoardSceneFixture.h"
#include "board/_UiInGamePlay.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scene.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "popups/_BasePopup.h"
#include "popups/_PopupInGame.h"

// A popup with nothing but the shared behaviour, its closes and one button open to the test.
class TestPopup : public _BasePopup {
public:
    using _BasePopup::CloseImmediatePopup;
    using _BasePopup::DoScaleDown;
    using _BasePopup::DoScaleDown2;

    void Awake() override {
        _BasePopup::Awake();
        // The lookup result is dereferenced unchecked, so a Button must already exist below this
        // object when Awake runs. The flag lets the search reach inactive children too.
        AddOnClickWhileOpen(*gameObject().GetComponentInChildren<platform::Button>(true), [this] {
            ++clicks;
            DoScaleDown();
        });
    }
    // Counts each run of the hook before handing on to the base, so the normal disabling work
    // still happens.
    void ActionWhenDisablePopup() override {
        ++hooksRun;
        _BasePopup::ActionWhenDisablePopup();
    }

    int clicks = 0;
    int hooksRun = 0;
};

// The game's scene with two test popup kinds in the registry: Settings slides its panel in, Shop
// scales up from nothing; the other kinds have no template.
struct PopupScene {
    static constexpr const char* kSlidePath = "Tests/Popups/Slide";
    static constexpr const char* kScalePath = "Tests/Popups/Scale";
    static constexpr platform::Color kDim{0, 0, 0, 0.6f};

    PopupScene() {
        auto& resources = platform::Resources::Default();
        resources.RegisterTemplate(kSlidePath, [](platform::Scene& scene, platform::GameObject* parent) {
            return Build(scene, parent, _TypePopup::Settings, true);
        });
        resources.RegisterTemplate(kScalePath, [](platform::Scene& scene, platform::GameObject* parent) {
            return Build(scene, parent, _TypePopup::Shop, false);
        });
        _PrefabsPopup paths;
        paths.prefabPopupSettings = kSlidePath;
        paths.prefabPopupShop = kScalePath;
        // No template is registered under this path, so a request for this kind or for Rate yields
        // nullptr.
        paths.prefabPopupCompleteLevel = "Tests/Popups/None";
        paths.prefabPoupRate = "Tests/Popups/None";
        // The registry's own object is passed as the parent, so tests find the popups among its
        // children and compare their sibling order there.
        registry().SetSceneData(paths, &registry().gameObject());
        board.harness.StepFrames(3);
    }

    static platform::GameObject* Build(platform::Scene& scene, platform::GameObject* parent, _TypePopup type,
                                       bool isMoveUp) {
        platform::GameObject* root = scene.CreateObject("TestPopup", parent);
        root->AddComponent<platform::RectTransform>();
        root->AddComponent<platform::Image>()->set_color(kDim);
        platform::GameObject* content = scene.CreateObject("Content", root);
        content->AddComponent<platform::RectTransform>();
        content->AddComponent<platform::Image>();
        content->AddComponent<platform::Button>();
        // Added last, because the popup needs the content's transform here and its button in
        // Awake.
        root->AddComponent<TestPopup>()->SetDesignerData(type, isMoveUp, &content->transform());
        return root;
    }

    _PopupInGame& registry() { return board.container().Resolve<_PopupInGame>(); }
    // Gives nullptr when the registry opens nothing, so callers check the result before using it.
    TestPopup* Show(_TypePopup type) {
        platform::GameObject* popup = registry().GetShowPopupInGame(type);
        return popup ? popup->GetComponent<TestPopup>() : nullptr;
    }
    bool uiInUse() { return board.playerState().isClickUiInGame(); }
    int Events(const std::string& name) const { return board.services.analytics.Count(name); }
    // The seconds reported by each "screen_view_time" of the screen, in order.
    std::vector<std::string> ViewTimes(const std::string& screen) const {
        std::vector<std::string> times;
        for (const auto& event : board.services.analytics.events) {
            if (event.name != "screen_view_time") continue;
            // Declared inside the loop so that an event lacking a parameter reads as empty instead
            // of keeping the previous event's value. The pair is compared only after all
            // parameters are read, so their order does not matter.
            std::string name, time;
            for (const auto& parameter : event.parameters) {
                if (parameter.name == "screen_name") name = std::get<std::string>(parameter.value);
                if (parameter.name == "screen_time") time = std::get<std::string>(parameter.value);
            }
            if (name == screen) times.push_back(time);
        }
        return times;
    }
    void Step(double seconds) { board.harness.StepSeconds(seconds); }
    void SetTimeScale(float scale) { board.engine.time().set_timeScale(scale); }

    // As a member it is built before the constructor body, which already resolves the registry
    // from its container.
    BoardScene board{3};
};
