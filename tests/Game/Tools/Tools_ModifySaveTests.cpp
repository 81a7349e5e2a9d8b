/*
 * Types commands into a panel's input field, runs the tool on them, and compares the app record
 * read back from storage with what the command should have written. The fixture builds the panel
 * afresh for each test and unloads the app record before and after it, so edits held in memory do
 * not pass from one test to the next. Coin changes are also counted through a subscription to the
 * wallet.
 */
#include "Game/Tools/Tools_ModifySave.h"

#include "Engine/Core/ConstructionBatch.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Input/EventSystem.h"
#include "Engine/Services/PreferenceStore.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/UISystem.h"
#include "Game/Coins/Wallet.h"
#include "Game/Save/SaveSystem.h"
#include "Support/ServiceTestFolder.h"

#include <gtest/gtest.h>

using namespace Halvane::Quillory;

namespace {

int s_coinPosts = 0;
void CountCoinPost(int) {
    ++s_coinPosts;
}

struct Tools_ModifySaveTest : ::testing::Test {
    ServiceTests::ServiceTestFolder folder;
    Engine::Runtime runtime;
    Tools_ModifySave* tool = nullptr;
    Engine::InputField* input = nullptr;
    Engine::Button* ok = nullptr;
    Engine::Subscription coinPosts = Wallet::Changed.Subscribe(CountCoinPost);

    Tools_ModifySaveTest() {
        SaveSystem::UnloadApp();
        // The counter outlives the fixture, so each test has to start it at zero.
        s_coinPosts = 0;
        Engine::ConstructionBatch batch;
        auto* panel = Engine::Object::Create("Modify save");
        input = Engine::Object::Create("Input", panel)->AddComponent<Engine::InputField>();
        ok = Engine::Object::Create("Ok", panel)->AddComponent<Engine::Button>();
        tool = panel->AddComponent<Tools_ModifySave>(
            Tools_ModifySave::Parts{.input = input, .ok = ok});
    }
    ~Tools_ModifySaveTest() override { SaveSystem::UnloadApp(); }
    // The app record as the next run reads it.
    AppSaveData Stored() {
        // A missing record reads as a default one; AppStored tells the two apart.
        auto stored = SaveIO::Load<AppSaveData>(SaveSystem::k_appData);
        return stored ? *stored : AppSaveData();
    }
    bool AppStored() {
        return Engine::PreferenceStore::Instance().HasKey(SaveIO::EntryName(SaveSystem::k_appData));
    }
};

} // namespace

TEST_F(Tools_ModifySaveTest, CommandsChangeAndSaveTheRecords) {
    // Sets the translation under which the level command's progress is looked up below.
    SaveSystem::LoadApp().TranslationCode = "en-kjv";
    input->SetText("coin 500");
    tool->Run();
    EXPECT_EQ(Stored().Coin, 500);
    EXPECT_EQ(s_coinPosts, 1);

    input->SetText("score 1200");
    tool->Run();
    EXPECT_EQ(Stored().Score, 1200);

    input->SetText("solved 4");
    tool->Run();
    EXPECT_EQ(Stored().TotalSolvedCount, 4);

    input->SetText("level faith 7");
    tool->Run();
    EXPECT_EQ(SaveSystem::LoadGameProgress("en-kjv", "faith").SolvedCount, 7);
    // Still 1 from the coin command: score, solved and level post no coin change.
    EXPECT_EQ(s_coinPosts, 1);
}

TEST_F(Tools_ModifySaveTest, AnUnknownCommandWithAnArgumentOnlySavesTheAppRecord) {
    // Changed in memory only, so reading 4 back from storage shows that Run saved the record.
    SaveSystem::LoadApp().SessionCount = 4;
    input->SetText("reset everything");
    tool->Run();
    EXPECT_TRUE(AppStored());
    EXPECT_EQ(Stored().SessionCount, 4);
}

TEST_F(Tools_ModifySaveTest, InputWithoutAnArgumentOrANumberChangesNothing) {
    // "coin 12x" and "coin 1.5" start with digits, yet must be refused whole, not read as 12 or 1.
    for (const char* text : {"coin", "coin ", "coin 12x", "coin 1.5", "score abc", "level faith",
                             "level faith seven", ""}) {
        input->SetText(text);
        tool->Run();
        EXPECT_FALSE(AppStored()) << text;
        // 150 is the balance of a record with nothing stored.
        EXPECT_EQ(SaveSystem::LoadApp().Coin, 150) << text;
    }
    EXPECT_EQ(s_coinPosts, 0);
}

TEST_F(Tools_ModifySaveTest, TheOkButtonRunsTheCommand) {
    input->SetText("coin 42");
    Engine::PointerEventData pointer;
    // Run is not called here, so the stored 42 shows that the button itself leads to it.
    ok->OnPointerDown(pointer);
    ok->OnPointerUp(pointer);
    ok->OnPointerClick(pointer);
    EXPECT_EQ(Stored().Coin, 42);
}
