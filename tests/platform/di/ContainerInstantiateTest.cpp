/*
 * Checks how a container builds prefabs and components inside a live scene: injection comes first,
 * then Awake. Test components write to a shared event list, so the order of the two phases can be
 * compared exactly. Other tests cover what is left after a failed injection, and bindings whose
 * scene component has since been destroyed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/di/Container.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Handle.h"

using namespace platform;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {
// Shared by the components and the tests; the fixture clears it so one test's events cannot reach
// the next.
std::vector<std::string> g_events;

struct Clock {};
struct Missing {};

// Receives the clock by field injection and checks in Awake that it already has it.
class Reader : public Component {
public:
    void Inject(Container& c) override {
        g_events.push_back("inject " + gameObject().name());
        clock = &c.Resolve<Clock>();
    }
    // The suffix appears if Awake runs before Inject has set the clock, so a wrong order shows in
    // the text as well as in the sequence.
    void Awake() override { g_events.push_back("awake " + gameObject().name() + (clock ? "" : " without clock")); }
    Clock* clock = nullptr;
};

// Resolves a type that no test binds, so its injection throws; an Awake entry would show that the
// failure did not stop it.
class NeedsMissing : public Component {
public:
    void Inject(Container& c) override { c.Resolve<Missing>(); }
    void Awake() override { g_events.push_back("awake NeedsMissing"); }
};

// Receives its services through an injection method, as a level controller does.
class Controller : public Component {
public:
    void Inject(Container& c) override { c.InjectMethod(*this, &Controller::Constructor); }
    // An ordinary method despite its name: the container resolves the parameters and calls it on a
    // component that already exists.
    void Constructor(Clock& c, Lazy<Reader> r) {
        clock = &c;
        reader = std::move(r);
    }
    void Awake() override { g_events.push_back(clock ? "awake with clock" : "awake without clock"); }
    Clock* clock = nullptr;
    Lazy<Reader> reader;
};

class DiInstantiateTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_events.clear();
        container.Bind<Clock>();
    }
    Engine engine;
    Scene& scene = engine.scene();
    // Members are built in declaration order, so the engine and its scene exist before the
    // container takes the scene's address, and they outlive the container.
    Container container{&scene};
};

// root -> child -> (inactive) grandchild, each with a Reader.
Template ReaderTree() {
    return {"Test/ReaderTree", [](Scene& scene, GameObject* parent) {
                GameObject* root = scene.CreateObject("root", parent);
                root->AddComponent<Reader>();
                GameObject* child = scene.CreateObject("child", root);
                child->AddComponent<Reader>();
                GameObject* grandchild = scene.CreateObject("grandchild", child);
                // Deactivated before the component is added, so its Awake is held back until the
                // object is activated.
                grandchild->SetActive(false);
                grandchild->AddComponent<Reader>();
                return root;
            }};
}
}  // namespace

TEST_F(DiInstantiateTest, EveryComponentOfTheNewTreeIsInjectedBeforeAnyAwakes) {
    GameObject* parent = scene.CreateObject("parent");
    GameObject* root = container.InstantiatePrefab(ReaderTree(), parent);

    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->parent(), parent);
    // The whole tree is injected, parents before children, before the first Awake. The inactive
    // grandchild is injected too but is missing from the awake entries.
    EXPECT_THAT(g_events, ElementsAre("inject root", "inject child", "inject grandchild", "awake root", "awake child"));
    root->GetChild(0)->GetChild(0)->SetActive(true);
    EXPECT_EQ(g_events.back(), "awake grandchild");
}

TEST_F(DiInstantiateTest, AddedComponentIsInjectedThroughItsMethodBeforeItAwakes) {
    GameObject* level = scene.CreateObject("level");
    level->AddComponent<Reader>();
    // Drops whatever the plain AddComponent recorded, leaving the controller's events alone in the
    // list.
    g_events.clear();
    container.Bind<Reader>().FromInstance(*level->GetComponent<Reader>());

    Controller* controller = container.InstantiateComponent<Controller>(*level);

    EXPECT_EQ(level->GetComponents<Controller>().size(), 1u);
    EXPECT_EQ(controller->clock, &container.Resolve<Clock>());
    EXPECT_EQ(&controller->reader.get(), level->GetComponent<Reader>());
    // A single entry also shows that the Reader already on the object is not injected again when a
    // component is added beside it.
    EXPECT_THAT(g_events, ElementsAre("awake with clock"));
}

TEST_F(DiInstantiateTest, TreeThatFailsInjectionNeverAwakesAndGoesAtTheEndOfTheFrame) {
    const Template broken{"Test/Broken", [](Scene& s, GameObject* parent) {
                              GameObject* root = s.CreateObject("broken", parent);
                              root->AddComponent<NeedsMissing>();
                              return root;
                          }};
    try {
        container.InstantiatePrefab(broken);
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& e) {
        // The message must name the unbound type, the component that asked for it and the object
        // that holds it.
        EXPECT_THAT(e.what(), HasSubstr("Missing"));
        EXPECT_THAT(e.what(), HasSubstr("NeedsMissing"));
        EXPECT_THAT(e.what(), HasSubstr("'broken'"));
    }
    // The failed tree is still in the scene right after the throw, switched off so that it cannot
    // awake; the next Step removes it.
    ASSERT_EQ(scene.RootObjects().size(), 1u);
    // A handle turns false once its object is destroyed, so it can be tested after the Step, when
    // a raw pointer would dangle.
    Handle<GameObject> leftover(scene.RootObjects().front());
    EXPECT_FALSE(leftover->activeSelf());
    engine.Step(0.016f);
    EXPECT_TRUE(g_events.empty());
    EXPECT_FALSE(leftover);
}

TEST_F(DiInstantiateTest, BoundSceneComponentThatWasDestroyedIsNeverHandedOut) {
    GameObject* holder = scene.CreateObject("holder");
    Reader* reader = holder->AddComponent<Reader>();
    container.Bind<Reader>().FromInstance(*reader);
    Lazy<Reader> lazy = container.ResolveLazy<Reader>();
    // Using the lazy reference while the reader lives means the later throw cannot come from a
    // reference that never worked.
    EXPECT_EQ(&lazy.get(), reader);

    scene.Destroy(holder);
    // Destruction takes effect during the Step, so the binding's pointer is stale from here on.
    engine.Step(0.016f);

    EXPECT_THROW(
        {
            try {
                container.Resolve<Reader>();
            } catch (const std::runtime_error& e) {
                EXPECT_THAT(e.what(), HasSubstr("Reader"));
                EXPECT_THAT(e.what(), HasSubstr("destroyed"));
                // The inner catch checks the message, then rethrows so that EXPECT_THROW still
                // sees the exception.
                throw;
            }
        },
        std::runtime_error);
    // The lazy reference gave out the reader earlier, yet it must notice the destruction and not
    // return a remembered pointer.
    EXPECT_THROW(lazy.get(), std::runtime_error);
}
