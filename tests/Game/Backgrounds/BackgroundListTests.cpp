// The background list and the unlock popup over a small catalogue: cell states and order,
// free switches between owned backgrounds, and buying one with enough coins or too few.
#include "Game/Backgrounds/BackgroundList.h"
#include "Game/Backgrounds/BackgroundManager.h"
#include "Game/Backgrounds/UnlockBackgroundPopup.h"

#include "Engine/Core/ConstructionBatch.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Services/Localization/LocalizedText.h"
#include "Game/Coins/Wallet.h"
#include "Game/Common/GameConfig.h"
#include "Game/Save/SaveSystem.h"
#include "Game/Shell/EventDispatcher.h"
#include "Game/Shell/Toast.h"
#include "PlainBackground.h"
#include "Support/BarePopup.h"
#include "Support/ServiceTestFolder.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace Halvane::Quillory;
using BackgroundTests::Plain;

namespace {

// Counts the calls of Wallet::Changed. It has to be a global because the listener is a plain
// function, so the fixture's constructor sets it back to 0 for each test.
int s_coinUpdates = 0;
void CountCoins(int) {
    ++s_coinUpdates;
}
// Makes a listener that throws, so that a test can break off a purchase at the moment the new
// background is announced.
void Fail(const std::any&) {
    throw std::runtime_error("a listener fails");
}

// Members are constructed in this order and destroyed in reverse, so the folder and the runtime
// exist before a test builds anything and outlive the coin subscription. The pointers stay null
// until Build has run.
struct BackgroundListTest : ::testing::Test {
    ServiceTests::ServiceTestFolder folder;
    Engine::Runtime runtime;
    BackgroundManager* manager = nullptr;
    BackgroundList* list = nullptr;
    Engine::Object* content = nullptr; // where the list puts its cells
    UnlockBackgroundPopup* popup = nullptr;
    Toast* toast = nullptr;
    int storeOpened = 0;
    Engine::Subscription coins = Wallet::Changed.Subscribe(CountCoins);

    // Drops save data left loaded by an earlier test, so that the first LoadApp in this one starts
    // afresh.
    BackgroundListTest() {
        SaveSystem::UnloadApp();
        s_coinUpdates = 0;
    }
    // The destructor's body runs before the members are destroyed, so the save data is unloaded
    // while the folder is still there.
    ~BackgroundListTest() override { SaveSystem::UnloadApp(); }

    // Makes the manager, the list with its cells' prefab, the popup and the toast in one batch. A
    // test that needs certain coins or owned ids writes them to the save data before calling this,
    // and runs a frame afterwards before it reads the cells.
    void Build() {
        Engine::ConstructionBatch batch;
        manager = Engine::Object::Create("Backgrounds")
                      ->AddComponent<BackgroundManager>(std::vector<Background>{
                          Plain("bg_def"), Plain("a"), Plain("b"), Plain("c"), Plain("d")});
        auto* view = Engine::Object::Create("View");
        content = Engine::Object::Create("Content", view);
        // The names Picture, Selected and Lock are what PartOf searches for, so a name changed
        // here must change in the tests too.
        auto cell = [](Engine::Object* parent) {
            auto* o = Engine::Object::Create("Cell", parent);
            o->SetActive(false);
            o->AddComponent<Engine::Button>();
            return o->AddComponent<BackgroundSelector>(BackgroundSelector::Parts{
                .image = Engine::Object::Create("Picture", o)->AddComponent<Engine::Image>(),
                .selectedObj = Engine::Object::Create("Selected", o),
                .lockObj = Engine::Object::Create("Lock", o)});
        };
        list = view->AddComponent<BackgroundList>(BackgroundList::Parts{
            .backgroundObjectPrefab = cell, .content = &content->Transform()});
        TestSupport::BarePopup frame(nullptr, "Unlock");
        auto* ok = Engine::Object::Create("Ok", frame.panel)->AddComponent<Engine::Button>();
        auto* ask =
            Engine::Object::Create("Ask", frame.panel)->AddComponent<Engine::LocalizedText>();
        // Stands in for opening the store: it counts the calls, so a test can tell that the popup
        // asked for it.
        popup = frame.root->AddComponent<UnlockBackgroundPopup>(UnlockBackgroundPopup::Parts{
            .frame = frame.parts, .askText = ask, .okButton = ok, .openCoinStore = [this] {
                ++storeOpened;
            }});
        toast = TestSupport::BareToast();
    }
    // Steps the runtime in tenths of a second. Ten additions of 0.1 give 0.9999999999999999, so
    // without the small margin Run(1) would take an eleventh step.
    void Run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.1)
            runtime.Step(0.1);
    }
    // Searches by id on each call, so it finds the right cell after the list has been reordered.
    // Each child of the content must hold a selector with a background, as neither is checked. An
    // unknown id throws, which fails the test with the id in the message.
    BackgroundSelector& Cell(const std::string& id) {
        for (auto& child : content->Children())
            if (auto* cell = child->GetComponent<BackgroundSelector>();
                cell->GetBackground()->Id() == id)
                return *cell;
        throw std::runtime_error("no cell " + id);
    }
    // A part of the cell, by its name in the cell made above.
    Engine::Object* PartOf(const std::string& id, const char* name) {
        return Cell(id).GetObject()->Find(name);
    }
    // The ids in display order.
    std::string Order() const {
        // A space follows each id, the last one included, which is why the expected strings end in
        // a space.
        std::string order;
        for (auto& child : content->Children())
            order += child->GetComponent<BackgroundSelector>()->GetBackground()->Id() + " ";
        return order;
    }
    // Reopens the view, as the player does.
    void Reopen() {
        list->GetObject()->SetActive(false);
        list->GetObject()->SetActive(true);
    }
    // Read from the current configuration, so the tests set balances relative to the price and
    // hold when it changes.
    static int Cost() { return GameConfig::Current().CostUnlockBackground; }
};

} // namespace

