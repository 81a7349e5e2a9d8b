// The backgrounds as the player sees them: each one behind the main menu and the puzzle view,
// the board's card as readable over every one, the still ones not changing from frame to frame
// and the animated ones moving; the background view with its cells, and the unlock popup.
#include "Scenes/Backgrounds/BackgroundCatalogue.h"
#include "Scenes/Backgrounds/BackgroundViewTemplate.h"
#include "Scenes/Backgrounds/UnlockBackgroundPopupTemplate.h"

#include "Scenes/SceneFixture.h"

#include "Game/Backgrounds/BackgroundList.h"
#include "Game/Board/GameplaceView.h"
#include "Game/Levels/QuestionManager.h"
#include "Game/Save/SaveSystem.h"
#include "Game/Shell/ViewManager.h"
#include "Scenes/Board/GameplaceTemplate.h"
#include "Scenes/Kit/Kit.h"
#include "Scenes/Shell/MainMenuTemplate.h"

#include <algorithm>
#include <cmath>
#include <cstring>

using namespace Halvane::Quillory;

namespace {

// WCAG's relative luminance and contrast ratio.
float Luminance(Engine::Color c) {
    auto linear = [](float v) {
        return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}
float Contrast(Engine::Color a, Engine::Color b) {
    float la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

class BackgroundSceneTest : public SceneTests::SceneFixture {
protected:
    BackgroundSceneTest() {
        SaveSystem::UnloadApp();
        // The game's own canvas has no backdrop: the background shows through.
        canvasObject->Find("Background")->SetActive(false);
    }
    ~BackgroundSceneTest() override { SaveSystem::UnloadApp(); }

    // The frame's pixels, to tell whether anything on screen changed.
    std::vector<Engine::Color> Frame() const {
        std::vector<Engine::Color> pixels;
        for (int y = 0; y < 1920; y += 16)
            for (int x = 0; x < 1080; x += 16)
                pixels.push_back(backend.ReadPixel(x, y));
        return pixels;
    }
};

} // namespace

TEST_F(BackgroundSceneTest, EachBackgroundIsFinishedBehindTheMenuAndACardAndMovesOnlyIfAnimated) {
    BackgroundManager* manager = BackgroundCatalogue::CreateManager();
    Engine::Object::Create("ViewManager", canvasObject)->AddComponent<ViewManager>();
    MainMenuTemplate::Create(canvasObject, nullptr);
    // A card like the board's, over the lower half.
    Engine::Object* card = Kit::Node(canvasObject, "Stand-in", Place::Fill());
    Kit::Card(card, "Board", Place::Rect(48, 1000, 984, 760));
    card->SetActive(false);
    WaitForLanguages();
    Run(0.6);
    for (const Background& background : manager->GetBackgrounds()) {
        SCOPED_TRACE(background.Id());
        manager->SetBackground(background, false);
        Run(0.1);
        SavePng("background-" + background.Id());
        // The menu's names stay readable on their veil (4.5: the contrast text needs to be read
        // comfortably).
        EXPECT_GE(Contrast(PixelAt({245, 180}), Style::Palette::PrimaryText), 4.5f);
        // A card keeps the board's contrast whatever lies behind it.
        card->SetActive(true);
        Run(0.05);
        for (Engine::Vector2 at : {Engine::Vector2{100, 200}, {540, 500}, {980, 850}})
            EXPECT_GE(Contrast(PixelAt(at), Style::Palette::PrimaryText), 10.0f)
                << at.x << "," << at.y;
        card->SetActive(false);
        Run(0.05);
        // An idle screen is drawn again only when the background moves: never over a still
        // one, on at most every other frame over an animated one.
        const auto before = Frame();
        const long long presented = ui.PresentedFrames();
        for (int frame = 0; frame < 60; ++frame) // a second at the window's rate
            runtime.Step(1 / 60.0);
        const long long redrawn = ui.PresentedFrames() - presented;
        const bool animated = manager->CurrentBackgroundObject()->IsAnimated();
        EXPECT_EQ(Frame() != before, animated);
        if (animated) {
            EXPECT_GT(redrawn, 0);
            EXPECT_LE(redrawn, 31);
        } else {
            EXPECT_EQ(redrawn, 0);
        }
    }
    int animated = 0;
    for (const Background& background : manager->GetBackgrounds()) {
        BackgroundObject* scene = nullptr;
        {
            Engine::ConstructionBatch batch;
            scene = background.GetBackgroundObject()(nullptr);
        }
        animated += scene->IsAnimated();
        Engine::Object::Destroy(scene->GetObject());
    }
    EXPECT_GE(manager->GetBackgrounds().size(), 6u);
    EXPECT_GE(animated, 3);
}

TEST_F(BackgroundSceneTest, EachBackgroundLiesBehindThePuzzleViewWithoutTouchingTheBoard) {
    BackgroundManager* manager = BackgroundCatalogue::CreateManager();
    WaitForLanguages();
    GameplaceView* view = GameplaceTemplate::Create(canvasObject);
    auto levels = QuestionManager::GetQuestions("en-kjv", "love");
    ASSERT_TRUE(levels && !levels->empty());
    view->SetData(levels->front());
    view->OpenAnim({});
    Run(1.2);
    auto corners = view->GetObject()->Find("Board/Card")->Transform().WorldCorners();
    // Inside the card's rounded corner, clear of the letters.
    const Engine::Vector2 onCard = corners[1] + Engine::Vector2{40, -40};
    for (const Background& background : manager->GetBackgrounds()) {
        SCOPED_TRACE(background.Id());
        manager->SetBackground(background, false);
        Run(0.1);
        SavePng("puzzle-over-" + background.Id());
        EXPECT_GE(Contrast(PixelAt(onCard), Style::Palette::PrimaryText), 10.0f);
    }
}

TEST_F(BackgroundSceneTest, TheViewListsTheBackgroundsAndALockedOneIsOfferedAndBought) {
    AppSaveData& app = SaveSystem::LoadApp();
    app.Coin = 1000;
    BackgroundManager* manager = BackgroundCatalogue::CreateManager();
    Engine::Object::Create("ViewManager", canvasObject)->AddComponent<ViewManager>();
    MainMenuView* menu = MainMenuTemplate::Create(canvasObject, nullptr);
    BackgroundView* view = BackgroundViewTemplate::Create(canvasObject);
    UnlockBackgroundPopup* popup = UnlockBackgroundPopupTemplate::Create(canvasObject);
    WaitForLanguages();
    Run(0.6);
    Press(menu->GetObject()->Find("MenuButtons/Backgrounds"));
    Run(1.1);
    SavePng("background-view");
    ASSERT_EQ(ViewManager::Instance()->PeekOnCurrentStack(), view);
    auto* list = view->GetObject()->GetComponentInChildren<BackgroundList>();
    const auto cells = list->GetObject()->GetComponentsInChildren<BackgroundSelector>();
    ASSERT_EQ(cells.size(), manager->GetBackgrounds().size());

    BackgroundSelector* meadow = *std::find_if(cells.begin(), cells.end(), [&](auto* cell) {
        return cell->GetBackground()->Id() == manager->GetBackgrounds()[1].Id();
    });
    Press(meadow->GetObject());
    Run(1);
    SavePng("unlock-background-popup");
    ASSERT_TRUE(popup->IsOpening());
    EXPECT_EQ(popup->Offered()->Id(), "bg_meadow");
    Engine::Object* content = popup->GetObject()->Find("Panel/Card/Body/Content");
    EXPECT_NE(content->Find("Ask")->GetComponent<Engine::Label>()->Text().find("300"),
              std::string::npos);
    Press(content->Find("Unlock"));
    Run(1.2);
    EXPECT_EQ(manager->CurrentBackgroundId(), "bg_meadow");
    EXPECT_EQ(app.Coin, 700);
    EXPECT_EQ(meadow->State(), BackgroundState::Selected);
    SavePng("background-view-bought");

    Press(view->GetObject()->Find("TopBar/Back"));
    Run(1.1);
    EXPECT_EQ(ViewManager::Instance()->PeekOnCurrentStack(), menu);
}
