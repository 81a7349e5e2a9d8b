// The component callbacks: which run, in what order, and when.
#include "Engine/Core/ConstructionBatch.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Runtime.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Engine;

namespace {

// Checks component callbacks by letting Recorder components append to one shared list, which each
// test empties with Take and compares with the exact sequence expected. Some callbacks arrive
// inside the call that causes them: creation, activation, enabling and the disabling half of
// Destroy. Start, Update, LateUpdate and OnDestroy arrive only during Step. Because Take also
// clears the list, every comparison covers just the actions since the one before, and a bare Take
// discards the calls of the setup.
std::vector<std::string> g_calls;

// Writes "name.Callback" for every callback it receives.
class Recorder : public Component {
public:
    // Runs after "Update" has been recorded, so the entry is there even when the action throws or
    // destroys the component.
    std::function<void()> onUpdate;

protected:
    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    void Update() override {
        Record("Update");
        if (onUpdate)
            onUpdate();
    }
    void LateUpdate() override { Record("LateUpdate"); }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }

private:
    void Record(const char* callback) { g_calls.push_back(Name() + "." + callback); }
};

class LifecycleTest : public ::testing::Test {
protected:
    // The list is global and outlives each fixture, so leftovers from an earlier test are dropped
    // here.
    LifecycleTest() { g_calls.clear(); }
    // The calls since the last Take.
    std::vector<std::string> Take() { return std::exchange(g_calls, {}); }
    static Recorder* Make(const char* name, Object* parent = nullptr) {
        // On an active object, Awake and OnEnable run before AddComponent returns, unless a
        // ConstructionBatch is open.
        return Object::Create(name, parent)->AddComponent<Recorder>();
    }
    Runtime runtime;
};

using Calls = std::vector<std::string>;

TEST_F(LifecycleTest, ActiveObjectRunsEveryCallbackInOrder) {
    Recorder* a = Make("a");
    EXPECT_EQ(Take(), (Calls{"a.Awake", "a.OnEnable"}));
    runtime.Step(0.016);
    EXPECT_EQ(Take(), (Calls{"a.Start", "a.Update", "a.LateUpdate"}));
    runtime.Step(0.016);
    EXPECT_EQ(Take(), (Calls{"a.Update", "a.LateUpdate"}));
    // Destroy disables at once, but OnDestroy waits for the frame, which runs no further Update or
    // LateUpdate on the object.
    Object::Destroy(a->GetObject());
    EXPECT_EQ(Take(), (Calls{"a.OnDisable"}));
    runtime.Step(0.016);
    EXPECT_EQ(Take(), (Calls{"a.OnDestroy"}));
}

TEST_F(LifecycleTest, NeverActiveObjectIsNeverAwokenNorToldOfDestruction) {
    Object* parent = Object::Create("parent");
    // Must come before the child is made: a child created under an active parent would be awoken
    // immediately.
    parent->SetActive(false);
    Recorder* child = Make("child", parent);
    runtime.Step(0.016);
    EXPECT_TRUE(Take().empty());
    Object::Destroy(parent);
    runtime.Step(0.016);
    EXPECT_TRUE(Take().empty());
    (void)child;
}

TEST_F(LifecycleTest, ActivationThroughAnAncestorKeepsTheChildsOwnFlag) {
    Object* root = Object::Create("root");
    Make("on", root);
    Recorder* off = Make("off", root);
    // Deactivated before any frame, so off has been awoken but not started; its Start is still
    // owed when it comes back.
    off->GetObject()->SetActive(false);
    runtime.Step(0.016);
    Take();

    root->SetActive(false);
    // Only on hears this, since off was already inactive through its own flag.
    EXPECT_EQ(Take(), (Calls{"on.OnDisable"}));
    runtime.Step(0.016);
    EXPECT_TRUE(Take().empty());

    root->SetActive(true);
    EXPECT_EQ(Take(), (Calls{"on.OnEnable"}));
    EXPECT_FALSE(off->GetObject()->ActiveInHierarchy());

    // off woke at creation, before it was deactivated: it is only enabled again.
    off->GetObject()->SetActive(true);
    EXPECT_EQ(Take(), (Calls{"off.OnEnable"}));
    runtime.Step(0.016);
    // Start runs once per component, and before its first Update.
    EXPECT_EQ(Take(),
              (Calls{"off.Start", "on.Update", "off.Update", "on.LateUpdate", "off.LateUpdate"}));
}

