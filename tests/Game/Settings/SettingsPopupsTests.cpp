// The two settings popups over the real sound manager and the shipped music and languages: the
// switches act and are saved at once, the chosen track plays and is saved, and the language
// label names the translation in use.
#include "Game/Settings/Settings2Popup.h"
#include "Game/Settings/SettingsPopup.h"

#include "Engine/Core/ConstructionBatch.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Services/Localization/Localization.h"
#include "Game/Save/SaveSystem.h"
#include "Game/Shell/EventDispatcher.h"
#include "Game/Sound/BackgroundMusicManager.h"
#include "Game/Sound/SoundManager.h"
#include "Support/BarePopup.h"
#include "Support/RecordingAudioDevice.h"
#include "Support/ServiceTestFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Halvane::Quillory;

namespace {

// Both popups are tested against one sound manager whose output is recorded as text. The list of
// calls is declared before the runtime, so it is still there while the runtime is destroyed.
struct SettingsPopupsTest : ::testing::Test {
    ServiceTests::ServiceTestFolder folder;
    std::vector<std::string> calls;
    Engine::Runtime runtime;
    SoundManager* sound = nullptr;
    SoundManager::Parts sources; // what it plays on

    SettingsPopupsTest() {
        folder.Environment().Set("QUILLORY_ASSET_DIR", std::string(QUILLORY_ASSET_DIR));
        ServiceTests::ServiceTestFolder::ResetServices();
        // The recording device is installed after the services are reset and before the sound
        // manager is made, so that what the manager plays ends up in the list.
        Engine::AudioDevice::Install(std::make_unique<TestSupport::RecordingAudioDevice>(calls));
        BackgroundMusicManager::Clear();
        SaveSystem::UnloadApp();
        Engine::ConstructionBatch batch;
        auto* object = Engine::Object::Create("SoundManager");
        // Effects and music have a source each. The fixture keeps both so that a test can look at
        // the music source directly, since being muted leaves no line in the list.
        sources = {
            .soundSource =
                Engine::Object::Create("Sound", object)->AddComponent<Engine::AudioSource>(),
            .musicSource =
                Engine::Object::Create("Music", object)->AddComponent<Engine::AudioSource>()};
        sound = object->AddComponent<SoundManager>(sources);
    }
    ~SettingsPopupsTest() override {
        BackgroundMusicManager::Clear();
        SaveSystem::UnloadApp();
    }

