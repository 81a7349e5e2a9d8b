#pragma once
// Opens the settings (sits on a button's object).
#include "Game/Buttons/PopupButton.h"
#include "Game/Popups/SettingsPopup.h"

namespace Halvane::Quillory {

class SettingsButton : public PopupButton<SettingsPopup> {};

} // namespace Halvane::Quillory
