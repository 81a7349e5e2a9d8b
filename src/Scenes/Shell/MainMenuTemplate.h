#pragma once
// The main menu: the logo, the large Play button, the round buttons to the settings, the
// backgrounds, the leaderboard and the coin store, and the top bar with named places for the
// coin bar and the score. Buttons whose screens do not exist yet are shown disabled (see
// MainMenuTemplate.cpp and docs/SCREENS.md for how a screen enables its own).
#include "Game/Shell/MainMenuView.h"

namespace Engine {
class Object;
}

namespace Halvane::Quillory {

class MainMenuTemplate {
public:
    // The places in the top bar that the coin bar and the score widgets fill, as paths from
    // the view's object.
    static constexpr const char* k_coinBarPlace = "TopBar/CoinBar";
    static constexpr const char* k_scorePlace = "TopBar/Score";
    // Where the daily verse's card goes, above Play.
    static constexpr const char* k_dailyVersePlace = "DailyVerse";

    // Builds the menu under parent (a full-screen object of the game's canvas), active, so that
    // it opens itself as the master view. Play opens levelOptionsView (disabled without one).
    static MainMenuView* Create(Engine::Object* parent, ViewBase* levelOptionsView = nullptr);
};

} // namespace Halvane::Quillory
