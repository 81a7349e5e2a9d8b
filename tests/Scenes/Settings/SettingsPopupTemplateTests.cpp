// The settings and music popups as the main menu opens them, in the house style.
#include "Scenes/Settings/Settings2PopupTemplate.h"
#include "Scenes/Settings/SettingsPopupTemplate.h"

#include "Scenes/SceneFixture.h"

#include "Engine/UI/Label.h"
#include "Engine/UI/Toggle.h"
#include "Game/Accessibility/AccessibilityPopup.h"
#include "Game/Save/SaveSystem.h"
#include "Game/Shell/ViewManager.h"
#include "Game/Sound/BackgroundMusicManager.h"
#include "Scenes/Accessibility/AccessibilityPopupTemplate.h"
#include "Scenes/Settings/LanguagePopupTemplate.h"
#include "Scenes/Shell/MainMenuTemplate.h"

#include <vector>

using namespace Halvane::Quillory;

namespace {

// Opens the settings, music, language and accessibility popups by pressing buttons, starting at
// the main menu, and checks what they show and store. The views share one canvas drawn by the
// headless backend, so a press goes to a point on the screen and colours are read back as pixels.
// The tests write to the shared save before opening a popup, which then has to show those values.
// The save and the music manager outlive a single fixture, so both are emptied before and after
// each test.
class SettingsPopupTemplateTest : public SceneTests::SceneFixture {
protected:
    SettingsPopupTemplateTest() {
        SaveSystem::UnloadApp();
        BackgroundMusicManager::Clear();
        SaveSystem::LoadApp().TranslationCode = "en-kjv";
        Engine::Object::Create("ViewManager", canvasObject)->AddComponent<ViewManager>();
        // The menu is given none of the popups created below, so its buttons have to reach them by
        // themselves.
        menu = MainMenuTemplate::Create(canvasObject, nullptr);
        settings = SettingsPopupTemplate::Create(canvasObject);
        music = Settings2PopupTemplate::Create(canvasObject);
        language = LanguagePopupTemplate::Create(canvasObject);
        accessibility = AccessibilityPopupTemplate::Create(canvasObject);
        WaitForLanguages();
        Engine::Localization::Instance().SetSelectedLocale("en");
        Run(0.6);
    }
    ~SettingsPopupTemplateTest() override {
        SaveSystem::UnloadApp();
        BackgroundMusicManager::Clear();
    }
    Engine::Object* Find(Engine::Object* root, const char* path) const {
        Engine::Object* found = root->Find(path);
        // Not fatal, since a fatal check cannot be used in a function that returns a value; the
        // path is reported before a caller uses a null result.
        EXPECT_TRUE(found) << path;
        return found;
    }
    static constexpr const char* k_body = "Panel/Card/Body/Content/";
    Engine::Toggle* Switch(const char* row) const {
        return settings->GetObject()
            ->Find(std::string(k_body) + row + "/Switch")
            ->GetComponent<Engine::Toggle>();
    }
    // The track rows, in track order.
    std::vector<MusicElement*> Tracks() const {
        return music->GetObject()->GetComponentsInChildren<MusicElement>(true);
    }

    MainMenuView* menu = nullptr;
    SettingsPopup* settings = nullptr;
    Settings2Popup* music = nullptr;
    LanguagePopup* language = nullptr;
    AccessibilityPopup* accessibility = nullptr;
};

} // namespace

TEST_F(SettingsPopupTemplateTest, TheMenuOpensTheSettingsWhoseLanguageButtonOpensTheLanguages) {
    // Set before the popup opens, so the switch has to take its state from the save. Sound is left
    // alone and is expected to be on in a fresh save.
    SaveSystem::LoadApp().MusicOn = false;
    Press(Find(menu->GetObject(), "MenuButtons/Settings"));
    Run(1);
    SavePng("settings-popup");
    ASSERT_TRUE(settings->IsOpening());
    EXPECT_TRUE(settings->Interactable());
    EXPECT_FALSE(Switch("Music")->IsOn());
    EXPECT_TRUE(Switch("Sound")->IsOn());
    EXPECT_EQ(Find(settings->GetObject(), (std::string(k_body) + "Language/Chooser/Text").c_str())
                  ->GetComponent<Engine::Label>()
                  ->Text(),
              "King James Version");
    // The music switch shows its off colour, the sound switch its on colour.
    EXPECT_TRUE(Near(PixelAt(Centre(Switch("Music")->GetObject()) + Engine::Vector2{40, 0}),
                     Style::Palette::Disabled));
    EXPECT_TRUE(Near(PixelAt(Centre(Switch("Sound")->GetObject()) - Engine::Vector2{40, 0}),
                     Style::Palette::Secondary));

    // One press turns false into true, and the save must hold it at once, without the popup being
    // closed or confirmed.
    Press(Switch("Music")->GetObject());
    EXPECT_TRUE(SaveSystem::LoadApp().MusicOn);
    Press(Find(settings->GetObject(), (std::string(k_body) + "Language/Chooser").c_str()));
    Run(1);
    EXPECT_TRUE(language->IsOpening());
    // Closed again so that it does not cover the settings when the next row is pressed.
    language->Close({});
    Run(1);

    // The accessibility section: its row opens the options' own popup over the settings.
    Press(Find(settings->GetObject(), (std::string(k_body) + "Actions/Accessibility").c_str()));
    Run(1);
    EXPECT_TRUE(accessibility->IsOpening());
    EXPECT_TRUE(settings->IsOpening());
}

TEST_F(SettingsPopupTemplateTest, TheMusicButtonOpensTheTracksWithTheChosenOneMarked) {
    const auto& clips = BackgroundMusicManager::GetClips();
    // Fatal, because the test goes on to index the third clip.
    ASSERT_GE(clips.size(), 3u);
    // The third clip is chosen, not the first, so a popup that simply marks its top row fails.
    SaveSystem::LoadApp().SelectedMusicId = clips[2]->Name();
    Press(Find(menu->GetObject(), "MenuButtons/Music"));
    Run(1);
    SavePng("settings2-popup");
    ASSERT_TRUE(music->IsOpening());
    const std::vector<MusicElement*> tracks = Tracks();
    ASSERT_EQ(tracks.size(), clips.size());
    // Named in the interface language, in the folder's order; the saved one highlighted.
    EXPECT_EQ(tracks[0]->GetObject()->Find("Name")->GetComponent<Engine::Label>()->Text(),
              "Evening Fields");
    auto* third = tracks[2]->GetObject();
    EXPECT_TRUE(Near(PixelAt(Centre(third) + Engine::Vector2{300, 0}), Style::Palette::Secondary));
    EXPECT_TRUE(Near(PixelAt(Centre(tracks[0]->GetObject()) + Engine::Vector2{300, 0}),
                     Style::Palette::Field));

    Press(tracks[0]->GetObject());
    // The save keeps the clip's Name(), not the text of the row's label. Choosing the first row
    // must also clear the third, which was marked until now.
    EXPECT_EQ(SaveSystem::LoadApp().SelectedMusicId, clips[0]->Name());
    EXPECT_TRUE(tracks[0]->IsSelected());
    EXPECT_FALSE(tracks[2]->IsSelected());
}
