/*
 * Queues taps at screen points and checks which components hear them after an engine step. The
 * step turns each tap into a world point through the main camera, picks the topmost collider there
 * and calls OnTap on the components of its object. Recorders append their labels to one global
 * list, so both the receivers and their order can be compared. A tap is only queued until Step
 * runs, and the list must be cleared between cases.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/engine/2d/BoxCollider2D.h"
#include "platform/engine/2d/Camera.h"
#include "platform/engine/2d/CircleCollider2D.h"
#include "platform/engine/2d/ColliderQuery.h"
#include "platform/engine/2d/SpriteRenderer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Screen.h"

using namespace platform;

namespace {
// Shared by the recorders of a test; it outlives the engine and its scene, so SetUp empties it.
std::vector<std::string> g_taps;

class TapRecorder : public Component {
public:
    explicit TapRecorder(std::string label) : label_(std::move(label)) {}
    void OnTap() override { g_taps.push_back(label_); }

private:
    std::string label_;
};

// Stands between recorders to show that an exception from one handler is logged and does not keep
// the tap from the components after it.
class ThrowingTap : public Component {
public:
    void OnTap() override { throw std::runtime_error("tap handler fault"); }
};

// 1000 x 1000 pixels over a view 10 units high centred on the origin: 100 pixels per unit.
class WorldTapDispatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_taps.clear();
        Screen::SetSize(1000, 1000);
        MakeCamera();
    }
    void TearDown() override { Screen::SetSize(540, 960); }

    void MakeCamera() {
        GameObject* go = scene().CreateObject("camera");
        go->set_tag(Camera::kMainCameraTag);
        go->transform().set_position({0, 0, -10});
        // Clearing the scene removes the old camera, so this pointer must be refreshed before
        // TapWorld uses it again.
        camera = go->AddComponent<Camera>();
    }
    // A unit box at the world point, recording its taps under the object's name.
    GameObject* MakeTappable(const std::string& name, Vec3 position = {}, std::optional<int> sortingOrder = {},
                             GameObject* parent = nullptr) {
        GameObject* go = scene().CreateObject(name, parent);
        go->transform().set_position(position);
        // An empty sorting order means no SpriteRenderer at all, which is a different case from a
        // renderer with order 0.
        if (sortingOrder) go->AddComponent<SpriteRenderer>()->set_sortingOrder(*sortingOrder);
        go->AddComponent<BoxCollider2D>();
        go->AddComponent<TapRecorder>(name);
        return go;
    }
    void TapWorld(Vec2 world) {
        // Going through the camera lets tests speak in world units: (0, 0.1) becomes pixel (500,
        // 490), since screen y runs downward.
        const Vec3 screen = camera->WorldToScreenPoint(world);
        engine.input().QueueTap(screen.xy());
    }
    Scene& scene() { return engine.scene(); }

    Engine engine;
    Camera* camera = nullptr;
};

// Two overlapping boxes and the name of the one that should win. The rule text labels a failing
// case.
struct StackCase {
    const char* rule;
    float zFirst;
    std::optional<int> orderFirst;
    float zSecond;
    std::optional<int> orderSecond;
    const char* expected;
};
}  // namespace

TEST_F(WorldTapDispatchTest, TopmostColliderTakesTheTap) {
    const StackCase cases[] = {
        {"nearer the camera wins over sorting and hierarchy", -1, 0, 0, 9, "first"},
        {"higher sorting order wins at equal z", 0, 5, 0, 2, "first"},
        {"later in hierarchy wins at equal z and order", 0, 3, 0, 3, "second"},
        {"no renderer counts as order 0", 0, {}, 0, -1, "first"},
        {"no renderers: later in hierarchy", 0, {}, 0, {}, "second"},
    };
    for (const StackCase& c : cases) {
        SCOPED_TRACE(c.rule);
        scene().Clear();
        g_taps.clear();
        MakeCamera();
        // The boxes cover x from -0.3 to 0.7 and from -0.7 to 0.3, so the tap at x 0 lies inside
        // both and only the ranking decides. "first" is created earlier, so it can win only by
        // depth or sorting order.
        MakeTappable("first", {0.2f, 0, c.zFirst}, c.orderFirst);
        MakeTappable("second", {-0.2f, 0, c.zSecond}, c.orderSecond);
        TapWorld({0, 0.1f});
        engine.Step(0.016f);
        // A list of exactly one name also proves that the losing box heard nothing.
        EXPECT_EQ(g_taps, std::vector<std::string>{c.expected});
    }
}

TEST_F(WorldTapDispatchTest, EveryEnabledComponentOfTheTappedObjectHearsItInOrder) {
    // Lies under the tap but farther from the camera, so its absence from the list shows that the
    // tap does not pass through the tube.
    MakeTappable("below", {0, 0, 1});
    GameObject* tube = scene().CreateObject("tube");
    tube->AddComponent<TapRecorder>("a");
    tube->AddComponent<ThrowingTap>();
    tube->AddComponent<BoxCollider2D>();
    tube->AddComponent<CircleCollider2D>();  // a second collider does not tap the object twice
    tube->AddComponent<TapRecorder>("b");
    tube->AddComponent<TapRecorder>("off")->set_enabled(false);
    tube->AddComponent<TapRecorder>("c");
    Log::StartRecording();
    // This point is inside both the box and the circle, so a dispatch per collider would record
    // each label twice.
    TapWorld({0.1f, -0.1f});
    engine.Step(0.016f);
    EXPECT_TRUE(Log::RecordedContains("tap handler fault"));
    Log::StopRecording();
    EXPECT_EQ(g_taps, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(WorldTapDispatchTest, SwitchedOffOrDyingCollidersLetTheTapThrough) {
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas capture nothing and receive the scene and the
        // object as arguments.
        void (*switchOff)(Scene&, GameObject& top);
    };
    const Case cases[] = {
        {"collider disabled", [](Scene&, GameObject& top) { top.GetComponent<Collider2D>()->set_enabled(false); }},
        {"object inactive", [](Scene&, GameObject& top) { top.SetActive(false); }},
        {"parent inactive", [](Scene&, GameObject& top) { top.parent()->SetActive(false); }},
        {"object being destroyed", [](Scene& s, GameObject& top) { s.Destroy(&top); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scene().Clear();
        g_taps.clear();
        MakeCamera();
        MakeTappable("below", {0, 0, 1});
        // Gives the top box a parent, so that one case can switch it off from above while its own
        // active flag stays set.
        GameObject* holder = scene().CreateObject("holder");
        GameObject* top = MakeTappable("top", {0, 0, 0}, {}, holder);
        // The switch comes before the tap is even queued, and no step runs in between, so an
        // object marked for destruction has to be skipped in the very next frame.
        c.switchOff(scene(), *top);
        TapWorld({0, 0});
        engine.Step(0.016f);
        EXPECT_EQ(g_taps, std::vector<std::string>{"below"});
    }
}

TEST_F(WorldTapDispatchTest, TapOnNothingOrWithoutMainCameraReachesNobody) {
    MakeTappable("box", {0, 0, 0});
    TapWorld({3, 3});
    engine.Step(0.016f);
    EXPECT_TRUE(g_taps.empty());

    camera->gameObject().set_tag("Untagged");
    // Queued as raw pixels, the middle of the 1000 x 1000 screen. The camera still exists and
    // would map this to the box, but it no longer carries the main tag.
    engine.input().QueueTap({500, 500});  // right on the box
    engine.Step(0.016f);
    EXPECT_TRUE(g_taps.empty());
}

TEST_F(WorldTapDispatchTest, WithMultiTouchOffOnlyTheFirstTapOfAFrameIsDelivered) {
    MakeTappable("left", {-2, 0, 0});
    MakeTappable("right", {2, 0, 0});

    TapWorld({-2, 0});
    TapWorld({2, 0});
    engine.Step(0.016f);
    EXPECT_EQ(g_taps, (std::vector<std::string>{"left", "right"}));

    g_taps.clear();
    engine.input().set_multiTouchEnabled(false);
    // The right box is tapped first this time, although it was created second, so the result shows
    // that queue order decides and not hierarchy order.
    TapWorld({2, 0});
    TapWorld({-2, 0});
    engine.Step(0.016f);
    engine.Step(0.016f);  // the dropped tap does not come a frame later
    EXPECT_EQ(g_taps, std::vector<std::string>{"right"});
}

TEST_F(WorldTapDispatchTest, QueryFindsTheColliderUnderARotatedScaledParent) {
    GameObject* parent = scene().CreateObject("parent");
    parent->transform().set_localEulerAngles({0, 0, 45});
    parent->transform().set_localScale({3, 1, 1});
    GameObject* bar = MakeTappable("bar", {}, {}, parent);
    // The bar runs 1.5 units along the 45 degree diagonal and 0.5 across it.
    EXPECT_EQ(FindTopmostCollider(scene(), {1, 1}), bar->GetComponent<Collider2D>());
    // The same distance, but straight across the bar, where it reaches only 0.5.
    EXPECT_EQ(FindTopmostCollider(scene(), {1, -1}), nullptr);
    TapWorld({-0.9f, -0.9f});
    engine.Step(0.016f);
    EXPECT_EQ(g_taps, std::vector<std::string>{"bar"});
}
