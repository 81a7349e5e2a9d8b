#pragma once
// One track of the music list: its name, and a mark while it is the chosen one. A click chooses
// it and tells the list.
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Color.h"
#include "Engine/Services/AudioClip.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Label.h"

#include <functional>
#include <memory>
#include <string>

namespace Halvane::Quillory {

class MusicElement : public Engine::Component {
public:
    using Clip = std::shared_ptr<const Engine::AudioClip>;
    struct Parts {
        Engine::Ref<Engine::Label> text;
        Engine::Ref<Engine::Button> button;
        Engine::Ref<Engine::Object> selectedObj;
        Engine::Color selectedTextColor;
        Engine::Color unselectedTextColor;
    };
    explicit MusicElement(const Parts& parts) : m_parts(parts) {}

    // The track's id: its clip's name.
    const std::string& MusicId() const { return m_musicId; }
    const Clip& Audio() const { return m_audio; }

    void Set(Clip audio, std::function<void(const Clip&)> callback);
    void Select() { SetSelect(true, true); }
    // Shows the state; a selection with notify tells the list.
    void SetSelect(bool select, bool notify);
    bool IsSelected() const { return m_selected; }

    // How a track is named to the player: its name in the interface language when the table
    // "Music" has it, else the clip's name with its words spaced ("MorningMeadow" → "Morning
    // Meadow").
    static std::string DisplayName(const std::string& clipName);

protected:
    void Awake() override;

private:
    const Parts m_parts;
    std::string m_musicId;
    Clip m_audio;
    std::function<void(const Clip&)> m_callback;
    bool m_selected = false;
};

} // namespace Halvane::Quillory
