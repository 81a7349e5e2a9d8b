// The in-play bonus on the puzzle view with a real level: offered ten seconds in, in the house
// style, at the end of the hint row beside every hint, clear of the quotation, every letter cell
// and the banner. (Scenes/Board/GameplaceOverlayTests checks it against the hints as well.)
#include "Scenes/Ads/RewardAdBonusInPlayingTemplate.h"

#include "Scenes/SceneFixture.h"

#include "Engine/UI/Label.h"
#include "Game/Levels/CategoryManager.h"
#include "Game/Levels/QuestionManager.h"
#include "Game/Save/SaveSystem.h"
#include "Game/Shell/ViewManager.h"
#include "Scenes/Board/GameplaceTemplate.h"
#include "Scenes/Hints/HintButtonsTemplate.h"
#include "Support/TestAds.h"
#include "Support/TestDevice.h"
#include "Tessivar/Ads/AdsManager.h"
#include "Tessivar/Ads/AdsManagerTemplate.h"
#include "Tessivar/Ads/RewardedAdUnit.h"

using namespace Halvane::Quillory;

namespace {

// Plays the opening of a real level against a test ad network and checks when and where the reward
// offer appears. The test creates the ad manager, waits for the network and the languages, opens a
// puzzle view and steps the clock past ten seconds with Wait. RectOf and Overlap then turn scene
// objects into rectangles, so the offer's card can be compared with its neighbours. The save and
// the level managers are static state that outlives a fixture, so the destructor clears them for
// the next test.
class RewardAdBonusTest : public SceneTests::SceneFixture {
protected:
    RewardAdBonusTest() {
        SaveSystem::UnloadApp();
        TestSupport::TestDevice::Install();
        network = &TestSupport::InstallFillingTestAdNetwork(0.2);
    }
    ~RewardAdBonusTest() override {
        SaveSystem::UnloadApp();
        QuestionManager::Clear();
        CategoryManager::Clear();
    }
    // Rounds up to whole quarter-second frames, so 10.75 gives 43 steps. The tiny subtraction
    // keeps a rounding error in the division from adding an extra frame.
    void Wait(double seconds) {
        for (int i = 0, n = int(std::ceil(seconds / 0.25 - 1e-6)); i < n; ++i)
            runtime.Step(0.25);
    }
    // Corners 0 and 2 are diagonally opposite, lowest and highest in both axes, which is enough
    // for an unrotated object.
    static Engine::Rect RectOf(const Engine::Object* object) {
        auto c = object->Transform().WorldCorners();
        return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
    }
    // The comparisons are strict, so rectangles that merely share an edge do not overlap.
    static bool Overlap(const Engine::Rect& a, const Engine::Rect& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
               b.y < a.y + a.height;
    }

    Engine::TestAdNetwork* network = nullptr;
};

} // namespace

TEST_F(RewardAdBonusTest, OpensBesideTheHintRowClearOfTheQuotationTheCellsAndTheBanner) {
    // LoadApp returns a reference, so this changes the loaded save itself.
    SaveSystem::LoadApp().TotalSolvedCount = 6;
    Tessivar::Ads::AdsManagerTemplate::Create();
    Tessivar::Ads::AdsManager::GetAdUnit<Tessivar::Ads::RewardedAdUnit>()->SetDelayFirstRequestCall(
        1);
    ASSERT_TRUE(network->WaitForInitialization());
    WaitForLanguages();
    Engine::Object::Create("ViewManager", canvasObject)->AddComponent<ViewManager>();
    GameplaceView* view = GameplaceTemplate::Create(canvasObject);
    const auto levels =
        QuestionManager::GetQuestions("en-kjv", CategoryManager::GetCategories().front().Id());
    ASSERT_TRUE(levels && !levels->empty());
    view->SetData(levels->front());
    view->OpenAnim({});
    // Leaves 0.75 s beyond the ten seconds for the offer to appear.
    Wait(10.75);
    Engine::Object* panel = view->GetObject()->Find(std::string(GameplaceTemplate::k_bonusPlace) +
                                                    "/RewardAdBonus/Panel");
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->ActiveSelf()) << "offered ten seconds in";
    EXPECT_EQ(panel->Find("Card/Reward/Amount")->GetComponent<Engine::Label>()->Text(), "+45");
    EXPECT_EQ(panel->Find("Card/Watch/Face/Label")->GetComponent<Engine::Label>()->Text(), "Watch");
    SavePng("reward-ad-bonus");

    const Engine::Rect offer = RectOf(panel->Find("Card"));
    EXPECT_FALSE(Overlap(offer, RectOf(view->GetObject()->Find("Question"))));
    for (int x = 0; x < view->Controller()->CurrentState()->GridSize; ++x)
        for (int y = 0; y < view->Controller()->CurrentState()->GridSize; ++y)
            EXPECT_FALSE(Overlap(
                offer, RectOf(view->Controller()->CurrentState()->LettersArray(x, y)->GetObject())))
                << x << ", " << y;
    EXPECT_GE(offer.y, GameplaceTemplate::k_hintsBottom - 0.5f) << "above the banner";
    // The row is centred on a canvas 1080 wide, so its right edge is half the canvas plus half the
    // row: a row 800 wide would end at 940.
    EXPECT_GE(offer.x, (1080 + HintButtonsTemplate::k_fullRowWidth) / 2) << "beside the row";
    EXPECT_LE(offer.x + offer.width, 1080 - Style::k_margin + 0.5f) << "inside the margin";
}