TEST_F(LifecycleTest, DisabledComponentAwakesButIsNotEnabledUntilEnabled) {
    Object* object = Object::Create("o");
    // The object is inactive while the component is added, so Awake is held back until after
    // SetEnabled(false). Awake then needs only an active object, whereas OnEnable and Start also
    // need an enabled component.
    object->SetActive(false);
    auto* r = object->AddComponent<Recorder>();
    r->SetEnabled(false);
    object->SetActive(true);
    EXPECT_EQ(Take(), (Calls{"o.Awake"}));
    runtime.Step(0.016);
    EXPECT_TRUE(Take().empty());
    r->SetEnabled(true);
    EXPECT_EQ(Take(), (Calls{"o.OnEnable"}));
    runtime.Step(0.016);
    EXPECT_EQ(Take(), (Calls{"o.Start", "o.Update", "o.LateUpdate"}));
    r->SetEnabled(false);
    EXPECT_EQ(Take(), (Calls{"o.OnDisable"}));
}

TEST_F(LifecycleTest, ComponentEnabledDuringUpdateStartsNextFrame) {
    Recorder* a = Make("a");
    Recorder* b = Make("b");
    // Making b has already run its Awake and OnEnable; disabling it before the first frame keeps
    // its Start pending.
    b->SetEnabled(false);
    runtime.Step(0.016);
    a->onUpdate = [&] { b->SetEnabled(true); };
    Take();
    runtime.Step(0.016);
    // When b is enabled, this frame's Start pass is over, and without Start it gets neither Update
    // nor LateUpdate.
    EXPECT_EQ(Take(), (Calls{"a.Update", "b.OnEnable", "a.LateUpdate"}));
    a->onUpdate = nullptr;
    runtime.Step(0.016);
    // Start runs in a pass of its own before the frame's updates.
    EXPECT_EQ(Take(), (Calls{"b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyingInsideUpdateIsSafe) {
    Recorder* a = Make("a");
    Recorder* b = Make("b");
    runtime.Step(0.016);
    Take();
    // a destroys itself and b, which has not updated yet in this frame.
    a->onUpdate = [&] {
        // The action belongs to the component it destroys. Deletion waits for the end of the
        // frame, so the running function and both pointers stay valid until it returns.
        Object::Destroy(a->GetObject());
        Object::Destroy(b->GetObject());
    };
    runtime.Step(0.016);
    EXPECT_EQ(Take(),
              (Calls{"a.Update", "a.OnDisable", "b.OnDisable", "a.OnDestroy", "b.OnDestroy"}));
    runtime.Step(0.016);
    EXPECT_TRUE(Take().empty());
}

TEST_F(LifecycleTest, ConstructionBatchHoldsCallbacksUntilTheTreeIsBuilt) {
    Recorder* child = nullptr;
    {
        ConstructionBatch batch;
        Recorder* parent = Make("parent");
        child = Make("child", parent->GetObject());
        EXPECT_TRUE(Take().empty());
    }
    // Closing the block ends the batch and releases the callbacks object by object, parent first,
    // each with Awake followed by OnEnable.
    EXPECT_EQ(Take(), (Calls{"parent.Awake", "parent.OnEnable", "child.Awake", "child.OnEnable"}));
    (void)child;
}

TEST_F(LifecycleTest, CallbackThatThrowsIsLoggedAndTheFrameGoesOn) {
    Recorder* a = Make("a");
    Recorder* b = Make("b");
    runtime.Step(0.016);
    a->onUpdate = [] { throw std::runtime_error("boom"); };
    Take();
    LogCapture log;
    runtime.Step(0.016);
    // The exception ends only a's own Update: b still updates, and a still gets its LateUpdate in
    // the same frame.
    EXPECT_EQ(Take(), (Calls{"a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
    // An ASSERT, because the next line reads entry 0 and must not run on an empty list.
    ASSERT_EQ(log.Count(LogLevel::Exception, "boom"), 1);
    EXPECT_EQ(log.Entries(LogLevel::Exception)[0].contextName, "a");
    (void)b;
}

} // namespace