    // The name matters: PartOf finds the switch again by it.
    static Engine::Toggle* Switch(Engine::Object* parent, const char* name) {
        return Engine::Object::Create(name, parent)->AddComponent<Engine::Toggle>();
    }
    SettingsPopup* MakeSettings() {
        Engine::ConstructionBatch batch;
        TestSupport::BarePopup popup(nullptr, "SettingsPopup");
        // The button and the label share this object, so PartOf with "Language" gives one or the
        // other by the type asked for.
        auto* language = Engine::Object::Create("Language", popup.panel);
        return popup.root->AddComponent<SettingsPopup>(
            SettingsPopup::Parts{.frame = popup.parts,
                                 .musicToggle = Switch(popup.panel, "Music"),
                                 .soundToggle = Switch(popup.panel, "Sound"),
                                 .languageButton = language->AddComponent<Engine::Button>(),
                                 .languageText = language->AddComponent<Engine::Label>()});
    }
    // The popup gets a function that makes a row, and it makes one for each clip. The mark is a
    // child with a name of its own, so that Marks can check that it is visible.
    Settings2Popup* MakeMusic() {
        Engine::ConstructionBatch batch;
        TestSupport::BarePopup popup(nullptr, "Settings2Popup");
        auto* tracks = Engine::Object::Create("Tracks", popup.panel);
        auto row = [](Engine::Object* parent) {
            auto* o = Engine::Object::Create("Track", parent);
            o->SetActive(false);
            return o->AddComponent<MusicElement>(
                MusicElement::Parts{.text = o->AddComponent<Engine::Label>(),
                                    .button = o->AddComponent<Engine::Button>(),
                                    .selectedObj = Engine::Object::Create("Mark", o),
                                    .selectedTextColor = Engine::Color::White(),
                                    .unselectedTextColor = Engine::Color::Black()});
        };
        return popup.root->AddComponent<Settings2Popup>(
            Settings2Popup::Parts{.frame = popup.parts,
                                  .musicToggle = Switch(popup.panel, "Music"),
                                  .musicElementPrefab = row,
                                  .content = &tracks->Transform()});
    }
    // Time passes in steps of a tenth of a second. The slack keeps rounding in the sum from adding
    // a step.
    void Run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.1)
            runtime.Step(0.1);
    }
    template <class P> void Open(P* popup) {
        popup->Open({});
        Run(1);
    }
    // A part made above, by its name under the popup's panel.
    template <class T> static T* PartOf(const Engine::Component* popup, const char* name) {
        return popup->GetObject()->Find(std::string("Panel/") + name)->GetComponent<T>();
    }
    // The track rows, in track order.
    static std::vector<MusicElement*> Tracks(const Settings2Popup& popup) {
        return popup.GetObject()->GetComponentsInChildren<MusicElement>(true);
    }
    // Which rows are marked, as "1" and "0" in track order.
    static std::string Marks(const Settings2Popup& popup) {
        // A row counts as "1" only if it says it is selected and its mark is visible. If the two
        // disagree it shows as "0". With two tracks and the second one chosen the result is "01".
        std::string marks;
        for (MusicElement* row : Tracks(popup))
            marks += row->IsSelected() && row->GetObject()->Find("Mark")->ActiveSelf() ? '1' : '0';
        return marks;
    }
};

} // namespace

TEST_F(SettingsPopupsTest, TheSwitchesActAtOnceAndAreSaved) {
    // A single byte is enough for a clip, as the device only writes down what it is asked to play.
    // The track runs before the popup opens, so that there is one to silence and start again.
    sound->PlayMusic(std::make_shared<Engine::AudioClip>("Morning", std::vector<std::uint8_t>{1}),
                     true);
    SettingsPopup* settings = MakeSettings();
    // The settings are changed before the popup opens. They differ on purpose: two switches wired
    // the wrong way round would both show the wrong state.
    AppSaveData& app = SaveSystem::LoadApp();
    app.MusicOn = true;
    app.SoundOn = false; // each switch shows its own setting
    Open(settings);
    EXPECT_TRUE(PartOf<Engine::Toggle>(settings, "Music")->IsOn());
    EXPECT_FALSE(PartOf<Engine::Toggle>(settings, "Sound")->IsOn());

    // Forgets the start of the track, so the list holds just what the switches cause.
    calls.clear();
    PartOf<Engine::Toggle>(settings, "Music")->SetIsOn(false);
    EXPECT_TRUE(sources.musicSource->Mute());
    EXPECT_FALSE(sources.musicSource->Enabled());
    // The sound was off while the music was switched off, so that gave no click. Here the setting
    // changes before the click is played, and one effect is heard.
    PartOf<Engine::Toggle>(settings, "Sound")->SetIsOn(true);
    EXPECT_EQ(calls, std::vector<std::string>{"effect ButtonClick"})
        << "the click of a switch turned on";
    PartOf<Engine::Toggle>(settings, "Sound")->SetIsOn(false);
    EXPECT_EQ(calls.size(), 1u) << "silent once turned off";

    PartOf<Engine::Toggle>(settings, "Music")->SetIsOn(true);
    EXPECT_EQ(calls.back(), "music Morning loop") << "the track starts again";
    // The test itself saves nothing, so what is read after this was stored by the switches.
    SaveSystem::UnloadApp();
    EXPECT_TRUE(SaveSystem::LoadApp().MusicOn);
    EXPECT_FALSE(SaveSystem::LoadApp().SoundOn);
}

