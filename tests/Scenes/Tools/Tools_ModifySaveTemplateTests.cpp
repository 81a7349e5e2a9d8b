/*
 * Drives the save tool's panel with queued keys and pointer events, stepping the runtime after
 * each, and checks the command's effect in the stored app data.
 */
#include "Scenes/Tools/Tools_ModifySaveTemplate.h"

#include "Engine/Core/Object.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Input/EventSystem.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/UISystem.h"
#include "Game/Save/SaveSystem.h"
#include "Support/ServiceTestFolder.h"

#include <gtest/gtest.h>

using namespace Halvane::Quillory;

TEST(Tools_ModifySaveTemplateTest, F9ShowsAndHidesThePanelWhoseOkRunsTheCommand) {
    ServiceTests::ServiceTestFolder folder;
    // Saved data is held statically, so it is unloaded here and again at the end, to keep tests
    // from seeing each other's state.
    SaveSystem::UnloadApp();
    Engine::Runtime runtime;
    Engine::UISystem ui(runtime);
    auto* canvas = Engine::Object::Create("Canvas");
    canvas->AddComponent<Engine::Canvas>();
    Tools_ModifySave* tool = Tools_ModifySaveTemplate::Create(canvas);
    Engine::Object* panel = tool->GetObject()->Find("Panel");
    runtime.Step(0.02);
    EXPECT_FALSE(panel->ActiveSelf());

    // Queued input takes effect in the next Step, so each key or click is followed by one.
    ui.Events().QueueKey(Engine::Key::F9);
    runtime.Step(0.02);
    ASSERT_TRUE(panel->ActiveInHierarchy());

    panel->Find("Input")->GetComponent<Engine::InputField>()->SetText("score 77");
    const auto centre = panel->Find("Ok")->Transform().LocalToScreen({0, 0});
    ui.Events().QueuePointerDown(centre);
    ui.Events().QueuePointerUp(centre);
    runtime.Step(0.02);
    // Loaded through SaveIO and not taken from the tool, so the command must have saved its
    // result.
    EXPECT_EQ(SaveIO::Load<AppSaveData>(SaveSystem::k_appData)->Score, 77);

    ui.Events().QueueKey(Engine::Key::F9);
    runtime.Step(0.02);
    EXPECT_FALSE(panel->ActiveSelf());
    SaveSystem::UnloadApp();
}
