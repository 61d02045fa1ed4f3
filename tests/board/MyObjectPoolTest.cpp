/*
 * Exercises the object pool through lists that the caller owns: a spawn reuses the first free
 * entry of the list it is given, or appends a new object when none is free. Plain objects are free
 * when they are not active in the hierarchy, while effects are free once they stop playing. The
 * fixture supplies a live scene, a container and two templates, and the tests make entries free by
 * hiding, stopping or destroying them between spawns.
 */
#include <gtest/gtest.h>

#include "board/_MyObjectPool.h"
#include "platform/di/Container.h"
#include "platform/di/ObjectCreation.h"
#include "platform/engine/2d/ParticleSystem.h"
#include "platform/engine/Engine.h"

namespace {
// Counts the injections its object received.
class InjectProbe : public platform::Component {
public:
    void Inject(platform::Container&) override { ++injected; }
    int injected = 0;
};

class BoardObjectPool : public ::testing::Test {
protected:
    BoardObjectPool() {
        platform::ObjectCreation::Publish(container);
        // Off the origin on purpose: an object at (1, 2, 0) that kept its local offset when moved
        // here would end up at (6, 2, 0), so the position checks can tell the two apart.
        parent->transform().set_position({5, 0, 0});
    }

    // n objects in use under a holder at the origin.
    void Fill(int n) {
        // Each spawned object stays active, so no call finds a free entry and the list grows by
        // one every time. This holds only while holder itself is active.
        for (int i = 0; i < n; ++i) pool->SpawnerPool(thing, list, holder);
    }

    // Members are initialised in the order they are declared: the scene comes from the engine, and
    // the container, pool and holders need the scene. Keep this order.
    platform::Engine engine;
    platform::Scene& scene = engine.scene();
    platform::Container container{&scene};
    _MyObjectPool* pool = scene.CreateObject("Pool")->AddComponent<_MyObjectPool>();
    platform::GameObject* holder = scene.CreateObject("Holder");
    platform::GameObject* parent = scene.CreateObject("Parent");
    platform::Template thing{"Test/Thing", [](platform::Scene& s, platform::GameObject* p) {
        platform::GameObject* made = s.CreateObject("Thing", p);
        made->AddComponent<InjectProbe>();
        return made;
    }};
    platform::Template effect{"Test/Effect", [](platform::Scene& s, platform::GameObject* p) {
        platform::GameObject* made = s.CreateObject("Effect", p);
        made->AddComponent<platform::ParticleSystem>()->set_duration(0.1f);
        return made;
    }};
    _MyObjectPool::ListObject list;
};
}  // namespace

TEST_F(BoardObjectPool, AnEmptyListGetsOneNewInjectedObjectUnderTheParent) {
    platform::GameObject* made = pool->SpawnerPoolAutoInject(thing, list, parent);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].get(), made);
    EXPECT_TRUE(made->activeInHierarchy());
    EXPECT_EQ(made->parent(), parent);
    EXPECT_EQ(made->GetComponent<InjectProbe>()->injected, 1);

    // The first object is still active, so this call has to create a second one, which list.back()
    // then refers to.
    pool->SpawnerPool(thing, list, parent);
    EXPECT_EQ(list.back()->GetComponent<InjectProbe>()->injected, 0) << "the plain spawner does not inject";
}

TEST_F(BoardObjectPool, TheFirstHiddenObjectIsShownAndMovedUnderTheParentKeepingItsPlace) {
    Fill(3);
    list[1]->transform().set_position({1, 2, 0});
    // Two entries are hidden so that the choice shows: the lower index wins, and the next spawn,
    // through the other spawner, gets list[2] without growing the list.
    list[1]->SetActive(false);
    list[2]->SetActive(false);
    platform::GameObject* got = pool->SpawnerPool(thing, list, parent);
    EXPECT_EQ(got, list[1].get());
    EXPECT_TRUE(got->activeInHierarchy());
    EXPECT_EQ(got->parent(), parent);
    EXPECT_EQ(got->transform().position(), platform::Vec3(1, 2, 0));
    EXPECT_FALSE(list[2]->activeSelf());
    EXPECT_EQ(pool->SpawnerPoolAutoInject(thing, list, parent), list[2].get());
    EXPECT_EQ(list.size(), 3u);
}

TEST_F(BoardObjectPool, AnObjectHiddenByItsParentIsFreeAndADestroyedOneNever) {
    Fill(2);
    // No engine step follows, so the destroyed entry must be passed over at once, while it still
    // holds its slot in the list.
    scene.Destroy(list[0].get());
    // The child's own active flag stays on; only the hierarchy hides it. Moving it under the
    // active parent is what makes it visible again.
    holder->SetActive(false);
    platform::GameObject* got = pool->SpawnerPoolAutoInject(thing, list, parent);
    EXPECT_EQ(got, list[1].get());
    EXPECT_TRUE(got->activeInHierarchy());
}

TEST_F(BoardObjectPool, ListsLongerThan255AreScannedToTheEnd) {
    Fill(300);
    platform::GameObject* made = pool->SpawnerPoolAutoInject(thing, list, parent);
    ASSERT_EQ(list.size(), 301u);
    EXPECT_EQ(list[300].get(), made);
    // An index kept in 8 bits would wrap before reaching this entry, as 280 becomes 24.
    list[280]->SetActive(false);
    EXPECT_EQ(pool->SpawnerPoolAutoInject(thing, list, parent), list[280].get());
    EXPECT_EQ(list.size(), 301u);
}

TEST_F(BoardObjectPool, ANewEffectTakesItsScaleAtOnceAndAStoppedOneIsReplayedWhereAsked) {
    _MyObjectPool::ListParticle effects;
    platform::ParticleSystem* first = pool->SpawnerPoolParticle(effect, effects, {1, 2}, parent, 1.3f);
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_TRUE(first->isPlaying());
    EXPECT_EQ(first->transform().position(), platform::Vec3(1, 2, 0));
    EXPECT_EQ(first->transform().localScale(), platform::Vec3(1.3f, 1.3f, 1.3f));

    platform::ParticleSystem* second = pool->SpawnerPoolParticle(effect, effects, {3, 4}, parent, 1.3f);
    EXPECT_NE(second, first) << "a playing effect is in use";
    // Stopping is enough to free the effect; it is neither hidden nor destroyed.
    first->Stop();
    platform::ParticleSystem* again = pool->SpawnerPoolParticle(effect, effects, {-1, 0.5f}, parent, 2.0f);
    EXPECT_EQ(again, first);
    EXPECT_TRUE(again->isPlaying());
    EXPECT_EQ(again->transform().position(), platform::Vec3(-1, 0.5f, 0));
    // The 2.0 passed for the replay is not applied: the scale is set only on creation, whereas the
    // position is set on every spawn.
    EXPECT_EQ(again->transform().localScale(), platform::Vec3(1.3f, 1.3f, 1.3f));
    EXPECT_EQ(effects.size(), 2u);
}

TEST_F(BoardObjectPool, TheSharedInstanceIsFoundAgainOnceTheHeldOneIsGone) {
    EXPECT_EQ(_MyObjectPool::Instance(), pool);
    scene.Destroy(&pool->gameObject());
    // Lets the engine carry out the destruction before a new pool appears. The fixture's pool
    // pointer must not be used from here on.
    engine.Step(0.016f);
    auto* replacement = scene.CreateObject("Pool 2")->AddComponent<_MyObjectPool>();
    EXPECT_EQ(_MyObjectPool::Instance(), replacement);
}
