/*
 * Checks the order of component callbacks, the delayed effect of Destroy, activation through a
 * parent, and reparenting in world space. Each Recorder appends its label and the callback's name
 * to one global list, and the tests compare that list after direct scene calls and after engine
 * steps. The fixture empties the list before each test and gives it a new engine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Handle.h"

using namespace platform;

namespace {
std::vector<std::string> g_calls;

class Recorder : public Component {
public:
    explicit Recorder(std::string label) : label_(std::move(label)) {}
    void Awake() override { g_calls.push_back(label_ + ".Awake"); }
    void OnEnable() override { g_calls.push_back(label_ + ".OnEnable"); }
    void Start() override { g_calls.push_back(label_ + ".Start"); }
    void Update() override { g_calls.push_back(label_ + ".Update"); }
    void OnDisable() override { g_calls.push_back(label_ + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(label_ + ".OnDestroy"); }

private:
    std::string label_;
};

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override { g_calls.clear(); }
    Engine engine;
    // Bound to the engine above, so engine must stay declared first: members are initialised in
    // declaration order.
    Scene& scene = engine.scene();
};
}  // namespace

TEST_F(SceneTest, LifecycleRunsInOrderAndDestroyIsDeferred) {
    GameObject* go = scene.CreateObject("a");
    go->AddComponent<Recorder>("a");
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    engine.Step(0.016f);
    engine.Step(0.016f);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.Update"}));

    Handle<GameObject> handle(go);
    g_calls.clear();
    scene.Destroy(go);
    // A second Destroy in the same frame must not repeat the callbacks: the list below holds one
    // OnDisable and one OnDestroy, after a last Update.
    scene.Destroy(go);
    EXPECT_TRUE(handle);  // still there until the end of the frame
    engine.Step(0.016f);
    EXPECT_FALSE(handle);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Update", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(SceneTest, InactiveObjectAwakesOnFirstActivation) {
    GameObject* parent = scene.CreateObject("p");
    parent->SetActive(false);
    GameObject* child = scene.CreateObject("c", parent);
    child->AddComponent<Recorder>("c");
    // Nothing is logged while the parent is inactive, although the child itself was never switched
    // off.
    EXPECT_TRUE(g_calls.empty());
    parent->SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    parent->SetActive(false);
    EXPECT_EQ(g_calls.back(), "c.OnDisable");
}

TEST_F(SceneTest, SetParentKeepsWorldPositionUnderScaledRotatedParent) {
    GameObject* parent = scene.CreateObject("p");
    parent->transform().set_localPosition({1, 2, 0});
    parent->transform().set_localScale({2, 0.5f, 1});
    parent->transform().set_localEulerAngles({0, 0, 90});
    GameObject* child = scene.CreateObject("c");
    child->transform().set_position({3, -1, 0});
    child->SetParent(parent);
    const Vec3 world = child->transform().position();
    EXPECT_NEAR(world.x, 3, 1e-4);
    EXPECT_NEAR(world.y, -1, 1e-4);
    // Moving the parent by (-1, -2) must carry the child along, so its x goes from 3 to 2.
    parent->transform().set_localPosition({0, 0, 0});
    EXPECT_NEAR(child->transform().position().x, 2, 1e-4);
}
