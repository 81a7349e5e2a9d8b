#include "Scenes/Shell/MainMenuTemplate.h"

#include "Game/Backgrounds/BackgroundButton.h"
#include "Game/Coins/StoreButton.h"
#include "Game/Leaderboard/LeaderboardButton.h"
#include "Game/Settings/Settings2Button.h"
#include "Game/Settings/SettingsButton.h"
#include "Game/Shell/PlayButton.h"
#include "Scenes/Kit/Icons.h"
#include "Scenes/Kit/Kit.h"
#include "Scenes/Kit/Logo.h"
#include "Scenes/Kit/TopBar.h"

namespace Halvane::Quillory {

namespace {

using Engine::Object;

// What a menu button does, put on its object: a screen's opener component.
template <class Opener> void Attach(Engine::Button* button) {
    button->GetObject()->AddComponent<Opener>();
}

// The round buttons, left to right. A screen that exists names its opener here (for example
// Attach<SettingsButton>); a button without one is shown disabled.
struct MenuButton {
    const char* name;
    const char* labelKey; // in the table "MainMenu"
    void (*icon)(Object* face, float side);
    void (*attach)(Engine::Button* button);
};
constexpr MenuButton k_menuButtons[] = {
    {"Settings", "settings", Icons::Gear, Attach<SettingsButton>},
    {"Music", "music", Icons::Note, Attach<Settings2Button>},
    {"Backgrounds", "backgrounds", Icons::Picture, Attach<BackgroundButton>},
    {"Leaderboard", "leaderboard", Icons::Podium, Attach<LeaderboardButton>},
    {"Store", "store", Icons::CoinPlus, Attach<StoreButton>},
};

constexpr float k_roundDiameter = 148;

void BuildRoundButtons(Object* view) {
    constexpr int count = int(std::size(k_menuButtons));
    // The buttons and their names sit on a veil, readable over any background.
    Kit::Shape(Kit::Node(view, "Dock", Place::Bottom(166, 296, Style::k_margin / 2)),
               Style::Palette::Veil, Style::k_cardRadius);
    Object* row = Kit::Node(view, "MenuButtons", Place::Bottom(190, 240, Style::k_margin));
    const float slot = Style::k_contentWidth / count;
    for (int i = 0; i < count; ++i) {
        const MenuButton& entry = k_menuButtons[i];
        const float x = slot * (float(i) + 0.5f);
        Engine::Button* button =
            Kit::RoundButton(row, entry.name, {x, k_roundDiameter / 2}, k_roundDiameter);
        entry.icon(Kit::FaceOf(button), k_roundDiameter);
        auto* label =
            Kit::Text(row, std::string(entry.name) + " Label",
                      Place::Centred(x, k_roundDiameter + 44, slot - Style::k_grid, 48),
                      Engine::LocalizedString("MainMenu", entry.labelKey), Style::Face::BodyBold,
                      Style::TypeSize::Small, Style::Palette::PrimaryText);
        // Long names (in Spanish above all) shrink to their slot rather than run into the next.
        label->SetWrapping(false);
        label->SetFontSizeRange(Style::TypeSize::Small * 0.7f, Style::TypeSize::Small);
        label->SetAutoSizing(true);
        if (entry.attach)
            entry.attach(button);
        else
            Kit::SetEnabled(button, false);
    }
}

} // namespace

MainMenuView* MainMenuTemplate::Create(Object* parent, ViewBase* levelOptionsView) {
    Kit::ViewFrame view(parent, "MainMenuView");
    Object* root = view.Root();

    Kit::TopBar topBar(root);
    topBar.CoinBarPlace(Kit::TopBar::At::Start);
    topBar.ScorePlace();

    Kit::Logo(root, Place::Middle(0, -440, 880, 130));
    Kit::Shape(Kit::Node(root, "TaglineVeil", Place::Middle(0, -310, 900, 84)),
               Style::Palette::Veil, 42);
    auto* tagline = Kit::Text(root, "Tagline", Place::Middle(0, -310, 860, 60),
                              Engine::LocalizedString("MainMenu", "tagline"), Style::Face::Body,
                              Style::TypeSize::Body, Style::Palette::SecondaryText);
    // One line on its veil, in every language.
    tagline->SetWrapping(false);
    tagline->SetFontSizeRange(Style::TypeSize::Small * 0.8f, Style::TypeSize::Body);
    tagline->SetAutoSizing(true);

    Kit::Node(root, k_dailyVersePlace, Place::Middle(0, -165, 900, Style::PillHeight::Regular));

    Engine::Button* play =
        Kit::PillButton(root, "PlayButton", Place::Middle(0, 40, 620, Style::PillHeight::Lead),
                        Engine::LocalizedString("MainMenu", "play"));
    if (levelOptionsView)
        play->GetObject()->AddComponent<PlayButton>(
            PlayButton::Parts{.levelOptionsView = levelOptionsView});
    else
        Kit::SetEnabled(play, false);

    BuildRoundButtons(root);

    // Active, so that it wakes and opens itself as the master view.
    root->SetActive(true);
    return view.Add<MainMenuView>(view.parts);
}

} // namespace Halvane::Quillory
