#pragma once
// The settings popup: the music and sound switches, the language button, the player's name and
// the buttons that lead out of the game (rating, sharing, a problem report, more games, the
// credits).
#include "Engine/Core/Object.h"
#include "Game/Settings/SettingsPopup.h"

namespace Halvane::Quillory {

class SettingsPopupTemplate {
public:
    static SettingsPopup* Create(Engine::Object* parent);
};

} // namespace Halvane::Quillory
