/*
 * Posts events to recording listeners and checks who is called, in what order and with what
 * parameter. Callbacks are compared by owner and handler, so a freshly built one can remove an
 * earlier registration. The listeners write to one shared list, which is cleared before each test,
 * and take themselves off the dispatcher when they are destroyed, because registrations are static
 * and would reach into later tests.
 */
#include "Game/Shell/EventDispatcher.h"

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Runtime.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace Halvane::Quillory;

namespace {

// Shared by all listeners, so the order of calls between different listeners can be seen.
std::vector<std::string> s_calls;

// A listener that records its calls; it leaves the dispatcher clean when it goes away.
struct Listener {
    explicit Listener(std::string name, EventID eventID = EventID::OnBackgroundChanged)
        : name(std::move(name)), eventID(eventID) {}

    std::string name;
    EventID eventID;
    // Runs after the call is recorded, which lets a test change registrations or throw in the
    // middle of a post.
    std::function<void()> whenCalled;

    void OnEvent(const std::any& param) {
        s_calls.push_back(name + (param.has_value() ? "+param" : ""));
        if (whenCalled)
            whenCalled();
    }
    // Built anew each time around this object's address, so a registered listener has to stay
    // where it is until it is removed.
    EventCallback Callback() { return {this, &Listener::OnEvent}; }
    void Register() { EventDispatcher::RegisterListener(eventID, Callback()); }
    void Remove() { EventDispatcher::RemoveListener(eventID, Callback()); }
    ~Listener() {
        // One removal takes away one registration. No test registers a listener more than twice,
        // so four rounds are enough, and the spare ones do nothing.
        for (int i = 0; i < 4; ++i)
            Remove();
    }
};

struct EventDispatcherTest : ::testing::Test {
    void SetUp() override { s_calls.clear(); }
};

} // namespace

TEST_F(EventDispatcherTest, PostsToListenersOfThatEventInRegistrationOrder) {
    Listener a("a"), b("b"), other("other", EventID::OnTranslationChanged);
    a.Register();
    b.Register();
    other.Register();

    EventDispatcher::PostEvent(EventID::OnBackgroundChanged);
    EventDispatcher::PostEvent(EventID::OnBackgroundChanged, std::any(3));

    EXPECT_EQ(s_calls, (std::vector<std::string>{"a", "b", "a+param", "b+param"}));
}

TEST_F(EventDispatcherTest, PostingAnEventNobodyListensToDoesNothing) {
    EXPECT_NO_THROW(EventDispatcher::PostEvent(EventID::OnTranslationChanged));
    Listener late("late", EventID::OnTranslationChanged);
    late.Register();
    EXPECT_TRUE(s_calls.empty()) << "posts are not stored for later listeners";
}

TEST_F(EventDispatcherTest, CallbacksAreEqualByOwnerAndHandler) {
    Listener a("a"), b("b");
    EXPECT_EQ(a.Callback(), a.Callback());
    EXPECT_FALSE(a.Callback() == b.Callback());

    a.Register();
    a.Register();
    a.Remove(); // a fresh callback removes one of the two registrations
    b.Remove(); // not registered: nothing happens
    EventDispatcher::PostEvent(EventID::OnBackgroundChanged);
    EXPECT_EQ(s_calls, (std::vector<std::string>{"a"}));
}

TEST_F(EventDispatcherTest, RemovingRemovesTheLastEqualRegistration) {
    Listener a("a"), b("b");
    a.Register();
    b.Register();
    // The order is now a, b, a. Removing the last equal entry leaves a, b, while removing the
    // first would leave b, a.
    a.Register();
    a.Remove();
    EventDispatcher::PostEvent(EventID::OnBackgroundChanged);
    EXPECT_EQ(s_calls, (std::vector<std::string>{"a", "b"}));
}

TEST_F(EventDispatcherTest, ChangesDuringAPostTakeEffectFromTheNextPost) {
    Listener self("self"), after("after"), added("added");
    // Changes the list while it is being posted to. The running post still reaches after and does
    // not yet call added; the next post no longer calls self and calls added last.
    self.whenCalled = [&] {
        self.Remove();
        added.Register();
    };
    self.Register();
    after.Register();

    EventDispatcher::PostEvent(EventID::OnBackgroundChanged);
    EXPECT_EQ(s_calls, (std::vector<std::string>{"self", "after"}));

    s_calls.clear();
    EventDispatcher::PostEvent(EventID::OnBackgroundChanged);
    EXPECT_EQ(s_calls, (std::vector<std::string>{"after", "added"}));
}

TEST_F(EventDispatcherTest, AFailingListenerStopsThePostAndTheErrorReachesThePoster) {
    Listener failing("failing"), after("after");
    failing.whenCalled = [] { throw std::runtime_error("listener failed"); };
    failing.Register();
    after.Register();

    // The exception passes through PostEvent to its caller, and listeners registered after the
    // failing one are not called in that post.
    EXPECT_THROW(EventDispatcher::PostEvent(EventID::OnBackgroundChanged), std::runtime_error);
    EXPECT_EQ(s_calls, (std::vector<std::string>{"failing"}));
}

namespace {
struct CountingComponent : Engine::Component {
    int calls = 0;
    void OnEvent(const std::any&) { ++calls; }
};
} // namespace

TEST_F(EventDispatcherTest, ADestroyedComponentListenerIsSkipped) {
    Engine::Runtime runtime;
    auto* object = Engine::Object::Create("Counter");
    auto* counter = object->AddComponent<CountingComponent>();
    // Kept in a variable, because it has to be removed after the component is gone, when no equal
    // one could be built from it.
    EventCallback callback(counter, &CountingComponent::OnEvent);
    EventDispatcher::RegisterListener(EventID::OnBackgroundChanged, callback);
    EventDispatcher::PostEvent(EventID::OnBackgroundChanged);
    EXPECT_EQ(counter->calls, 1);

    Engine::Object::Destroy(object);
    // Lets a frame pass after the destroy call, so the next post meets a registration whose owner
    // no longer exists.
    runtime.Step(0.1);
    EXPECT_NO_THROW(EventDispatcher::PostEvent(EventID::OnBackgroundChanged));
    EventDispatcher::RemoveListener(EventID::OnBackgroundChanged, callback);
}

TEST_F(EventDispatcherTest, ASubscriptionListensUntilItGoes) {
    Listener a("a");
    {
        // Lives only in this block. Leaving the block ends the registration without a call to
        // RemoveListener, so the second post adds nothing to the list.
        Engine::Subscription subscription =
            EventDispatcher::Subscribe(EventID::OnBackgroundChanged, a.Callback());
        EventDispatcher::PostEvent(EventID::OnBackgroundChanged);
    }
    EventDispatcher::PostEvent(EventID::OnBackgroundChanged);
    EXPECT_EQ(s_calls, (std::vector<std::string>{"a"}));
}
