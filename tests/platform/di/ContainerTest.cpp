/*
 * Checks the container on its own, without a scene: one instance per binding, creation on demand,
 * argument matching, lazy references, method injection, destruction order and error messages. The
 * small service types cover the ways of receiving dependencies: a Deps list for constructors, an
 * Inject method that fills fields, and a method passed to InjectMethod. Tracked services append
 * their name when made and "~" plus the name when destroyed, so tests can read lifetimes from one
 * event list.
 */
#include "platform/di/Container.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace platform;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {
std::vector<std::string> g_events;

// Records when it is made and destroyed.
class Tracked {
public:
    explicit Tracked(std::string name) : name_(std::move(name)) { g_events.push_back(name_); }
    ~Tracked() { g_events.push_back("~" + name_); }

private:
    std::string name_;
};

struct Clock : Tracked {
    Clock() : Tracked("Clock") {}
};
struct Eager : Tracked {
    Eager() : Tracked("Eager") {}
};
struct OnDemand : Tracked {
    OnDemand() : Tracked("OnDemand") {}
};
struct Config {
    int level = 0;
};

// Takes the first base position in Square, so that the IShape part sits behind it; the label shows
// whether the cast back finds the right object.
struct Named {
    virtual ~Named() = default;
    std::string label = "square";
};
struct IShape {
    virtual ~IShape() = default;
    virtual int Sides() const = 0;
};
// IShape is the second base, so binding it must adjust the pointer.
struct Square : Named, IShape {
    int Sides() const override { return 4; }
};

// Mixes values, references, a pointer and a lazy reference, with int twice, to exercise argument
// matching. The Deps list repeats the constructor's parameter types in the same order, since C++
// cannot list a constructor's parameters by itself.
struct Report {
    using Dependencies = Deps<const Config&, Clock&, int, Lazy<OnDemand>, int, const std::string&, Config*>;
    Report(const Config& config, Clock& clock, int first, Lazy<OnDemand> later, int second,
           const std::string& title, Config* shared)
        : config(config), clock(clock), first(first), later(std::move(later)), second(second), title(title),
          shared(shared) {}
    const Config& config;
    Clock& clock;
    int first;
    Lazy<OnDemand> later;
    int second;
    std::string title;
    Config* shared;
};

// Has no Deps list, so its constructor can be fed only by a complete set of given arguments.
struct Plain {
    Plain(int number, std::string text) : number(number), text(std::move(text)) {}
    int number;
    std::string text;
};

struct SharedConfigUser {
    using Dependencies = Deps<Config&>;
    explicit SharedConfigUser(Config& config) : config(config) {}
    Config& config;
};

// Left and Right need each other. Both can be default-constructed and get their pointer afterwards
// in Inject, so neither has to be complete before the other is built.
struct Right;
struct Left {
    void Inject(Container& c) { right = &c.Resolve<Right>(); }
    Right* right = nullptr;
};
struct Right {
    void Inject(Container& c) { left = &c.Resolve<Left>(); }
    Left* left = nullptr;
};

struct HoldsLazy {
    void Inject(Container& c) { later = c.ResolveLazy<OnDemand>(); }
    Lazy<OnDemand> later;
};

struct First : Tracked {
    First() : Tracked("First") {}
};
// Taking First in the constructor forces First to be made earlier, which fixes the creation order
// for the destruction test.
struct Second : Tracked {
    using Dependencies = Deps<First&>;
    explicit Second(First&) : Tracked("Second") {}
};

struct NeedsClock {
    using Dependencies = Deps<Clock&>;
    explicit NeedsClock(Clock&) {}
};
// Unlike Left and Right, these two need each other in their constructors, so neither can be built
// first.
struct LoopB;
struct LoopA {
    using Dependencies = Deps<LoopB&>;
    explicit LoopA(LoopB&) {}
};
struct LoopB {
    using Dependencies = Deps<LoopA&>;
    explicit LoopB(LoopA&) {}
};

