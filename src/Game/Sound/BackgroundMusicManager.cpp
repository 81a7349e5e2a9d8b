#include "Game/Sound/BackgroundMusicManager.h"

#include "Engine/Services/ResourceStore.h"

namespace Halvane::Quillory {

std::unique_ptr<BackgroundMusicManager::ClipList> BackgroundMusicManager::m_clips;

const BackgroundMusicManager::ClipList& BackgroundMusicManager::GetClips() {
    if (!m_clips) {
        const auto clips =
            Engine::ResourceStore::Instance().LoadAll<Engine::AudioClip>("Background Music");
        m_clips = std::make_unique<ClipList>(clips.begin(), clips.end());
    }
    return *m_clips;
}

void BackgroundMusicManager::Clear() {
    m_clips.reset();
}

} // namespace Halvane::Quillory
