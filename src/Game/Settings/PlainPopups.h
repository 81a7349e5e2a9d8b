#pragma once
// The two information popups, whose content is all in their templates: more games, and the
// credits of the music, sounds, fonts and texts the game ships.
#include "Game/Shell/DefaultPopup.h"

namespace Halvane::Quillory {

class MoreGamesPopup : public DefaultPopup<MoreGamesPopup> {
public:
    using DefaultPopup::DefaultPopup;
};

class MusicLicensesPopup : public DefaultPopup<MusicLicensesPopup> {
public:
    using DefaultPopup::DefaultPopup;
};

} // namespace Halvane::Quillory
