#pragma once
// The music settings: the music switch and the list of tracks, the chosen one marked and
// playing.
#include "Engine/Core/RectTransform.h"
#include "Engine/UI/Toggle.h"
#include "Game/Settings/MusicElement.h"
#include "Game/Shell/DefaultPopup.h"

#include <functional>
#include <vector>

namespace Halvane::Quillory {

class Settings2Popup : public DefaultPopup<Settings2Popup> {
public:
    struct Parts {
        PopupParts frame;
        Engine::Ref<Engine::Toggle> musicToggle;
        // Builds one track row under its parent (the template of a row).
        std::function<MusicElement*(Engine::Object* parent)> musicElementPrefab;
        Engine::Ref<Engine::RectTransform> content;
    };
    explicit Settings2Popup(Parts parts) : DefaultPopup(parts.frame), m_parts(std::move(parts)) {}

    // Plays the track, stores it as the choice and marks it.
    void HandleSelectBM(const MusicElement::Clip& clip);
    // Marks the row of the saved track, or the first row when no row has it.
    void UpdateUIElements();

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;

private:
    const Parts m_parts;
    std::vector<Engine::Ref<MusicElement>> m_elements; // one row per track, in track order
};

} // namespace Halvane::Quillory
