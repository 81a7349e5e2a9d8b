#pragma once
// Buttons that open a popup of the settings (each sits on a button's object).
#include "Game/Settings/PlainPopups.h"
#include "Game/Sharing/ReportPopup.h"
#include "Game/Shell/PopupButton.h"

namespace Halvane::Quillory {

class ReportButton : public PopupButton<ReportPopup> {};
class MoreGameButton : public PopupButton<MoreGamesPopup> {};
class MusicLicensesButton : public PopupButton<MusicLicensesPopup> {};

} // namespace Halvane::Quillory
