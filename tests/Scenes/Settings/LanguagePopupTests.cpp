// The language popup: a row per translation of every interface language, the one in use on
// top and highlighted; choosing another stores it and switches the language behind the loading
// overlay, choosing the same one just closes.
#include "Scenes/Settings/LanguagePopupTemplate.h"
#include "Scenes/Shell/LoadingAnimTemplate.h"

#include "Scenes/SceneFixture.h"

#include "Game/Save/SaveSystem.h"
#include "Game/Shell/EventDispatcher.h"

using namespace Halvane::Quillory;

namespace {

// Drives the language popup on a headless canvas and checks its row order, its highlight and what
// pressing Select leads to. Each test starts from a save that names en-web and from an English
// locale, opens the popup, presses objects where they are drawn, then reads the save, the
// localization and the overlay. The save, the localization and this counter outlive a single
// fixture, so the constructor sets them anew for each test. The counter records translation change
// events, which tells a real switch from a mere closing.
int s_translationChanges = 0;
void CountChange(const std::any&) {
    ++s_translationChanges;
}

class LanguagePopupTest : public SceneTests::SceneFixture {
protected:
    LanguagePopupTest() {
        SaveSystem::UnloadApp();
        SaveSystem::LoadApp().TranslationCode = "en-web";
        s_translationChanges = 0;
        popup = LanguagePopupTemplate::Create(canvasObject);
        loading = LoadingAnimTemplate::Create(canvasObject);
        WaitForLanguages();
        // Selected once the languages are ready. The switch test has to begin away from "es", or
        // its final check would prove nothing.
        Engine::Localization::Instance().SetSelectedLocale("en");
    }
    ~LanguagePopupTest() override { SaveSystem::UnloadApp(); }
    void OpenPopup() {
        popup->Open({});
        Run(1);
    }
    // The rows as they stand, top to bottom.
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        Engine::Object* list = popup->GetObject()->Find("Panel/Card/Body/Content/List");
        for (int i = 0; i < list->ChildCount(); ++i)
            rows.push_back(list->Child(i)->GetComponent<LanguageItem>()->TranslationCode());
        return rows;
    }
    // Returns null for a code without a row, and the tests use the result at once, so pass only
    // codes that Rows() would list.
    LanguageItem* Row(const std::string& code) const {
        for (LanguageItem* item : popup->GetObject()->GetComponentsInChildren<LanguageItem>(true))
            if (item->TranslationCode() == code)
                return item;
        return nullptr;
    }

    LanguagePopup* popup = nullptr;
    LoadingAnim* loading = nullptr;
    // Subscribed before the constructor body runs; the body then sets the counter to zero, so
    // events counted before that are dropped.
    Engine::Subscription changes =
        EventDispatcher::Subscribe(EventID::OnTranslationChanged, CountChange);
};

} // namespace

TEST_F(LanguagePopupTest, TheTranslationInUseIsOnTopAndHighlighted) {
    OpenPopup();
    SavePng("language-popup");
    EXPECT_EQ(Rows(), (std::vector<std::string>{"en-web", "en-kjv", "es-rv1909"}));
    EXPECT_TRUE(Row("en-web")->ToggleComponent()->IsOn());
    EXPECT_FALSE(Row("en-kjv")->ToggleComponent()->IsOn());
    EXPECT_TRUE(Near(PixelAt(Centre(Row("en-web")->GetObject()) + Engine::Vector2{300, 0}),
                     Style::Palette::Secondary));
    EXPECT_EQ(Row("es-rv1909")->GetObject()->Find("Name")->GetComponent<Engine::Label>()->Text(),
              "Reina-Valera 1909");
}

TEST_F(LanguagePopupTest, ChoosingTheSameTranslationOnlyCloses) {
    OpenPopup();
    // The highlighted row is left as it is, so Select confirms en-web again.
    Press(popup->GetObject()->Find("Panel/Card/Body/Content/Select"));
    EXPECT_FALSE(loading->GetObject()->ActiveSelf());
    Run(1.5);
    EXPECT_FALSE(popup->GetObject()->ActiveSelf());
    EXPECT_EQ(s_translationChanges, 0);
}

TEST_F(LanguagePopupTest, AnotherLanguagesTranslationSwitchesTheLanguageAfterASecond) {
    OpenPopup();
    Press(Row("es-rv1909")->GetObject());
    EXPECT_TRUE(Row("es-rv1909")->ToggleComponent()->IsOn());
    EXPECT_FALSE(Row("en-web")->ToggleComponent()->IsOn()) << "one row at a time";
    // Press steps a single frame of 1/60 s, so the overlay is up while the save still says en-web;
    // the 15 frames of Run(1.5) then go past the second.
    Press(popup->GetObject()->Find("Panel/Card/Body/Content/Select"));
    EXPECT_TRUE(loading->GetObject()->ActiveSelf());
    EXPECT_EQ(SaveSystem::LoadApp().TranslationCode, "en-web") << "not before the second";
    Run(1.5);
    EXPECT_EQ(SaveSystem::LoadApp().TranslationCode, "es-rv1909");
    EXPECT_EQ(Engine::Localization::Instance().SelectedLocale()->Code(), "es");
    EXPECT_EQ(s_translationChanges, 1);
    EXPECT_FALSE(loading->GetObject()->ActiveSelf());
    EXPECT_FALSE(popup->GetObject()->ActiveSelf());
}