struct Level {
    void Constructor(Clock& c, OnDemand* d, Lazy<Eager> e) {
        clock = &c;
        onDemand = d;
        eager = std::move(e);
    }
    Clock* clock = nullptr;
    OnDemand* onDemand = nullptr;
    Lazy<Eager> eager;
};

class DiContainerTest : public ::testing::Test {
protected:
    // The event list is global, so it is emptied before each test.
    void SetUp() override { g_events.clear(); }
    Container container;
};
}  // namespace

TEST_F(DiContainerTest, EveryResolveGivesTheOneInstanceOfATypeOrInterface) {
    container.Bind<Clock>();
    container.Bind<IShape>().To<Square>();

    EXPECT_EQ(&container.Resolve<Clock>(), &container.Resolve<Clock>());
    IShape& shape = container.Resolve<IShape>();
    EXPECT_EQ(&shape, &container.Resolve<IShape>());
    EXPECT_EQ(shape.Sides(), 4);
    ASSERT_NE(dynamic_cast<Square*>(&shape), nullptr);
    EXPECT_EQ(dynamic_cast<Square*>(&shape)->label, "square");
    EXPECT_FALSE(container.HasBinding<Square>());  // bound as the interface only
    // One entry for three resolves of Clock; Square is not tracked and so adds none.
    EXPECT_THAT(g_events, ElementsAre("Clock"));
}

TEST_F(DiContainerTest, NonLazyServicesAreMadeAfterInstallationAndTheRestOnFirstRequest) {
    container.Bind<Eager>().NonLazy();
    container.Bind<OnDemand>();
    EXPECT_TRUE(g_events.empty());

    container.CreateNonLazyServices();
    // The second call must find the service already made, so "Eager" is recorded once.
    container.CreateNonLazyServices();
    EXPECT_THAT(g_events, ElementsAre("Eager"));

    container.Resolve<OnDemand>();
    container.Resolve<Eager>();
    EXPECT_THAT(g_events, ElementsAre("Eager", "OnDemand"));
}

TEST_F(DiContainerTest, GivenArgumentsFillParametersOfTheirTypeAndTheRestIsResolved) {
    Config shared{9};
    container.Bind<Clock>();
    container.Bind<OnDemand>();
    // Matching goes by type and not by position: 1 and 2 fill the two ints, Config{3} the const
    // reference, the string the title, and &shared the pointer. Clock and the lazy OnDemand have
    // no given argument and come from the container.
    container.Bind<Report>().WithArguments(1, Config{3}, std::string("title"), 2, &shared);

    Report& report = container.Resolve<Report>();
    // The level is 3 and not 9, so the reference received the given value and not the object
    // behind the pointer.
    EXPECT_EQ(report.config.level, 3);
    EXPECT_EQ(&report.clock, &container.Resolve<Clock>());
    EXPECT_EQ(report.first, 1);  // same-typed arguments keep their order
    EXPECT_EQ(report.second, 2);
    EXPECT_EQ(report.title, "title");
    EXPECT_EQ(report.shared, &shared);
    EXPECT_THAT(g_events, ElementsAre("Clock"));  // the lazy parameter made nothing yet
    report.later.get();
    EXPECT_THAT(g_events, ElementsAre("Clock", "OnDemand"));
}

TEST_F(DiContainerTest, ArgumentsWithoutADependencyListAreTheWholeCallAndRefSharesTheObject) {
    Config shared{5};
    container.Bind<Plain>().WithArguments(7, std::string("seven"));
    // std::ref passes the object itself, so the service refers to this local and not to a copy;
    // the address check below depends on it.
    container.Bind<SharedConfigUser>().WithArguments(std::ref(shared));

    EXPECT_EQ(container.Resolve<Plain>().number, 7);
    EXPECT_EQ(container.Resolve<Plain>().text, "seven");
    EXPECT_EQ(&container.Resolve<SharedConfigUser>().config, &shared);
}

TEST_F(DiContainerTest, FieldInjectedServicesMayReceiveEachOther) {
    container.Bind<Left>();
    container.Bind<Right>();

    // Resolving Left injects Right, whose own Inject resolves Left again. That inner request must
    // get the Left being set up, not a second one or a cycle error.
    Left& left = container.Resolve<Left>();
    ASSERT_NE(left.right, nullptr);
    EXPECT_EQ(left.right->left, &left);
    EXPECT_EQ(left.right, &container.Resolve<Right>());
}

