#pragma once
// The music popup: the music switch over the list of tracks.
#include "Engine/Core/Object.h"
#include "Game/Settings/Settings2Popup.h"

namespace Halvane::Quillory {

class Settings2PopupTemplate {
public:
    static Settings2Popup* Create(Engine::Object* parent);
    // One track row, as the popup makes them.
    static MusicElement* CreateElement(Engine::Object* parent);
};

} // namespace Halvane::Quillory
