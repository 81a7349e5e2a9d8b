/*
 * Drives the background manager through the frame loop over small catalogues and checks which
 * scenes exist, which choice is saved and how often a change is announced. Start builds a manager,
 * Run advances time and Shown reads the scenes still alive beneath it. A saved choice has to be
 * written before Start, since the manager takes it up when it begins. Choices made later go
 * through SetBackground, whose fade is then followed step by step.
 */
#include "Game/Backgrounds/BackgroundManager.h"

#include "Engine/Core/ConstructionBatch.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Runtime.h"
#include "Game/Save/SaveSystem.h"
#include "Game/Shell/EventDispatcher.h"
#include "PlainBackground.h"
#include "Support/ServiceTestFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Halvane::Quillory;
using BackgroundTests::Plain;

namespace {

// Counts OnBackgroundChanged events, including the one for the opening background. It is reset for
// each test.
int s_changes = 0;
void CountChange(const std::any&) {
    ++s_changes;
}

struct BackgroundManagerTest : ::testing::Test {
    ServiceTests::ServiceTestFolder folder;
    Engine::Runtime runtime;
    BackgroundManager* manager = nullptr;

    // The listener is registered before a manager exists, so the announcement of the first
    // background is counted as well.
    BackgroundManagerTest() {
        SaveSystem::UnloadApp();
        s_changes = 0;
        EventDispatcher::RegisterListener(EventID::OnBackgroundChanged, CountChange);
    }
    ~BackgroundManagerTest() override {
        // The dispatcher is reached through static calls and is not part of the fixture. A
        // listener left behind would be registered again by the next test.
        EventDispatcher::RemoveListener(EventID::OnBackgroundChanged, CountChange);
        SaveSystem::UnloadApp();
    }

    // Puts a child under the manager's object beforehand, so that tests can see it replaced. It
    // may be called again in one test, and manager then points to the latest one.
    void Start(std::vector<Background> catalogue) {
        Engine::ConstructionBatch batch;
        auto* object = Engine::Object::Create("Backgrounds");
        Engine::Object::Create("Placeholder", object);
        manager = object->AddComponent<BackgroundManager>(std::move(catalogue));
    }
    void Run(double seconds) {
        // The margin absorbs rounding: eight additions of 0.1 give 0.7999999999999999, which would
        // let Run(0.8) take a ninth step.
        for (double t = 0; t < seconds - 1e-9; t += 0.1)
            runtime.Step(0.1);
    }
    // The scenes under the manager, bottom first.
    std::vector<std::string> Shown() const {
        // A destroyed object may still be listed among the children for a while, so it is left out
        // here.
        std::vector<std::string> names;
        for (auto& child : manager->GetObject()->Children())
            if (!child->IsDestroyed())
                names.push_back(child->Name());
        return names;
    }
    const Background& Entry(int i) const { return manager->GetBackgrounds().at(std::size_t(i)); }
};

} // namespace

TEST_F(BackgroundManagerTest, AFirstRunShowsTheFreeBackgroundAndReplacesThePlaceholders) {
    Start({Plain("bg_def"), Plain("bg_meadow")});
    Run(0.1);
    EXPECT_EQ(manager->CurrentBackgroundId(), "bg_def");
    EXPECT_EQ(Shown(), std::vector<std::string>{"bg_def"});
    // The opening background counts as a change, which is why a single later choice brings the
    // count to 2.
    EXPECT_EQ(s_changes, 1);
    EXPECT_EQ(BackgroundManager::Instance(), manager);
}

