// The object tree: references, deferred destruction, re-parenting, scenes and templates.
#include "Engine/Core/ConstructionBatch.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;

namespace {

// Checks the object tree through small trees built by hand or by BuildCard, and through scenes
// registered as builder functions. Destruction has two stages that many tests rely on: Destroy
// marks an object at once, and the next Step deletes it, which is when a Ref to it turns false.
// Scenes follow the same pattern, with persistent objects kept in a scene of their own that
// outlives a change. BuildCard shows how a tree is wired up before its Awake callbacks run.
class Marker : public Component {
public:
    std::string tag;
};

// A template: builds a small tree under a parent, every reference set before Awake runs.
class Card : public Component {
public:
    Ref<Marker> title;
    // Keeps what Awake saw, since the reference looks the same afterwards whether it was set in
    // time or late.
    bool titleSetAtAwake = false;

protected:
    void Awake() override { titleSetAtAwake = bool(title); }
};

Card* BuildCard(Object* parent, const std::string& text) {
    // Declared first so that it lasts until the function returns, after title is assigned. Without
    // it, adding Card under an active parent would run Awake at once, with title still none.
    ConstructionBatch batch;
    Object* root = Object::Create("Card", parent);
    auto* card = root->AddComponent<Card>();
    auto* title = Object::Create("Title", root)->AddComponent<Marker>();
    title->tag = text;
    card->title = title;
    return card;
}

std::vector<std::string> ChildNames(const Object* parent) {
    std::vector<std::string> names;
    for (auto& child : parent->Children())
        names.push_back(child->Name());
    return names;
}

class HierarchyTest : public ::testing::Test {
protected:
    Runtime runtime;
};

TEST_F(HierarchyTest, RefBecomesNoneOnlyWhenTheFrameDeletesTheTarget) {
    Object* parent = Object::Create("parent");
    Ref<Marker> child = Object::Create("child", parent)->AddComponent<Marker>();
    Ref<Object> object = parent;
    Object::Destroy(parent);
    // The child goes with its parent, but both references hold until the frame ends, even though
    // the object already reports itself destroyed.
    EXPECT_TRUE(child);
    EXPECT_TRUE(object->IsDestroyed());
    runtime.Step(0.016);
    EXPECT_FALSE(child);
    EXPECT_FALSE(object);
    EXPECT_EQ(child.Get(), nullptr);
}

TEST_F(HierarchyTest, ContainerEmptiedAndRefilledInOneFrameHoldsOnlyTheNewChildren) {
    Object* list = Object::Create("list");
    for (const char* name : {"old1", "old2", "old3"})
        Object::Create(name, list);
    list->DestroyChildren();
    // The old children leave the list at once, before they are deleted, so new ones can be added
    // in the same frame.
    EXPECT_EQ(list->ChildCount(), 0);
    Object::Create("new1", list);
    Object::Create("new2", list);
    EXPECT_EQ(ChildNames(list), (std::vector<std::string>{"new1", "new2"}));
    // This frame deletes the three old children, which must not disturb the two that took their
    // place.
    runtime.Step(0.016);
    EXPECT_EQ(ChildNames(list), (std::vector<std::string>{"new1", "new2"}));
}

TEST_F(HierarchyTest, ReparentingMovesActivityAndKeepsSiblingOrder) {
    Object* shown = Object::Create("shown");
    Object* hidden = Object::Create("hidden");
    hidden->SetActive(false);
    Object* a = Object::Create("a", shown);
    Object::Create("b", shown);
    Object::Create("c", shown);

    // The index is the final position, counted with the object itself taken out: a, b, c becomes
    // b, c, a.
    a->SetSiblingIndex(2);
    EXPECT_EQ(ChildNames(shown), (std::vector<std::string>{"b", "c", "a"}));
    a->SetParent(hidden, 0);
    // Only the state inherited from the hidden parent changes; the object's own flag stays set.
    EXPECT_FALSE(a->ActiveInHierarchy());
    EXPECT_TRUE(a->ActiveSelf());
    EXPECT_EQ(a->Parent(), hidden);
    // A parent cannot move under its own descendant.
    hidden->SetParent(a);
    // The refused move leaves hidden where it was, as a root without a parent.
    EXPECT_EQ(hidden->Parent(), nullptr);
    // With a gone, shown holds b and c, so c is at index 1.
    EXPECT_EQ(shown->Find("c")->SiblingIndex(), 1);
}

TEST_F(HierarchyTest, TemplateBuildsItsTreeBeforeAwakeRuns) {
    Object* board = Object::Create("board");
    Card* card = BuildCard(board, "Faith");
    // The batch ended when BuildCard returned, so Awake has already run without a Step.
    EXPECT_TRUE(card->titleSetAtAwake);
    EXPECT_EQ(board->Find("Card/Title")->GetComponent<Marker>()->tag, "Faith");
}

TEST_F(HierarchyTest, FindSeesInactiveObjectsAndThePersistentScene) {
    Object* hidden = Object::Create("hidden");
    hidden->SetActive(false);
    Object::Create("inner", hidden)->AddComponent<Marker>()->tag = "inactive";
    EXPECT_EQ(Scene::Find<Marker>()->tag, "inactive");

    Object* kept = Object::Create("kept");
    kept->AddComponent<Marker>()->tag = "kept";
    Object::DontDestroyOnLoad(kept);
    // One marker sits under an inactive object and the other in the persistent scene; both count.
    EXPECT_EQ(Scene::FindAll<Marker>().size(), 2u);
}

TEST_F(HierarchyTest, SceneChangeDestroysTheOldSceneButNotPersistentObjects) {
    runtime.Scenes().Register(
        "Menu", [] { Object::Create("menuRoot")->AddComponent<Marker>()->tag = "menu"; });
    runtime.Scenes().Register("Game", [] { BuildCard(nullptr, "game"); });
    ASSERT_TRUE(runtime.Scenes().LoadScene("Menu"));
    Object* music = Object::Create("music");
    Object::DontDestroyOnLoad(music);
    // The load has already run the builder, without a Step, so its root can be read here.
    Ref<Object> menuRoot = runtime.Scenes().ActiveScene().RootObjects().at(0);

    ASSERT_TRUE(runtime.Scenes().LoadScene("Game"));
    // The old scene's objects are deleted by the frame, so the reference is checked only after it.
    runtime.Step(0.016);
    EXPECT_FALSE(menuRoot);
    EXPECT_EQ(runtime.Scenes().ActiveScene().Name(), "Game");
    EXPECT_EQ(Scene::Find<Card>()->title->tag, "game");
    EXPECT_EQ(music->GetScene(), &runtime.Scenes().PersistentScene());

    LogCapture log;
    // An unknown name is reported by the return value and one logged error, not by an exception.
    EXPECT_FALSE(runtime.Scenes().LoadScene("Missing"));
    EXPECT_EQ(log.Count(LogLevel::Error, "Missing"), 1);
}

TEST_F(HierarchyTest, BackgroundLoadHoldsActivationUntilReleased) {
    runtime.Scenes().Register("Game", [] { Object::Create("gameRoot"); });
    auto load = runtime.Scenes().LoadSceneAsync("Game");
    // Must be cleared before the first Step, or the scene could activate as soon as it is ready.
    load->allowSceneActivation = false;
    int completed = 0;
    load->Completed.Add([&] { ++completed; });
    for (int frame = 0; frame < 10; ++frame)
        runtime.Step(0.016);
    // Progress stops at 0.9 however many frames pass; the last tenth stands for the activation
    // being held back.
    EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
    EXPECT_FALSE(load->IsDone());
    EXPECT_NE(runtime.Scenes().ActiveScene().Name(), "Game");

    load->allowSceneActivation = true;
    // One frame after the release is enough to activate the scene, finish the load and raise
    // Completed once.
    runtime.Step(0.016);
    EXPECT_TRUE(load->IsDone());
    EXPECT_FLOAT_EQ(load->Progress(), 1.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(runtime.Scenes().ActiveScene().RootObjects().at(0)->Name(), "gameRoot");
}

} // namespace
