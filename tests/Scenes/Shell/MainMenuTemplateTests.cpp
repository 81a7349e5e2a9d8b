// The main menu as the player first sees it: drawn in the house style, the master view, its
// buttons to screens that do not exist yet visibly disabled, and Play wired to the view it is
// handed.
#include "Scenes/Shell/MainMenuTemplate.h"

#include "Scenes/SceneFixture.h"

#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Label.h"
#include "Game/Shell/HomeButton.h"
#include "Game/Shell/ViewManager.h"
#include "Scenes/Kit/Kit.h"

using namespace Halvane::Quillory;
namespace Palette = Style::Palette;

namespace {

struct LevelsView : DefaultView {
    using DefaultView::DefaultView;
    void SetData(const std::any&) override {}
};

class MainMenuTest : public SceneTests::SceneFixture {
protected:
    void Build(ViewBase* levels = nullptr) {
        Engine::Object::Create("ViewManager", canvasObject)->AddComponent<ViewManager>();
        menu = MainMenuTemplate::Create(canvasObject, levels);
        WaitForLanguages();
        Run(0.6); // the opening fade
    }
    Engine::Object* Find(const char* path) const {
        Engine::Object* found = menu->GetObject()->Find(path);
        EXPECT_TRUE(found) << path;
        return found;
    }
    MainMenuView* menu = nullptr;
};

} // namespace

TEST_F(MainMenuTest, OpensItselfAsTheMasterViewInTheHouseStyle) {
    Build();
    SavePng("main-menu");
    EXPECT_EQ(ViewManager::Instance()->PeekOnCurrentStack(), menu);
    EXPECT_EQ(menu->GetComponent<Engine::CanvasGroup>()->alpha, 1);
    EXPECT_TRUE(menu->Interactable());
    const long long presented = ui.PresentedFrames();
    Run(1);
    EXPECT_EQ(ui.PresentedFrames(), presented) << "the idle menu is not drawn again";

    // Localised, in the interface language.
    EXPECT_EQ(Find("PlayButton/Face/Label")->GetComponent<Engine::Label>()->Text(), "Play");
    EXPECT_EQ(menu->GetObject()
                  ->Find("MenuButtons/Leaderboard Label")
                  ->GetComponent<Engine::Label>()
                  ->Text(),
              "Leaderboard");
    // The logo's first tile in the first word colour, the sky above it.
    EXPECT_TRUE(
        Near(PixelAt(Centre(Find("Logo/Tile Q")) + Engine::Vector2{-40, 0}), Style::WordColors[0]));
    EXPECT_TRUE(Near(PixelAt({540, 1890}), Palette::BackgroundTop, 0.1f));
    // Named places for the coin bar and the score, inside the top margin.
    for (const char* place : {MainMenuTemplate::k_coinBarPlace, MainMenuTemplate::k_scorePlace}) {
        auto corners = Find(place)->Transform().WorldCorners();
        EXPECT_GE(corners[0].x, 48);
        EXPECT_LE(corners[2].x, 1080 - 48);
        EXPECT_LE(corners[2].y, 1920 - 48);
    }
}

TEST_F(MainMenuTest, ButtonsToScreensNotBuiltYetAreGreyAndIgnorePresses) {
    Build();
    for (const char* path : {"PlayButton"}) {
        auto* button = Find(path)->GetComponent<Engine::Button>();
        EXPECT_FALSE(button->IsInteractable()) << path;
        int clicks = 0;
        auto subscription = button->Clicked.Subscribe([&] { ++clicks; });
        Press(button->GetObject());
        EXPECT_EQ(clicks, 0) << path;
    }
    // Grey, not the primary orange.
    EXPECT_TRUE(
        Near(PixelAt(Centre(Find("PlayButton")) + Engine::Vector2{-250, 0}), Palette::Disabled));
}

TEST_F(MainMenuTest, PlayPushesTheViewItWasHandedAndHomeComesBack) {
    Engine::Object* levelsObject = nullptr;
    LevelsView* levels = nullptr;
    Engine::Object* home = nullptr;
    {
        Kit::ViewFrame view(canvasObject, "LevelsView");
        levelsObject = view.Root();
        home = Kit::RoundButton(view, "HomeButton", {102, 102}, 108)->GetObject();
        home->AddComponent<HomeButton>();
        levels = view.Add<LevelsView>(view.parts);
    }
    Build(levels);
    Engine::Object* play = Find("PlayButton");
    EXPECT_TRUE(play->GetComponent<Engine::Button>()->IsInteractable());
    EXPECT_TRUE(Near(PixelAt(Centre(play) + Engine::Vector2{-250, 0}), Palette::Primary));
    Press(play);
    Run(1.1);
    EXPECT_EQ(ViewManager::Instance()->PeekOnCurrentStack(), levels);
    EXPECT_FALSE(menu->GetObject()->ActiveSelf());

    Press(home);
    Run(1.1);
    EXPECT_EQ(ViewManager::Instance()->PeekOnCurrentStack(), menu);
    EXPECT_FALSE(levelsObject->ActiveSelf());
    EXPECT_TRUE(menu->Interactable());
}
