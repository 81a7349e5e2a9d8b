// The level selection over the shipped content, through the frame loop: categories open and
// locked by the score, the category played last first, the panels sliding both ways, the level
// grid up to the solved levels with its pictures, and a press on a tile.
#include "Scenes/Levels/LevelOptionsTemplate.h"

#include "Scenes/SceneFixture.h"

#include "Engine/Services/Desktop/FolderResourceStore.h"
#include "Engine/Services/Localization/LocalizedString.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RecyclingScrollList.h"
#include "Game/Layout/DeviceScreenTypeChecker.h"
#include "Game/Levels/CategoryManager.h"
#include "Game/Levels/PreviewImagePopup.h"
#include "Game/Levels/QuestionManager.h"
#include "Game/Save/SaveSystem.h"
#include "Game/Shell/MainMenuView.h"
#include "Game/Shell/Toast.h"
#include "Game/Shell/ViewManager.h"
#include "Scenes/Levels/PreviewImagePopupTemplate.h"
#include "Scenes/Shell/MainMenuTemplate.h"
#include "Scenes/Shell/ToastTemplate.h"
#include "Support/TestDevice.h"
#include "Tessivar/ImageRequester/ImageRequester.h"

using namespace Halvane::Quillory;
namespace Palette = Style::Palette;
using Tessivar::ImageRequester::ImageRequester;

namespace {

// The built assets, but one file holds what the test gives it.
class OneFileReplaced : public Engine::FolderResourceStore {
public:
    // The path is the resource path without an extension, and it has to match the requested one
    // exactly.
    OneFileReplaced(std::string path, std::string content)
        : FolderResourceStore(QUILLORY_ASSET_DIR), m_path(std::move(path)),
          m_content(std::move(content)) {}
    std::optional<Engine::ResourceFile>
    Read(std::string_view path, std::span<const std::string_view> extensions) const override {
        // Everything else comes from the real assets, so only the one category is affected and the
        // rest of the scene loads as shipped.
        if (path != m_path)
            return FolderResourceStore::Read(path, extensions);
        // The resource is named after the last part of the path, "love_en-kjv" for
        // "Questions/en-kjv/love_en-kjv", whatever extensions were asked for. The content is
        // copied, so the file can be read more than once.
        return Engine::ResourceFile{std::filesystem::path(m_path).filename().string(),
                                    ".bytes",
                                    {m_content.begin(), m_content.end()}};
    }

private:
    std::string m_path, m_content;
};

// A test writes the save first, with Player and Solved, and then calls Open. The lists are
// inspected through their cells, which exist only for what is in view.
class LevelOptionsTest : public SceneTests::SceneFixture {
protected:
    LevelOptionsTest() {
        SaveSystem::UnloadApp();
        CategoryManager::Clear();
        QuestionManager::Clear();
        ImageRequester::Reset();
        // A phone of 5 inches: 2 columns.
        device.dpi = 440;
        // The screen type is static. Unknown keeps the type found in an earlier test from deciding
        // the number of columns here.
        DeviceScreenTypeChecker::type = DeviceScreenType::Unknown;
    }
    ~LevelOptionsTest() override {
        DeviceScreenTypeChecker::type = DeviceScreenType::Unknown;
        ImageRequester::Reset();
        SaveSystem::UnloadApp();
        CategoryManager::Clear();
        QuestionManager::Clear();
    }

    // The player's record before the scene starts.
    void Player(int score, const std::string& lastCategory = "none") {
        AppSaveData& app = SaveSystem::LoadApp();
        app.Score = score;
        app.LastCategoryPlayedId = lastCategory;
        // The same translation that Solved writes its progress under; with another one the solved
        // levels would not count.
        app.TranslationCode = "en-kjv";
        SaveSystem::Save(app);
    }
    // The levels of a category are solved in order, so the count is also the index of the current
    // level: with 5 solved, 0 to 4 are done and 5 is next.
    void Solved(const std::string& category, int count) {
        auto progress = SaveSystem::LoadGameProgress("en-kjv", category);
        progress.SolvedCount = count;
        SaveSystem::Save(progress);
    }

