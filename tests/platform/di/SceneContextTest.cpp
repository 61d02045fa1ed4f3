/*
 * Checks the order in which a SceneContext starts and ends a scene. Run takes a callback that
 * builds objects and registers installers; after it returns, the installers bind services, NonLazy
 * services are made, components are injected, and then they awake. Start follows at the next
 * engine step. Destroying the context goes the other way, with scene objects before the services
 * they use.
 */
#include "platform/di/SceneContext.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/di/AssetInstaller.h"
#include "platform/di/SceneInstaller.h"
#include "platform/engine/Engine.h"

using namespace platform;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {
std::vector<std::string> g_events;

struct EagerService {
    EagerService() { g_events.push_back("make eager"); }
    ~EagerService() { g_events.push_back("~eager"); }
};
// Bound but not requested, so a "make lazy" entry would show that services are being made too
// early.
struct LazyService {
    LazyService() { g_events.push_back("make lazy"); }
};
struct Record {
    std::string label;
};
struct Unbound {};

// Bound by the context as a scene component; others receive it.
class Board : public Component {
public:
    void Inject(Container& c) override {
        g_events.push_back("inject board");
        eager = &c.Resolve<EagerService>();
    }
    void Awake() override { g_events.push_back("awake board"); }
    void Start() override { g_events.push_back("start board"); }
    EagerService* eager = nullptr;
};

class Hud : public Component {
public:
    void Inject(Container& c) override {
        g_events.push_back("inject hud");
        // Works because the context bound the board as a scene component before injection; the
        // pointer also decides which text Awake records.
        board = &c.Resolve<Board>();
    }
    void Awake() override { g_events.push_back(board ? "awake hud" : "awake hud without board"); }
    void Start() override { g_events.push_back("start hud"); }
    Board* board = nullptr;
};

class ServiceInstaller : public SceneInstaller {
public:
    void InstallBindings() override {
        // Records whether the board was already bound, since installers may rely on scene
        // components being there.
        g_events.push_back(container().HasBinding<Board>() ? "install services, board bound" : "install services");
        container().Bind<EagerService>().NonLazy();
        container().Bind<LazyService>();
    }
};

// Holds its record as a member and binds that instance, so the installer has to outlive the use of
// the binding.
class RecordInstaller : public AssetInstaller {
public:
    explicit RecordInstaller(std::string label) : record_{std::move(label)} {}
    void InstallBindings() override {
        g_events.push_back("install " + record_.label);
        // Binds the record unless the type already has a binding; without that check, a second
        // installer would hit the container's error for a type bound twice.
        BindInstanceIfUnbound(record_);
    }

private:
    Record record_;
};

class NeedsUnbound : public Component {
public:
    void Inject(Container& c) override { c.Resolve<Unbound>(); }
    void Awake() override { g_events.push_back("awake needs-unbound"); }
};

// Uses its service while it is destroyed.
class UsesServiceOnDestroy : public Component {
public:
    void Inject(Container& c) override { eager = &c.Resolve<EagerService>(); }
    void OnDestroy() override { g_events.push_back(eager ? "destroy component" : "destroy without service"); }
    EagerService* eager = nullptr;
};

class DiSceneContextTest : public ::testing::Test {
protected:
    void SetUp() override { g_events.clear(); }
    Engine engine;
    // Declared after the engine so that it is destroyed first, while the scene still exists. The
    // pointer lets a test end the context early.
    std::unique_ptr<SceneContext> context = std::make_unique<SceneContext>(engine.scene());
};
}  // namespace

TEST_F(DiSceneContextTest, StartsTheSceneInWiringOrder) {
    RecordInstaller first("first"), second("second");
    context->Run([&](SceneContext& c) {
        Scene& scene = c.scene();
        GameObject* installers = scene.CreateObject("installers");
        // Adding an installer here does not run it yet. That is why it sees the board bound,
        // although the binding comes a few lines later.
        c.AddInstaller(*installers->AddComponent<ServiceInstaller>());
        c.AddInstaller(first);
        c.AddInstaller(second);
        c.BindSceneComponent(*scene.CreateObject("board")->AddComponent<Board>());
        scene.CreateObject("hud")->AddComponent<Hud>();
        g_events.push_back("built");
    });
    // "built" comes first because the callback finishes before any installer runs. Both components
    // are injected before either awakes, and no Start appears until the engine steps.
    EXPECT_THAT(g_events, ElementsAre("built", "install services, board bound", "install first", "install second",
                                      "make eager", "inject board", "inject hud", "awake board", "awake hud"));

    g_events.clear();
    engine.Step(0.016f);
    EXPECT_THAT(g_events, ElementsAre("start board", "start hud"));
    // Both installers ran, but the first one's record kept the binding.
    EXPECT_EQ(context->container().Resolve<Record>().label, "first");  // a second asset installer binds nothing
}

TEST_F(DiSceneContextTest, SceneObjectsGoBeforeTheServicesTheyUse) {
    ServiceInstaller installer;
    context->AddInstaller(installer);
    context->Run([](SceneContext& c) { c.scene().CreateObject("user")->AddComponent<UsesServiceOnDestroy>(); });
    // Clears the startup events so that the list shows teardown alone.
    g_events.clear();

    context.reset();
    // The component still has its service in OnDestroy, because the container drops the service
    // after the scene objects are gone.
    EXPECT_THAT(g_events, ElementsAre("destroy component", "~eager"));
}

TEST_F(DiSceneContextTest, MissingBindingStopsTheStartBeforeAnythingAwakes) {
    try {
        context->Run([](SceneContext& c) { c.scene().CreateObject("broken")->AddComponent<NeedsUnbound>(); });
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_THAT(e.what(), HasSubstr("Unbound"));
    }
    // A step gives a component left in the scene its chance to awake; the list must stay empty
    // even then.
    engine.Step(0.016f);
    EXPECT_TRUE(g_events.empty());
}
