// What the player is told about the save, and when: each new reason why progress cannot be
// saved, once; the restored save, once; nothing when saving works again, which the notice
// itself tries every few seconds.
#include "Game/Save/SaveNotice.h"

#include "Engine/Core/ConstructionBatch.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Services/Desktop/SqlitePreferenceStore.h"
#include "Engine/Services/Localization/Localization.h"
#include "Game/Shell/Toast.h"
#include "Support/ServiceTestFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Halvane::Quillory;
using Engine::PreferenceProblem;

namespace {

// A store in memory whose saves fail while the test says so, with the problem it names.
class UnsavableStore : public Engine::SqlitePreferenceStore {
public:
    UnsavableStore() : SqlitePreferenceStore(k_inMemory) {}
    bool Save() override {
        ++saves;
        if (problem != PreferenceProblem::None) {
            Report({problem, "cause", Status().restored});
            return false;
        }
        Report({PreferenceProblem::None, {}, Status().restored});
        return SqlitePreferenceStore::Save();
    }
    void Report(Engine::PreferenceStatus status) { SetStatus(std::move(status)); }
    PreferenceProblem problem = PreferenceProblem::None;
    int saves = 0;
};

struct SaveNoticeTest : ::testing::Test {
    ServiceTests::ServiceTestFolder folder;
    UnsavableStore* store = nullptr;
    std::unique_ptr<Engine::Runtime> runtime;
    Toast::Parts toast;
    std::vector<std::string> told; // every message, in order

    SaveNoticeTest() {
        folder.Environment().Set("QUILLORY_ASSET_DIR", std::string(QUILLORY_ASSET_DIR));
        auto unsavable = std::make_unique<UnsavableStore>();
        store = unsavable.get();
        Engine::PreferenceStore::Install(std::move(unsavable));
        runtime = std::make_unique<Engine::Runtime>();
        for (int i = 0; i < 10 && !Engine::Localization::Instance().IsReady(); ++i)
            runtime->Step(1 / 60.0);
        Engine::Localization::Instance().SetSelectedLocale("en");
    }
    ~SaveNoticeTest() override { runtime.reset(); }

    // The game's scene starts with the store as it is.
    void StartScene() {
        Engine::ConstructionBatch batch;
        auto* object = Engine::Object::Create("Toast");
        toast = Toast::Parts{
            .fade = object->AddComponent<Engine::CanvasGroup>(),
            .messageText = Engine::Object::Create("Text", object)->AddComponent<Engine::Label>()};
        object->AddComponent<Toast>(toast);
        Engine::Object::Create("SaveNotice")->AddComponent<SaveNotice>();
    }
    void Seconds(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.1) {
            runtime->Step(0.1);
            const bool shown = toast.fade->GetObject()->ActiveSelf() && toast.fade->alpha > 0;
            if (shown && (told.empty() || told.back() != toast.messageText->Text()))
                told.push_back(toast.messageText->Text());
        }
    }
};

} // namespace

TEST_F(SaveNoticeTest, EachNewReasonIsToldOnceAndNothingOnceSavingWorks) {
    store->problem = PreferenceProblem::ReadOnly;
    store->Report({PreferenceProblem::ReadOnly, "Read-only file system", false});
    StartScene();
    Seconds(8);
    EXPECT_EQ(told, std::vector<std::string>{SaveNotice::Text(PreferenceProblem::ReadOnly)});

    // Saved again every ten seconds, and the same reason is not told again.
    const int before = store->saves;
    Seconds(30);
    EXPECT_EQ(store->saves - before, 3);
    EXPECT_EQ(told.size(), 1u);

    // The disk fills up instead: that is told.
    store->problem = PreferenceProblem::Full;
    Seconds(18);
    EXPECT_EQ(told.back(), SaveNotice::Text(PreferenceProblem::Full));
    EXPECT_EQ(told.size(), 2u);

    // It works again: not a word, and no more tries once saved.
    store->problem = PreferenceProblem::None;
    Seconds(10);
    EXPECT_EQ(store->Status().problem, PreferenceProblem::None);
    const int saved = store->saves;
    Seconds(30);
    EXPECT_EQ(store->saves, saved);
    EXPECT_EQ(told.size(), 2u);

    // A later failure of another kind is told, and tried again.
    store->problem = PreferenceProblem::Unavailable;
    store->Save();
    Seconds(8);
    EXPECT_EQ(told.back(), SaveNotice::Text(PreferenceProblem::Unavailable));
    EXPECT_EQ(told.size(), 3u);
    store->problem = PreferenceProblem::None;
    Seconds(11);
    EXPECT_EQ(store->Status().problem, PreferenceProblem::None);
}

TEST_F(SaveNoticeTest, ARestoredSaveIsToldOnceWhenItIsAndWhenItComesLater) {
    for (bool atStart : {true, false}) {
        SCOPED_TRACE(atStart ? "restored at the start" : "restored during play");
        told.clear();
        store->Report({PreferenceProblem::None, {}, atStart});
        StartScene();
        Seconds(1);
        store->Report({PreferenceProblem::None, {}, true});
        Seconds(8);
        store->Report({PreferenceProblem::ReadOnly, "cause", true});
        store->Report({PreferenceProblem::None, {}, true});
        Seconds(8);
        EXPECT_EQ(told, (std::vector<std::string>{SaveNotice::RestoredText(),
                                                  SaveNotice::Text(PreferenceProblem::ReadOnly)}));
        // The next run of the scene.
        runtime.reset();
        runtime = std::make_unique<Engine::Runtime>();
        store->Report({});
    }
}
