/*
 * Checks that asking a container whether an instance exists does not create it, by following four
 * bindings before and after their services are made.
 */
#include <gtest/gtest.h>

#include "platform/di/Container.h"

namespace {
struct OnRequest {};
struct Eager {};
struct Given {};
struct Unbound {};
}  // namespace

TEST(DiHasInstanceTest, TellsWhetherTheInstanceExistsWithoutMakingIt) {
    platform::Container container;
    Given given;
    container.Bind<OnRequest>();
    container.Bind<Eager>().NonLazy();
    container.Bind<Given>().FromInstance(given);

    EXPECT_FALSE(container.HasInstance<OnRequest>());
    EXPECT_FALSE(container.HasInstance<Eager>());
    EXPECT_TRUE(container.HasInstance<Given>());
    EXPECT_FALSE(container.HasInstance<Unbound>());

    // Makes the NonLazy service alone; the plain binding still waits for the Resolve below.
    container.CreateNonLazyServices();
    EXPECT_TRUE(container.HasInstance<Eager>());
    EXPECT_FALSE(container.HasInstance<OnRequest>());
    container.Resolve<OnRequest>();
    EXPECT_TRUE(container.HasInstance<OnRequest>());
}
