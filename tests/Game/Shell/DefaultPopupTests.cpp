/*
 * Drives a popup through opening and closing in frames of 0.1 s and checks which callbacks run, in
 * what order, and whether the popup ends up shown. A callback given to Close belongs to that
 * close, while one given to OpenWithClosingCallback is stored until a close finishes and then runs
 * once. Callbacks note their names in one list, so their order can be compared directly.
 */
#include "Game/Shell/DefaultPopup.h"

#include "Engine/Core/ConstructionBatch.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Runtime.h"
#include "Engine/UI/CanvasGroup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Halvane::Quillory;

namespace {

// Passes its own type to the template, which lets Instance look for this kind of popup, and takes
// over the base constructors.
struct RenamePopup : DefaultPopup<RenamePopup> {
    using DefaultPopup::DefaultPopup;
};

struct DefaultPopupTest : ::testing::Test {
    Engine::Runtime runtime;
    RenamePopup* popup = nullptr;
    std::vector<std::string> calls;

    DefaultPopupTest() {
        Engine::ConstructionBatch batch;
        auto* object = Engine::Object::Create("Rename");
        // The object is inactive before the popup is added, so each test starts with a closed
        // popup.
        object->SetActive(false);
        auto* panel = Engine::Object::Create("Panel", object);
        auto* quit = Engine::Object::Create("Quit", panel);
        popup = object->AddComponent<RenamePopup>(PopupParts{
            .fadeComponent = object->AddComponent<Engine::CanvasGroup>(),
            .quitButton = quit->AddComponent<Engine::Button>(),
            .panelTrans = &panel->Transform(),
            .bodyFade = Engine::Object::Create("Body", panel)->AddComponent<Engine::CanvasGroup>(),
            .quitBtnFade = quit->AddComponent<Engine::CanvasGroup>()});
    }
    RenamePopup::Callback Note(std::string name) {
        return [this, name] { calls.push_back(name); };
    }
    void Run(double seconds) {
        // Adding 0.5 rounds to the nearest number of frames, so a quotient just under a whole
        // number does not lose one: Run(0.2) takes two.
        for (int i = 0; i < int(seconds / 0.1 + 0.5); ++i)
            runtime.Step(0.1);
    }
    bool Shown() const { return popup->GetObject()->ActiveSelf(); }
    using Calls = std::vector<std::string>;
};

} // namespace

TEST_F(DefaultPopupTest, InstanceFindsThePopupOfItsTypeWhileInactive) {
    EXPECT_EQ(RenamePopup::Instance(), popup);
}

TEST_F(DefaultPopupTest, ClosingRunsItsCallbackThenTheStoredOneOnceThenHides) {
    popup->OpenWithClosingCallback({}, Note("closed"));
    Run(1);
    popup->Close(Note("close done"));
    Run(0.2);
    EXPECT_EQ(calls, (Calls{"close done", "closed"}));
    EXPECT_FALSE(Shown());

    popup->Open({});
    Run(1);
    popup->Close({});
    Run(0.2);
    EXPECT_EQ(calls.size(), 2u) << "the stored callback is one-shot";
}

TEST_F(DefaultPopupTest, OpeningDuringTheCloseStopsItAndKeepsTheStoredCallback) {
    popup->OpenWithClosingCallback({}, Note("closed"));
    Run(1);
    popup->Close(Note("close done"));
    // One frame is only half of the 0.2 s other tests allow for a close, so Open arrives while it
    // is still running.
    Run(0.1);
    popup->Open(Note("open again"));
    Run(1);
    EXPECT_EQ(calls, Calls{"open again"}) << "no closing callback ran";
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(popup->IsOpening());
    EXPECT_TRUE(popup->Interactable());
    EXPECT_EQ(popup->GetComponent<Engine::CanvasGroup>()->alpha, 1);

    // The interrupted close dropped its own callback but left the stored one, which this close now
    // runs.
    popup->QuitPopup();
    Run(0.2);
    EXPECT_EQ(calls, (Calls{"open again", "closed"}));
}

TEST_F(DefaultPopupTest, OnlyTheLastStoredClosingCallbackRuns) {
    popup->OpenWithClosingCallback({}, Note("first"));
    popup->OpenWithClosingCallback({}, Note("second"));
    Run(1);
    popup->Close({});
    Run(0.2);
    EXPECT_EQ(calls, Calls{"second"});
}

TEST_F(DefaultPopupTest, ClosingAClosedPopupStillEndsWithItsCallback) {
    popup->Close(Note("close done"));
    Run(0.2);
    EXPECT_EQ(calls, Calls{"close done"});
    EXPECT_FALSE(Shown());
}

TEST_F(DefaultPopupTest, AClosingCallbackThatOpensThePopupAgainLeavesItShown) {
    // Reopens from inside the close that is just ending, which must then not hide the popup.
    popup->OpenWithClosingCallback({}, [this] { popup->Open({}); });
    Run(1);
    popup->Close({});
    Run(0.2);
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(popup->IsOpening());
    Run(1);
    EXPECT_TRUE(popup->Interactable());
}
