#pragma once
// Opens the settings (sits on a button's object).
#include "Game/Settings/SettingsPopup.h"
#include "Game/Shell/PopupButton.h"

namespace Halvane::Quillory {

class SettingsButton : public PopupButton<SettingsPopup> {};

} // namespace Halvane::Quillory
