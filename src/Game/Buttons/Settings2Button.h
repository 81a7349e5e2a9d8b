#pragma once
// Opens the music settings (sits on a button's object).
#include "Game/Buttons/PopupButton.h"
#include "Game/Popups/Settings2Popup.h"

namespace Halvane::Quillory {

class Settings2Button : public PopupButton<Settings2Popup> {};

} // namespace Halvane::Quillory