TEST_F(BackgroundListTest, AFirstRunShowsTheFreeBackgroundSelectedAndTheOthersLockedAndDimmed) {
    Build();
    Run(0.1);
    // With no earlier choice, the free entry leads and the locked ones keep the order of the
    // catalogue.
    EXPECT_EQ(Order(), "bg_def a b c d ");
    EXPECT_EQ(Cell("bg_def").State(), BackgroundState::Selected);
    EXPECT_TRUE(PartOf("bg_def", "Selected")->ActiveSelf());
    EXPECT_FALSE(PartOf("bg_def", "Lock")->ActiveSelf());
    for (const char* id : {"a", "b", "c", "d"}) {
        EXPECT_EQ(Cell(id).State(), BackgroundState::Locked) << id;
        EXPECT_TRUE(PartOf(id, "Lock")->ActiveSelf()) << id;
        EXPECT_FALSE(PartOf(id, "Selected")->ActiveSelf()) << id;
        EXPECT_EQ(PartOf(id, "Picture")->GetComponent<Engine::Image>()->color,
                  BackgroundSelector::k_lockedTint)
            << id;
    }
    EXPECT_TRUE(PartOf("a", "Picture")->GetComponent<Engine::Image>()->GetSprite())
        << "the thumbnail";
}

TEST_F(BackgroundListTest, TheSelectedComesFirstThenTheOtherOwnedLatestFirstThenTheLocked) {
    AppSaveData& app = SaveSystem::LoadApp();
    // The ids are stored with the earliest first. With b selected, the remaining owned ones are
    // read backwards as c, a. Then come bg_def, which is not in this stored list, and d, in
    // catalogue order.
    app.OwnedBackgroundIds = HashSetByList<std::string>(std::vector<std::string>{"a", "b", "c"});
    app.SelectedBackgroundId = "b";
    Build();
    Run(0.1);
    EXPECT_EQ(Order(), "b c a bg_def d ");

    // Switching between owned backgrounds is free and follows in the list at once.
    const int coins = app.Coin;
    Cell("c").SelectBackground();
    EXPECT_EQ(manager->CurrentBackgroundId(), "c");
    EXPECT_EQ(Cell("c").State(), BackgroundState::Selected);
    EXPECT_EQ(Cell("b").State(), BackgroundState::Unselected);
    // The save data has not been unloaded since app was taken, so this reads the live balance.
    EXPECT_EQ(app.Coin, coins);
    Cell("c").SelectBackground(); // already selected: nothing
    Reopen();
    // The order is checked after reopening. The stored ids are still a, b, c, so with c in front
    // the others follow as b, a.
    EXPECT_EQ(Order(), "c b a bg_def d ");
}

