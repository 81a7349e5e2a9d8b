#pragma once
// The one persistent player of sound effects and background music, with the two switches of
// the settings. The first manager to wake survives scene changes; a later one destroys itself.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Services/AudioClip.h"
#include "Engine/Services/AudioSource.h"
#include "Game/Sound/SoundId.h"

#include <map>
#include <memory>
#include <string>

namespace Halvane::Quillory {

class SoundManager : public Engine::Component {
public:
    // Either may be none: what it would play is not heard.
    struct Parts {
        Engine::Ref<Engine::AudioSource> soundSource; // overlapping one-shot effects
        Engine::Ref<Engine::AudioSource> musicSource; // the background music
    };
    explicit SoundManager(Parts parts) : m_parts(std::move(parts)) {}

    // The live manager, adopted from the loaded scenes when none is known yet.
    static SoundManager* Instance();

    // Plays the effect once over whatever plays; a missing clip logs a warning (with context as
    // the log's context) every time, but is looked up only once per run.
    void PlaySound(SoundId soundId, const Engine::Component* context = nullptr);
    // Replaces the music; it starts from the beginning unless the music is switched off.
    void PlayMusic(std::shared_ptr<Engine::AudioClip> clip, bool isLoop);
    // Switching the music on restarts the current clip from its beginning.
    void SetMusicActive(bool active);
    void SetSoundActive(bool active);

protected:
    void Awake() override;
    // Applies the saved switches.
    void Start() override;

private:
    static void Switch(Engine::AudioSource& source, bool active);

    static inline Engine::Ref<SoundManager> s_instance;
    const Parts m_parts;
    std::map<std::string, std::shared_ptr<Engine::AudioClip>, std::less<>> m_clips;
};

} // namespace Halvane::Quillory
