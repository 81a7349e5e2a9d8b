// The choice of translation over the shipped languages: every translation of every language is
// a row; choosing one switches the translation and its interface language together a second
// later (real time), every text follows and OnTranslationChanged reaches its listeners.
#include "Game/Settings/LanguagePopup.h"

#include "Engine/Core/ConstructionBatch.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"
#include "Engine/Services/Localization/Localization.h"
#include "Engine/Services/Localization/LocalizedText.h"
#include "Engine/UI/ToggleGroup.h"
#include "Game/Save/SaveSystem.h"
#include "Game/Shell/EventDispatcher.h"
#include "Game/Shell/LoadingAnim.h"
#include "Support/BarePopup.h"
#include "Support/ServiceTestFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Halvane::Quillory;

namespace {

// The listener is a plain function without a fixture to write to, so the count is static and the
// fixture sets it back to 0.
int s_changes = 0;
void CountChange(const std::any&) {
    ++s_changes;
}

// Members are destroyed in reverse order, so the runtime goes before the folder it worked in. The
// popup is not built in the constructor: a test can first change the saved translation that the
// rows are to show.
struct LanguagePopupTest : ::testing::Test {
    ServiceTests::ServiceTestFolder folder;
    Engine::Runtime runtime;
    LanguagePopup* popup = nullptr;
    LoadingAnim* overlay = nullptr;
    Engine::Label* title = nullptr; // a localised text elsewhere on screen
    Engine::Subscription changes =
        EventDispatcher::Subscribe(EventID::OnTranslationChanged, CountChange);

    LanguagePopupTest() {
        // The asset folder is named before the services are reset, so that those made afterwards
        // find the shipped languages.
        folder.Environment().Set("QUILLORY_ASSET_DIR", std::string(QUILLORY_ASSET_DIR));
        ServiceTests::ServiceTestFolder::ResetServices();
        SaveSystem::UnloadApp();
        s_changes = 0;
        // Called for its effect: the languages are read during the step that follows, and "en" can
        // be selected only after that. English with "en-kjv" is the state the tests start from.
        Engine::Localization::Instance();
        runtime.Step(0.1); // the languages are read
        Engine::Localization::Instance().SetSelectedLocale("en");
        SaveSystem::LoadApp().TranslationCode = "en-kjv";
    }
    ~LanguagePopupTest() override {
        // The time scale is static, and a test that pauses the game must not leave the next one
        // paused.
        Engine::Time::timeScale = 1;
        SaveSystem::UnloadApp();
    }

    void Build() {
        Engine::ConstructionBatch batch;
        TestSupport::BarePopup frame(nullptr, "LanguagePopup");
        auto* list = Engine::Object::Create("List", frame.panel);
        auto* group = list->AddComponent<Engine::ToggleGroup>();
        auto* select =
            Engine::Object::Create("Select", frame.panel)->AddComponent<Engine::Button>();
        // Makes a row in code. The label and the toggle sit on the row's own object, which is why
        // a test can ask the item itself for its label.
        auto row = [](Engine::Object* parent) {
            auto* o = Engine::Object::Create("Row", parent);
            return o->AddComponent<LanguageItem>(
                LanguageItem::Parts{.text = o->AddComponent<Engine::Label>(),
                                    .deselectTextColor = Engine::Color::Black(),
                                    .toggle = o->AddComponent<Engine::Toggle>()});
        };
        popup = frame.root->AddComponent<LanguagePopup>(
            LanguagePopup::Parts{.frame = frame.parts,
                                 .languageItemPrefab = row,
                                 .toggleGroup = group,
                                 .content = &list->Transform(),
                                 .selectButton = select});
        auto* overlayObject = Engine::Object::Create("LoadingAnim");
        // Hidden to begin with, so finding it active later means that the popup has shown it.
        overlayObject->SetActive(false);
        overlay = overlayObject->AddComponent<LoadingAnim>();
        auto* titleObject = Engine::Object::Create("Title");
        title = titleObject->AddComponent<Engine::Label>();
        // This text lies outside the popup and changes only if the new language reaches the whole
        // screen.
        titleObject->AddComponent<Engine::LocalizedText>()->SetString({"Settings", "title"});
    }
    // The small slack absorbs rounding. Ten times 0.1 adds up to 0.9999999999999999, which is
    // still below 1, so without it Run(1) would take an eleventh step.
    void Run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.1)
            runtime.Step(0.1);
    }
    void Open() {
        popup->Open({});
        Run(1);
    }
    // The rows, top to bottom.
    std::vector<LanguageItem*> Rows() const {
        return popup->GetObject()->GetComponentsInChildren<LanguageItem>(true);
    }
    // Gives null when no row has the code. Choose uses the result unchecked, so it needs a code
    // that is among the rows.
    LanguageItem* Row(const std::string& code) const {
        for (LanguageItem* item : Rows())
            if (item->TranslationCode() == code)
                return item;
        return nullptr;
    }
    // Turns the row on and then confirms by calling the popup directly, without a click on the
    // select button.
    void Choose(const std::string& code) {
        Row(code)->ToggleComponent()->SetIsOn(true);
        popup->SelectLanguage();
    }
    bool Shown() const { return popup->GetObject()->ActiveSelf(); }
};

} // namespace

