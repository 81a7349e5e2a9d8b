// What a component starts ends with it: subscriptions made with Listen, and tweens started while
// its code runs.
#include "Engine/Core/Object.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Tweens/TweenManager.h"
#include "Engine/Tweens/Tweens.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Engine;

namespace {

// Runs whatever the test hands it, from the callback the test names.
class Host : public Component {
public:
    std::function<void()> onStart;
    std::function<void()> onUpdate;

protected:
    void Start() override {
        if (onStart)
            onStart();
    }
    void Update() override {
        if (auto action = std::exchange(onUpdate, {}))
            action();
    }
};

Task StartDelayAfterAFrame(std::function<void()> start) {
    co_await NextFrame();
    start();
}

class OwnershipTest : public ::testing::Test {
protected:
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            runtime.Step(0.1);
    }
    Runtime runtime;
    Host* host = Object::Create("host")->AddComponent<Host>();
};

TEST_F(OwnershipTest, ListenedHandlersStopWithTheirComponentAndSurviveTheEventGoingFirst) {
    Event<int> event;
    int heard = 0;
    host->Listen(event, [&](int value) { heard += value; });
    event.Raise(2);
    EXPECT_EQ(heard, 2);

    Object::Destroy(host->GetObject());
    event.Raise(5);
    EXPECT_EQ(heard, 2) << "a destroyed component hears nothing, even before it is deleted";
    Frames(1);
    EXPECT_TRUE(event.Empty()) << "the handler left the event with its component";

    auto* other = Object::Create("other")->AddComponent<Host>();
    {
        Event<> shortLived;
        other->Listen(shortLived, [] {});
    }
    Object::Destroy(other->GetObject());
    Frames(1); // deleting the subscriber after its event is gone must be harmless
}

TEST_F(OwnershipTest, ASubscriptionRemovesItsHandlerWhenResetOrDestroyed) {
    Event<> event;
    int heard = 0;
    Subscription kept = event.Subscribe([&] { ++heard; });
    {
        Subscription scoped = event.Subscribe([&] { heard += 10; });
        event.Raise();
    }
    event.Raise();
    EXPECT_EQ(heard, 12);
    Subscription moved = std::move(kept);
    event.Raise();
    moved.Reset();
    event.Raise();
    EXPECT_EQ(heard, 13);
}

// Tweens started from each place where component code runs die with the component's object:
// none of them completes once the object is destroyed.
TEST_F(OwnershipTest, TweensStartedByAComponentsCodeDieWithItsObject) {
    int completed = 0;
    auto delay = [&] { DelayedCall(0.5, [&] { ++completed; }); };
    host->onStart = [&] {
        delay();                 // a callback
        DelayedCall(0.1, delay); // the callback of a tween it started
    };
    StartTask(host, StartDelayAfterAFrame(delay)); // a task step
    Event<> clicked;
    host->Listen(clicked, delay); // a handler
    clicked.Raise();

    Frames(3);
    Object::Destroy(host->GetObject());
    Frames(10);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(runtime.Tweens().ActiveCount(), 0u);
}

TEST_F(OwnershipTest, AnUnlinkedTweenOrOneStartedOutsideComponentCodeOutlivesTheObject) {
    int completed = 0;
    host->onUpdate = [&] { DelayedCall(0.5, [&] { ++completed; }).Unlink(); };
    Frames(2);
    DelayedCall(0.5, [&] { ++completed; });
    Object::Destroy(host->GetObject());
    Frames(10);
    EXPECT_EQ(completed, 2);
}

TEST_F(OwnershipTest, AnExplicitLinkWinsOverTheStartingComponent) {
    auto* keeper = Object::Create("keeper");
    int completed = 0;
    host->onUpdate = [&] { DelayedCall(0.5, [&] { ++completed; }).SetLink(keeper); };
    Frames(2);
    Object::Destroy(host->GetObject());
    Frames(10);
    EXPECT_EQ(completed, 1);
}

} // namespace