TEST_F(BackgroundManagerTest, TheSavedChoiceComesBackAndAnUnknownOneFallsBackToTheFreeEntry) {
    struct Case {
        std::string saved;
        std::string shown;
        bool savedAgain; // the fallback stores the free entry as owned and selected
    };
    // In the first case the saved id is in the catalogue, so bg_free is not added to the owned
    // ones. In the second, bg_gone matches no entry, so the first entry is shown, selected and
    // stored as owned.
    for (const Case& c :
         {Case{"bg_meadow", "bg_meadow", false}, Case{"bg_gone", "bg_free", true}}) {
        SCOPED_TRACE(c.saved);
        SaveSystem::UnloadApp();
        AppSaveData& app = SaveSystem::LoadApp();
        app.SelectedBackgroundId = c.saved;
        app.OwnedBackgroundIds = HashSetByList<std::string>(std::vector<std::string>{c.saved});
        Start({Plain("bg_free"), Plain("bg_meadow")});
        Run(0.1);
        EXPECT_EQ(manager->CurrentBackgroundId(), c.shown);
        EXPECT_EQ(app.SelectedBackgroundId, c.shown);
        EXPECT_EQ(app.OwnedBackgroundIds.Items().count("bg_free") == 1, c.savedAgain);
        SaveSystem::UnloadApp();
        EXPECT_EQ(SaveSystem::LoadApp().SelectedBackgroundId, c.shown) << "saved at once";
        // The old manager has to be gone before the next case starts, because a manager that finds
        // another one in place destroys itself.
        Engine::Object::Destroy(manager->GetObject());
        Run(0.1);
    }
}

TEST_F(BackgroundManagerTest, AChoiceFadesInOverTheOldOneWhichGoesWhenTheFadeEnds) {
    Start({Plain("bg_def"), Plain("bg_meadow")});
    Run(0.1);
    manager->SetBackground(Entry(1), true);
    EXPECT_EQ(manager->CurrentBackgroundId(), "bg_meadow");
    EXPECT_EQ(SaveSystem::LoadApp().SelectedBackgroundId, "bg_meadow");
    EXPECT_EQ(s_changes, 2);
    // Halfway through the fade both scenes exist, with the new one last in the list and so on top.
    Run(0.5);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"bg_def", "bg_meadow"}));
    float half = manager->CurrentBackgroundObject()->Fade()->alpha;
    EXPECT_GT(half, 0.2f);
    EXPECT_LT(half, 1.0f);
    // This makes 1.1 s since the choice: the fade has ended, the old scene is removed and the new
    // one is fully opaque.
    Run(0.6);
    EXPECT_EQ(Shown(), std::vector<std::string>{"bg_meadow"});
    EXPECT_FLOAT_EQ(manager->CurrentBackgroundObject()->Fade()->alpha, 1);
}

TEST_F(BackgroundManagerTest, QuickChoicesEachRemoveTheSceneTheyReplacedWhenTheirFadeEnds) {
    Start({Plain("a"), Plain("b"), Plain("c")});
    Run(0.1);
    manager->SetBackground(Entry(1), true);
    // b starts fading at 0 and c at 0.3 s. After the next 0.8 s, b is 1.1 s old and finished while
    // c is at 0.8 s; another 0.3 s brings c to 1.1 s.
    Run(0.3);
    manager->SetBackground(Entry(2), true);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"a", "b", "c"}));
    Run(0.8); // b's fade is over: a goes; c is still fading in over b
    EXPECT_EQ(Shown(), (std::vector<std::string>{"b", "c"}));
    Run(0.3);
    EXPECT_EQ(Shown(), std::vector<std::string>{"c"});
    EXPECT_EQ(manager->CurrentBackgroundId(), "c");
}

TEST_F(BackgroundManagerTest, ASecondManagerDestroysItself) {
    Start({Plain("bg_def")});
    // Start overwrites manager, so the first one is kept here. A Ref can be tested after its
    // object is destroyed, which a raw pointer cannot.
    Engine::Ref<BackgroundManager> first = manager;
    Start({Plain("bg_def")});
    Engine::Ref<BackgroundManager> second = manager;
    Run(0.1);
    EXPECT_FALSE(second);
    ASSERT_TRUE(first);
    EXPECT_EQ(BackgroundManager::Instance(), first.Get());
}