TEST_F(BackgroundListTest, BuyingWithExactlyThePriceOwnsAndSelectsIt) {
    // The boundary case: the lowest balance that is enough, which must leave exactly 0.
    SaveSystem::LoadApp().Coin = Cost();
    Build();
    Run(0.1);
    // On a locked cell the same call that switches between owned backgrounds opens the popup with
    // that background on offer. Nothing is paid until UnlockBackground.
    Cell("c").SelectBackground();
    EXPECT_EQ(popup->Offered()->Id(), "c");
    Run(1);
    EXPECT_TRUE(popup->IsOpening());
    popup->UnlockBackground();
    AppSaveData& app = SaveSystem::LoadApp();
    EXPECT_EQ(app.Coin, 0);
    // One purchase gives one announcement. Setting Coin directly at the start bypassed the wallet
    // and was not counted.
    EXPECT_EQ(s_coinUpdates, 1);
    EXPECT_EQ(app.OwnedBackgroundIds.Items().count("c"), 1u);
    EXPECT_EQ(manager->CurrentBackgroundId(), "c");
    EXPECT_EQ(Cell("c").State(), BackgroundState::Selected);
    // No frame has run since the purchase, so the new scene cannot have finished its fade yet.
    EXPECT_LT(manager->CurrentBackgroundObject()->Fade()->alpha, 1) << "fading in";
    Run(1.1);
    EXPECT_EQ(manager->GetObject()->ChildCount(), 1) << "the old one gone once faded";
    EXPECT_FALSE(popup->GetObject()->ActiveSelf());
    // Unloading makes the next LoadApp read what was stored, not what was in memory. The reference
    // app must not be used after this.
    SaveSystem::UnloadApp();
    EXPECT_EQ(SaveSystem::LoadApp().SelectedBackgroundId, "c") << "saved at once";
    EXPECT_EQ(SaveSystem::LoadApp().Coin, 0);
}

TEST_F(BackgroundListTest, WithTooFewCoinsTheToastAndTheStoreComeAndNothingChanges) {
    // One coin short, the highest balance that must still be refused.
    SaveSystem::LoadApp().Coin = Cost() - 1;
    Build();
    Run(0.1);
    Cell("a").SelectBackground();
    Run(1);
    popup->UnlockBackground();
    EXPECT_EQ(storeOpened, 1);
    EXPECT_FALSE(toast->IsQueueCompleted()) << "the not-enough-coins toast is on";
    EXPECT_EQ(SaveSystem::LoadApp().Coin, Cost() - 1);
    EXPECT_EQ(Cell("a").State(), BackgroundState::Locked);
    EXPECT_EQ(manager->CurrentBackgroundId(), "bg_def");
    // The popup closes itself after the refusal, and three steps are enough for that.
    Run(0.3);
    EXPECT_FALSE(popup->GetObject()->ActiveSelf());
}

TEST_F(BackgroundListTest, TheBackgroundOnScreenIsNotBoughtAgain) {
    // Plenty of coins, so a refusal cannot be due to the balance.
    SaveSystem::LoadApp().Coin = 5 * Cost();
    Build();
    Run(0.1);
    // The popup is opened directly, because selecting the cell of the background already on screen
    // does nothing and would never offer it.
    popup->Open(manager->GetBackgrounds().front(), {});
    Run(1);
    popup->UnlockBackground();
    EXPECT_EQ(SaveSystem::LoadApp().Coin, 5 * Cost());
    Run(0.3);
    EXPECT_TRUE(popup->GetObject()->ActiveSelf()) << "it stays open";
}

TEST_F(BackgroundListTest, ABoughtBackgroundIsPaidAndOwnedEvenWhenShowingItFails) {
    SaveSystem::LoadApp().Coin = Cost();
    Build();
    Run(0.1);
    popup->Open(Cell("d").GetBackground().value(), {});
    // Subscribed after the first frame, because the manager announces its opening background too
    // and that announcement must not meet the throwing listener.
    auto failing = EventDispatcher::Subscribe(EventID::OnBackgroundChanged, Fail);
    EXPECT_THROW(popup->UnlockBackground(), std::runtime_error);
    // Reading the data afresh shows that the payment and the ownership were stored although the
    // call ended in an exception.
    SaveSystem::UnloadApp();
    const AppSaveData& saved = SaveSystem::LoadApp();
    EXPECT_EQ(saved.Coin, 0);
    EXPECT_EQ(saved.OwnedBackgroundIds.Items().count("d"), 1u);
}
