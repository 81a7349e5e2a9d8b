/*
 * Keeps a single manager across scenes and plays effects and music through two separate audio
 * sources. Instance and Awake can both set _instance, whichever runs first, and both mark the
 * object to survive scene loads. Start applies the saved switches; effects go through a clip cache
 * keyed by name, while music replaces the clip on its own source.
 */
#include "Game/Sound/SoundManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"
#include "Engine/Services/ResourceStore.h"
#include "Game/Save/SaveSystem.h"

namespace Halvane::Quillory {

// Null when no loaded scene holds a manager, so callers have to check the result.
SoundManager* SoundManager::Instance() {
    if (!_instance) {
        _instance = Engine::Scene::Find<SoundManager>();
        if (_instance)
            Engine::Object::DontDestroyOnLoad(_instance->GetObject());
    }
    return _instance.Get();
}

void SoundManager::Awake() {
    // Instance may have adopted this very object before its Awake ran; comparing with this keeps
    // it from destroying itself.
    if (_instance && _instance.Get() != this) {
        Engine::Object::Destroy(GetObject());
        return;
    }
    _instance = this;
    Engine::Object::DontDestroyOnLoad(GetObject());
}

void SoundManager::Start() {
    const AppSaveData& app = SaveSystem::LoadApp();
    SetMusicActive(app.MusicOn);
    SetSoundActive(app.SoundOn);
}

void SoundManager::PlaySound(SoundId soundId, const Engine::Component* context) {
    const std::string_view name = SoundName(soundId);
    // The map's std::less<> allows a search by string_view without building a std::string.
    auto entry = m_clips.find(name);
    if (entry == m_clips.end()) {
        auto clip = Engine::ResourceStore::Instance().Load<Engine::AudioClip>("Sounds/" +
                                                                              std::string(name));
        // A null clip is cached as well, which is what keeps a missing effect from being looked up
        // again.
        entry = m_clips.emplace(std::string(name), std::move(clip)).first;
    }
    if (!entry->second) {
        Engine::Log::Warning(std::string(name) + ": missing audio", context);
        return;
    }
    if (soundSource)
        soundSource->PlayOneShot(entry->second);
}

void SoundManager::PlayMusic(std::shared_ptr<Engine::AudioClip> clip, bool isLoop) {
    if (!musicSource)
        return;
    musicSource->Stop();
    musicSource->SetClip(clip);
    musicSource->SetLoop(isLoop);
    // The clip and loop flag are set even while the music is switched off, so SetMusicActive(true)
    // can start this clip later.
    if (musicSource->Enabled() && clip)
        musicSource->Play();
}

void SoundManager::SetMusicActive(bool active) {
    if (!musicSource)
        return;
    // Switch has to come first: it enables and unmutes the source that Play then uses.
    Switch(*musicSource, active);
    if (active && musicSource->Clip())
        musicSource->Play();
}

void SoundManager::SetSoundActive(bool active) {
    if (soundSource)
        Switch(*soundSource, active);
}

void SoundManager::Switch(Engine::AudioSource& source, bool active) {
    if (!active)
        source.Stop();
    source.SetMute(!active);
    source.SetEnabled(active);
}

} // namespace Halvane::Quillory
