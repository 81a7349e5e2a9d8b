/*
 * Plays effects and music through two audio sources. Whichever of Instance and Awake runs first
 * settles the single manager and keeps it across scene loads; Start then applies the saved
 * switches to both sources. Effect clips are loaded by name on first use and kept in a map.
 */
#include "Game/Sound/SoundManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"
#include "Engine/Services/ResourceStore.h"
#include "Game/Save/SaveSystem.h"

namespace Halvane::Quillory {

SoundManager* SoundManager::Instance() {
    if (!s_instance) {
        s_instance = Engine::Scene::Find<SoundManager>();
        if (s_instance)
            Engine::Object::DontDestroyOnLoad(s_instance->GetObject());
    }
    return s_instance.Get();
}

void SoundManager::Awake() {
    // Instance may have adopted this very object before it woke, so only a different one gives
    // way.
    if (s_instance && s_instance.Get() != this) {
        Engine::Object::Destroy(GetObject());
        return;
    }
    s_instance = this;
    Engine::Object::DontDestroyOnLoad(GetObject());
}

void SoundManager::Start() {
    const AppSaveData& app = SaveSystem::LoadApp();
    SetMusicActive(app.MusicOn);
    SetSoundActive(app.SoundOn);
}

void SoundManager::PlaySound(SoundId soundId, const Engine::Component* context) {
    const std::string_view name = SoundName(soundId);
    // The map's transparent comparator takes the string_view as it is, so a repeated effect builds
    // no string for the lookup.
    auto entry = m_clips.find(name);
    if (entry == m_clips.end()) {
        auto clip = Engine::ResourceStore::Instance().Load<Engine::AudioClip>("Sounds/" +
                                                                              std::string(name));
        entry = m_clips.emplace(std::string(name), std::move(clip)).first;
    }
    if (!entry->second) {
        Engine::Log::Warning(std::string(name) + ": missing audio", context);
        return;
    }
    if (m_parts.soundSource)
        m_parts.soundSource->PlayOneShot(entry->second);
}

void SoundManager::PlayMusic(std::shared_ptr<Engine::AudioClip> clip, bool isLoop) {
    if (!m_parts.musicSource)
        return;
    m_parts.musicSource->Stop();
    // The clip is set even while music is off, so that SetMusicActive(true) has something to
    // start.
    m_parts.musicSource->SetClip(clip);
    m_parts.musicSource->SetLoop(isLoop);
    if (m_parts.musicSource->Enabled() && clip)
        m_parts.musicSource->Play();
}

void SoundManager::SetMusicActive(bool active) {
    if (!m_parts.musicSource)
        return;
    Switch(*m_parts.musicSource, active);
    // Switch stops a source but never starts one, so the music has to be started here.
    if (active && m_parts.musicSource->Clip())
        m_parts.musicSource->Play();
}

void SoundManager::SetSoundActive(bool active) {
    if (m_parts.soundSource)
        Switch(*m_parts.soundSource, active);
}

// Mute and enabled follow the switch together; PlayMusic reads the enabled state to learn whether
// music is on.
void SoundManager::Switch(Engine::AudioSource& source, bool active) {
    if (!active)
        source.Stop();
    source.SetMute(!active);
    source.SetEnabled(active);
}

} // namespace Halvane::Quillory