TEST_F(SettingsPopupsTest, TheChosenTrackPlaysAndIsSavedAndMusicOffKeepsItSilent) {
    const auto& clips = BackgroundMusicManager::GetClips();
    // The test uses tracks 0 and 1, and the ASSERT stops it before it would index past the end.
    ASSERT_GE(clips.size(), 2u);
    Settings2Popup* music = MakeMusic();
    Open(music);
    ASSERT_EQ(Tracks(*music).size(), clips.size());
    EXPECT_EQ(Marks(*music).front(), '1') << "nothing saved yet: the first track";

    Tracks(*music)[1]->Select();
    EXPECT_EQ(calls.back(), "music " + clips[1]->Name() + " loop");
    EXPECT_EQ(SaveSystem::LoadApp().SelectedMusicId, clips[1]->Name());
    EXPECT_EQ(Marks(*music).substr(0, 2), "01");

    PartOf<Engine::Toggle>(music, "Music")->SetIsOn(false);
    // Cleared after the music is switched off, so the choice that follows is checked alone.
    calls.clear();
    Tracks(*music)[0]->Select();
    EXPECT_TRUE(calls.empty()) << "chosen while the music is off: nothing heard";
    EXPECT_EQ(SaveSystem::LoadApp().SelectedMusicId, clips[0]->Name());
    // Switching the music on plays the track chosen in the silence, not the second one that was
    // heard before.
    PartOf<Engine::Toggle>(music, "Music")->SetIsOn(true);
    EXPECT_EQ(calls, std::vector<std::string>{"music " + clips[0]->Name() + " loop"});
    SaveSystem::UnloadApp();
    EXPECT_EQ(SaveSystem::LoadApp().SelectedMusicId, clips[0]->Name());
}

TEST_F(SettingsPopupsTest, ASavedTrackThatNoLongerExistsShowsTheFirstOne) {
    // Changed in memory without a save: the popup reads the same shared record.
    SaveSystem::LoadApp().SelectedMusicId = "RemovedTrack";
    Settings2Popup* music = MakeMusic();
    Open(music);
    // The expected text follows the number of rows: three tracks would give "100".
    EXPECT_EQ(Marks(*music), "1" + std::string(Tracks(*music).size() - 1, '0'));
}

TEST_F(SettingsPopupsTest, TheLanguageLabelNamesTheTranslationAndFollowsAChange) {
    // Called for its effect: the languages are read during the steps that follow, and the locale
    // can be selected after that.
    Engine::Localization::Instance();
    Run(0.2); // the languages are read
    ASSERT_TRUE(Engine::Localization::Instance().IsReady());
    Engine::Localization::Instance().SetSelectedLocale("en");
    SaveSystem::LoadApp().TranslationCode = "en-web";
    SettingsPopup* settings = MakeSettings();
    Open(settings);
    EXPECT_EQ(PartOf<Engine::Label>(settings, "Language")->Text(), "World English Bible");

    // Changed while open, as the language popup does it.
    SaveSystem::LoadApp().TranslationCode = "es-rv1909";
    Engine::Localization::Instance().SetSelectedLocale("es");
    // The event comes last because the label reads the record and the language when it is told. No
    // step is run before the check, so the text has to change within this call.
    EventDispatcher::PostEvent(EventID::OnTranslationChanged);
    EXPECT_EQ(PartOf<Engine::Label>(settings, "Language")->Text(), "Reina-Valera 1909");

    // A saved translation no language offers: the language's own name.
    SaveSystem::LoadApp().TranslationCode = "es-gone";
    // The language is still "es", so its own name is there to fall back on when the code is not
    // found.
    EventDispatcher::PostEvent(EventID::OnTranslationChanged);
    EXPECT_EQ(PartOf<Engine::Label>(settings, "Language")->Text(), "Español");
}
