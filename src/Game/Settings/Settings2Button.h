#pragma once
// Opens the music settings (sits on a button's object).
#include "Game/Settings/Settings2Popup.h"
#include "Game/Shell/PopupButton.h"

namespace Halvane::Quillory {

class Settings2Button : public PopupButton<Settings2Popup> {};

} // namespace Halvane::Quillory