    // The menu and the level selection pushed over it, as Play does.
    void Open() {
        Engine::Object::Create("ViewManager", canvasObject)->AddComponent<ViewManager>();
        view = LevelOptionsTemplate::Create(canvasObject);
        MainMenuTemplate::Create(canvasObject, view);
        // The preview popup and the toast are not handed to the view. A press on a tile reaches
        // them through their statics, so they have to exist before the first press.
        PreviewImagePopupTemplate::Create(canvasObject);
        ToastTemplate::Create(canvasObject);
        WaitForLanguages();
        Run(0.6);
        ViewManager::Instance()->OpenWithPush<LevelOptionsView>();
        // Long enough for the push to end, so that presses reach a view that has come to rest.
        Run(1.2);
    }
    Engine::RecyclingScrollList* List(const char* panel) const {
        return view->GetObject()
            ->Find(std::string("Panels/") + panel + "/Viewport")
            ->GetComponent<Engine::RecyclingScrollList>();
    }
    // Null when the index has no cell, as for a row scrolled out of view.
    CategoryObject* CategoryCell(int index) const {
        auto* cell = List("CategoriesPanel")->CellAt(index);
        return cell ? cell->GetObject()->GetComponent<CategoryObject>() : nullptr;
    }
    LevelObject* LevelCell(int index) const {
        auto* cell = List("LevelPanel")->CellAt(index);
        return cell ? cell->GetObject()->GetComponent<LevelObject>() : nullptr;
    }
    // The fade of a title in the top bar.
    Engine::CanvasGroup* Fade(const char* title) const {
        return view->GetObject()
            ->Find(std::string("TopBar/") + title)
            ->GetComponent<Engine::CanvasGroup>();
    }
    static std::string TextOf(const Engine::Object* object, const char* path) {
        return object->Find(path)->GetComponent<Engine::Label>()->Text();
    }
    // Steps in real time until the pictures of the visible tiles have come.
    void UntilPicturesShown() {
        // At most 600 passes with 5 ms of sleep each, so three seconds or a little more. Running
        // out is not reported here; the test checks HasPicture itself.
        for (int i = 0; i < 600; ++i) {
            bool all = true;
            // Goes through all listed levels but asks only those that have a cell, because the
            // others have no tile to show a picture on.
            for (int k = 0; k < List("LevelPanel")->TotalCount(); ++k)
                if (auto* cell = LevelCell(k))
                    all = all && cell->HasPicture();
            if (all)
                break;
            runtime.Step(1 / 60.0);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        Run(0.6); // the fade-in
    }

    // Initialised before the constructor's body, which sets the dpi on it, although it is declared
    // down here.
    TestSupport::TestDevice& device = TestSupport::TestDevice::Install();
    LevelOptionsView* view = nullptr;
};

TEST_F(LevelOptionsTest, CategoriesOpenByScoreAndThePlayedLastComesFirst) {
    // 120 points lie between the 100 that hope needs and the 200 that peace needs, so one is open
    // and the other locked.
    Player(120, "hope");
    Solved("hope", 3);
    Open();
    SavePng("level-options-categories");

    // hope (100) was played last: it moved to the front, the others kept their order.
    const auto& order = CategoryManager::GetCategories();
    // Guards the indexes used below, up to the fourth category.
    ASSERT_GE(order.size(), 4u);
    EXPECT_EQ(order[0].Id(), "hope");
    EXPECT_EQ(order[1].Id(), "love");
    EXPECT_EQ(order[2].Id(), "faith");

    CategoryObject* hope = CategoryCell(0);
    ASSERT_TRUE(hope);
    EXPECT_TRUE(hope->GetObject()->Find("Card/Open")->ActiveSelf());
    EXPECT_TRUE(hope->GetObject()->Find("Card/Open/Recent")->ActiveSelf());
    EXPECT_EQ(TextOf(hope->GetObject(), "Card/Name"), "Hope");
    const auto hopeLevels = QuestionManager::GetQuestions("en-kjv", "hope");
    // The total comes from the shipped levels and not from a fixed number, so adding levels to the
    // category does not break the test.
    EXPECT_EQ(TextOf(hope->GetObject(), "Card/Open/Progress"),
              "3/" + std::to_string(hopeLevels->size()));
    EXPECT_FALSE(CategoryCell(1)->GetObject()->Find("Card/Open/Recent")->ActiveSelf());

    // peace needs 200: locked, its score in the lock text, its press does nothing.
    CategoryObject* peace = CategoryCell(3);
    ASSERT_TRUE(peace);
    EXPECT_TRUE(peace->GetObject()->Find("Card/Locked")->ActiveSelf());
    EXPECT_FALSE(peace->GetObject()->Find("Card/Open")->ActiveSelf());
    EXPECT_EQ(TextOf(peace->GetObject(), "Card/Locked/Requirement"), "Reach 200 points");
    Press(peace->GetObject()->Find("Card"));
    // Longer than the slide of the panels, so a slide started by mistake would be over and seen by
    // the next check.
    Run(0.7);
    // IsOnLevelScreen is true while the categories show and false once the levels of one of them
    // do, here and in the tests below.
    EXPECT_TRUE(view->IsOnLevelScreen()) << "still the categories";
}

TEST_F(LevelOptionsTest, ACategoryWhoseLevelsCannotBeReadSaysSoInsteadOfAnEmptyPanel) {
    // Has to be in place before Open, which loads the content. The text is valid JSON, so the
    // failure comes from the level's own data and not from the parsing of the list.
    Engine::ResourceStore::Install(std::make_unique<OneFileReplaced>(
        "Questions/en-kjv/love_en-kjv", "[{\"level_info\": \"not sealed\"}]"));
    Player(0);
    Open();
    // No category was played last, so the shipped order stands: love first, then faith.
    CategoryObject* love = CategoryCell(0);
    ASSERT_TRUE(love);
    EXPECT_EQ(TextOf(love->GetObject(), "Card/Open/Progress"),
              Engine::LocalizedString("Levels", "unavailable").GetLocalizedString());
    Press(love->GetObject()->Find("Card"));
    Run(0.7);
    SavePng("level-options-cannot-load");
    EXPECT_TRUE(view->IsOnLevelScreen()) << "the categories stay";
    // An assertion, because the text below means nothing if the toast never showed.
    ASSERT_TRUE(Toast::Current()->GetObject()->ActiveSelf()) << "nothing told";
    EXPECT_EQ(Toast::Current()->GetComponentInChildren<Engine::Label>()->Text(),
              Engine::LocalizedString("Levels", "cannotLoad").GetLocalizedString());
    // The others open as before.
    Press(CategoryCell(1)->GetObject()->Find("Card"));
    Run(0.7);
    EXPECT_FALSE(view->IsOnLevelScreen()) << "faith shows its levels";
}

TEST_F(LevelOptionsTest, TheLevelsUpToTheSolvedCountAreOpenAndBackSlidesBackThenCloses) {
    Player(0);
    Solved("love", 5);
    Open();
    Press(CategoryCell(0)->GetObject()->Find("Card"));
    // Checked right after the press, before the slide has had time to end.
    EXPECT_FALSE(view->Interactable()) << "no touch while the panels slide";
    Run(0.6);
    EXPECT_FALSE(view->IsOnLevelScreen());
    EXPECT_TRUE(view->Interactable());
    EXPECT_FALSE(view->GetObject()->Find("Panels/CategoriesPanel")->ActiveSelf());
    EXPECT_EQ(Fade("LevelsTitle")->alpha, 1);
    EXPECT_EQ(Fade("CategoriesTitle")->alpha, 0);

    // A phone: 5 solved in 2 columns make 3 rows, and 4 rows more: 14 levels listed, the first
    // in view the current one.
    EXPECT_EQ(List("LevelPanel")->TotalCount(), 14);
    EXPECT_EQ(List("LevelPanel")->columns, 2);
    // Level 5 sits in row 2 counted from zero, together with level 4, and level 6 opens the next
    // row. So the tiles 4, 5 and 6 used below have cells, while row 0 has none.
    EXPECT_FALSE(LevelCell(0)) << "scrolled to the current level's row";
    UntilPicturesShown();
    SavePng("level-options-levels");
    LevelObject* current = LevelCell(5);
    ASSERT_TRUE(current && current->HasPicture());
    // An open tile that is not solved yet shows the score to win, a solved one the tick in its
    // place.
    EXPECT_TRUE(current->GetObject()->Find("Card/ScoreHold/Score")->ActiveSelf());
    EXPECT_FALSE(current->GetObject()->Find("Card/ScoreHold/Tick")->ActiveSelf());
    EXPECT_FALSE(current->GetObject()->Find("Card/Locked")->ActiveSelf());
    LevelObject* solved = LevelCell(4);
    ASSERT_TRUE(solved);
    EXPECT_TRUE(solved->GetObject()->Find("Card/ScoreHold/Tick")->ActiveSelf());
    EXPECT_FALSE(solved->GetObject()->Find("Card/ScoreHold/Score")->ActiveSelf());
    LevelObject* locked = LevelCell(6);
    ASSERT_TRUE(locked);
    EXPECT_TRUE(locked->GetObject()->Find("Card/Locked")->ActiveSelf());

    // A locked tile says to play on; the current one previews its level.
    Press(locked->GetObject());
    // Read straight after the press on the locked tile, as the next press goes to another tile.
    EXPECT_EQ(Toast::Current()->GetComponentInChildren<Engine::Label>()->Text(),
              Toast::String_PlayToCollectMoreVerses());
    Press(current->GetObject());
    Run(0.9);
    PreviewImagePopup* preview = PreviewImagePopup::Instance();
    ASSERT_TRUE(preview->GetObject()->ActiveSelf());
    SavePng("preview-popup");
    // The level's index counts from zero like the tiles, so tile 5 previews level 5.
    EXPECT_EQ(preview->Level().LevelInfo.LevelIndex, 5);
    EXPECT_FALSE(preview->GetObject()->Find("Panel/Card/Body/Content/Options")->ActiveSelf())
        << "no saving before it is solved";
    // Closed first, so that going back below concerns the level selection alone.
    preview->Close({});
    Run(0.3);

    // The first step back only slides from the levels to the categories, and the view stays on top
    // of the stack. The second, from the categories, closes the view and leaves the main menu on
    // top.
    view->OnBack();
    Run(0.6);
    EXPECT_TRUE(view->IsOnLevelScreen());
    EXPECT_FALSE(view->GetObject()->Find("Panels/LevelPanel")->ActiveSelf());
    EXPECT_EQ(Fade("CategoriesTitle")->alpha, 1);
    EXPECT_EQ(ViewManager::Instance()->PeekOnCurrentStack(), view);
    Press(view->GetObject()->Find("TopBar/Back"));
    Run(1.1);
    EXPECT_FALSE(view->GetObject()->ActiveSelf());
    EXPECT_EQ(ViewManager::Instance()->PeekOnCurrentStack(),
              ViewManager::Instance()->GetView<MainMenuView>());
}

} // namespace