TEST_F(LanguagePopupTest, EveryTranslationOfEveryLanguageIsARowByItsOwnName) {
    Build();
    Open();
    std::vector<std::string> rows;
    for (LanguageItem* item : Rows())
        rows.push_back(item->Locale() + " " + item->TranslationCode() + " " +
                       item->GetComponent<Engine::Label>()->Text());
    EXPECT_EQ(rows, (std::vector<std::string>{"en en-kjv King James Version",
                                              "en en-web World English Bible",
                                              "es es-rv1909 Reina-Valera 1909"}));
    EXPECT_TRUE(Row("en-kjv")->ToggleComponent()->IsOn());
    EXPECT_FALSE(Row("es-rv1909")->ToggleComponent()->IsOn());
}

TEST_F(LanguagePopupTest, AnotherLanguagesTranslationSwitchesBothASecondLaterInRealTime) {
    Build();
    Open();
    EXPECT_EQ(title->Text(), "Settings");
    Engine::Time::timeScale = 0; // the game paused: the second is the clock's, not the game's
    Choose("es-rv1909");
    EXPECT_TRUE(overlay->GetObject()->ActiveSelf());
    // The two runs stand on either side of the second: after 0.9 nothing may have changed, after
    // 1.1 in all the switch must be done.
    Run(0.9);
    EXPECT_EQ(SaveSystem::LoadApp().TranslationCode, "en-kjv");
    EXPECT_EQ(s_changes, 0);
    Run(0.2);
    EXPECT_EQ(SaveSystem::LoadApp().TranslationCode, "es-rv1909");
    EXPECT_EQ(Engine::Localization::Instance().SelectedLocale()->Code(), "es");
    EXPECT_EQ(s_changes, 1);
    EXPECT_FALSE(overlay->GetObject()->ActiveSelf());
    EXPECT_EQ(title->Text(), "Ajustes") << "every text follows";
    Engine::Time::timeScale = 1;
    Run(0.3);
    EXPECT_FALSE(Shown());
    // Drops the record in memory, so the next LoadApp has to take the translation from the store.
    SaveSystem::UnloadApp();
    EXPECT_EQ(SaveSystem::LoadApp().TranslationCode, "es-rv1909") << "saved";
}

TEST_F(LanguagePopupTest, AnotherTranslationOfTheSameLanguageKeepsTheLanguageAndStillAnnounces) {
    Build();
    Open();
    Choose("en-web");
    Run(1.1);
    EXPECT_EQ(SaveSystem::LoadApp().TranslationCode, "en-web");
    // The language stays "en", so the one announcement comes from the change of translation alone.
    EXPECT_EQ(Engine::Localization::Instance().SelectedLocale()->Code(), "en");
    EXPECT_EQ(s_changes, 1);
}

TEST_F(LanguagePopupTest, TheRowInUseClosesAtOnceWithoutOverlayOrAnnouncement) {
    Build();
    Open();
    Choose("en-kjv");
    EXPECT_FALSE(overlay->GetObject()->ActiveSelf());
    // Longer than the second a real switch takes, so an announcement that came late would still be
    // counted.
    Run(1.2);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(s_changes, 0);
}

TEST_F(LanguagePopupTest, ASavedTranslationNoLanguageOffersLeavesEveryRowOff) {
    // Set before the popup is built. This is also the code a new app record starts with, and none
    // of the three shipped translations has it.
    SaveSystem::LoadApp().TranslationCode = "en-niv";
    Build();
    Open();
    for (LanguageItem* item : Rows())
        EXPECT_FALSE(item->ToggleComponent()->IsOn()) << item->TranslationCode();
}
