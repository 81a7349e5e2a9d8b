// The loading screen as the player sees it: the logo and a quotation of the interface language
// on a card over the filling bar; without quotations, neither.
#include "Scenes/Game/GameScenes.h"
#include "Scenes/Startup/LoadingSceneTemplate.h"

#include "Scenes/SceneFixture.h"

#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Label.h"
#include "Game/Save/SaveSystem.h"
#include "Game/Startup/QuoteManager.h"

using namespace Halvane::Quillory;
namespace Palette = Style::Palette;

namespace {

class LoadingSceneTest : public SceneTests::SceneFixture {
protected:
    LoadingSceneTest() { SaveSystem::UnloadApp(); }
    ~LoadingSceneTest() override { SaveSystem::UnloadApp(); }
    Engine::Object* Find(const char* path) {
        for (Engine::Object* top : runtime.Scenes().ActiveScene().RootObjects())
            if (auto* found = top->Find(path))
                return found;
        ADD_FAILURE() << path;
        return nullptr;
    }
    std::string TextOf(const char* path) {
        return Find(path)->GetComponent<Engine::Label>()->Text();
    }
};

} // namespace

TEST_F(LoadingSceneTest, AQuotationOfTheLanguageOnACardOverTheFillingBar) {
    Engine::Object::Destroy(canvasObject); // the scene brings its own canvas
    GameScenes::Register(runtime.Scenes());
    runtime.Scenes().LoadScene(GameScenes::k_loadingScene);
    Run(3.5); // the quotation fades in, the bar grows (1 s) and is filling (5 s)
    SavePng("loading-screen");
    EXPECT_EQ(runtime.Scenes().ActiveScene().Name(), GameScenes::k_loadingScene);

    const std::string verse = TextOf("VersePanel/Card/Verse");
    const std::string author = TextOf("VersePanel/Card/Author");
    ASSERT_GT(verse.size(), 6u);
    EXPECT_EQ(verse.substr(0, 3), "\u201C");
    EXPECT_EQ(verse.substr(verse.size() - 3), "\u201D");
    EXPECT_EQ(author.substr(0, 2), "- ");
    EXPECT_EQ(author.substr(author.size() - 2), " -");
    auto quotes = QuoteManager::GetQuotes("en");
    ASSERT_TRUE(quotes);
    EXPECT_TRUE(std::any_of(quotes->begin(), quotes->end(), [&](const Quote& q) {
        return "- " + q.Author + " -" == author && "\u201C" + q.Verse + "\u201D" == verse;
    }));

    // On screen: the card white behind the text, the logo's first tile, and the bar filled in
    // the primary colour from its left edge, the rest still its pale track.
    Engine::Object* card = Find("VersePanel/Card");
    auto corners = card->Transform().WorldCorners();
    EXPECT_TRUE(Near(PixelAt({corners[0].x + 20, corners[0].y + 20}), Engine::Color::White()));
    EXPECT_TRUE(
        Near(PixelAt(Centre(Find("Logo/Tile Q")) + Engine::Vector2{-40, 0}), Style::WordColors[0]));
    auto bar = Find("LoadingBar")->Transform().WorldCorners();
    float middle = (bar[0].y + bar[1].y) / 2;
    EXPECT_TRUE(Near(PixelAt({bar[0].x + 20, middle}), Palette::Primary));
    EXPECT_TRUE(Near(PixelAt({bar[2].x - 20, middle}), Engine::Color::White(), 0.08f));
    EXPECT_EQ(SaveSystem::LoadApp().SessionCount, 1);
}

TEST_F(LoadingSceneTest, WithoutQuotationsTheCardAndTheLogoStayHiddenAndTheGameStillComes) {
    folder.Environment().Set("QUILLORY_ASSET_DIR", folder.Assets().string());
    ServiceTests::ServiceTestFolder::ResetServices();
    Engine::Localization::Install(std::make_unique<Engine::Localization>(
        std::vector<Engine::Locale>{Engine::Locale("en", "English")}));
    Engine::Object::Destroy(canvasObject);
    runtime.Scenes().Register("Game", [] { Engine::Object::Create("Game"); });
    auto* loader = LoadingSceneTemplate::Create("Game");
    Run(3);
    EXPECT_EQ(Find("VersePanel")->GetComponent<Engine::CanvasGroup>()->alpha, 0);
    EXPECT_EQ(Find("Logo")->GetComponent<Engine::CanvasGroup>()->alpha, 0);
    Run(3.5);
    EXPECT_EQ(runtime.Scenes().ActiveScene().Name(), "Game");
}