TEST_F(DiContainerTest, LazyReferenceMakesItsServiceOnFirstUseOnly) {
    container.Bind<HoldsLazy>();
    container.Bind<OnDemand>();

    HoldsLazy& holder = container.Resolve<HoldsLazy>();
    EXPECT_TRUE(g_events.empty());
    OnDemand* first = &holder.later.get();
    EXPECT_EQ(&*holder.later, first);
    // The lazy reference and a direct Resolve lead to the same instance, so the event list holds
    // one creation.
    EXPECT_EQ(first, &container.Resolve<OnDemand>());
    EXPECT_THAT(g_events, ElementsAre("OnDemand"));
}

TEST_F(DiContainerTest, MethodInjectionResolvesParametersInOrder) {
    container.Bind<Clock>();
    container.Bind<OnDemand>();
    container.Bind<Eager>();
    Level level;

    container.InjectMethod(level, &Level::Constructor);
    EXPECT_EQ(level.clock, &container.Resolve<Clock>());
    EXPECT_EQ(level.onDemand, &container.Resolve<OnDemand>());
    // Parameters are made from left to right: Clock, then OnDemand. Eager is taken as Lazy and not
    // used, so it is not made.
    EXPECT_THAT(g_events, ElementsAre("Clock", "OnDemand"));
}

TEST_F(DiContainerTest, OwnedServicesGoInReverseCreationOrderAndGivenInstancesStay) {
    Clock given;
    // Making the local Clock recorded an event; clearing it leaves the list to the scoped
    // container.
    g_events.clear();
    {
        Container scoped;
        scoped.Bind<Clock>().FromInstance(given);
        scoped.Bind<First>();
        scoped.Bind<Second>();
        EXPECT_EQ(&scoped.Resolve<Clock>(), &given);
        // Asking for Second alone makes First before it, so destruction runs the other way: Second
        // goes while the First it was given still exists.
        scoped.Resolve<Second>();
    }
    // No "~Clock" appears: an instance bound with FromInstance still belongs to the caller when
    // the container goes.
    EXPECT_THAT(g_events, ElementsAre("First", "Second", "~Second", "~First"));
}

// Runs a table of misuses, with the text fragments that must appear in the exception message.
TEST_F(DiContainerTest, FailuresThrowNamingTheType) {
    struct Case {
        const char* what;
        std::function<void(Container&)> act;
        std::vector<std::string> fragments;
    };
    const std::vector<Case> cases = {
        {"missing", [](Container& c) { c.Resolve<Clock>(); }, {"no binding for", "Clock"}},
        {"missing parameter",
         [](Container& c) {
             c.Bind<NeedsClock>();
             c.Resolve<NeedsClock>();
         },
         {"no binding for", "Clock", "needed by", "NeedsClock"}},
        {"missing lazy", [](Container& c) { c.ResolveLazy<Clock>(); }, {"no binding for", "Clock"}},
        {"bound twice",
         [](Container& c) {
             c.Bind<Clock>();
             c.Bind<Clock>();
         },
         {"Clock", "already bound"}},
        {"constructor cycle",
         [](Container& c) {
             c.Bind<LoopA>();
             c.Bind<LoopB>();
             c.Resolve<LoopA>();
         },
         {"cycle", "LoopA"}},
        {"interface without implementation",
         [](Container& c) {
             // An interface bound without To has no concrete type to build; the binding is
             // accepted, and the error comes from Resolve.
             c.Bind<IShape>();
             c.Resolve<IShape>();
         },
         {"IShape", "cannot be made"}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        // A new container for each case keeps earlier bindings from causing or hiding a failure.
        Container fresh;
        try {
            each.act(fresh);
            ADD_FAILURE() << "no exception";
        } catch (const std::runtime_error& e) {
            for (const std::string& fragment : each.fragments) EXPECT_THAT(e.what(), HasSubstr(fragment));
        }
    }
}
