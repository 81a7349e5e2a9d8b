#pragma once
// The popups of plain information: more games (with the link to the maker's games) and the
// credits of the music, sounds, fonts and Bible texts the game ships, with their licences.
#include "Engine/Core/Object.h"
#include "Game/Settings/PlainPopups.h"

namespace Halvane::Quillory {

class MoreGamesPopupTemplate {
public:
    static MoreGamesPopup* Create(Engine::Object* parent);
};

class MusicLicensesPopupTemplate {
public:
    static MusicLicensesPopup* Create(Engine::Object* parent);
};

} // namespace Halvane::Quillory
