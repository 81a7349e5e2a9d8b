/*
 * Loads the music clips on first request and hands out one cached list by reference, so a
 * reference taken earlier must not be used after Clear.
 */
#include "Game/Sound/BackgroundMusicManager.h"

#include "Engine/Services/ResourceStore.h"

namespace Halvane::Quillory {

std::unique_ptr<BackgroundMusicManager::ClipList> BackgroundMusicManager::s_clips;

const BackgroundMusicManager::ClipList& BackgroundMusicManager::GetClips() {
    // Tests the pointer, not the size: an empty folder is remembered too and not read again.
    if (!s_clips) {
        const auto clips =
            Engine::ResourceStore::Instance().LoadAll<Engine::AudioClip>("Background Music");
        s_clips = std::make_unique<ClipList>(clips.begin(), clips.end());
    }
    return *s_clips;
}

void BackgroundMusicManager::Clear() {
    s_clips.reset();
}

} // namespace Halvane::Quillory
