#pragma once
// The music tracks: every audio clip of the folder "Background Music", in the order the
// resource store lists them, read once per run. A clip's name is its music id.
#include "Engine/Services/AudioClip.h"

#include <memory>
#include <vector>

namespace Halvane::Quillory {

class BackgroundMusicManager {
public:
    using ClipList = std::vector<std::shared_ptr<const Engine::AudioClip>>;

    // The same list on every call.
    static const ClipList& GetClips();

    // Forgets the list, so that the next call reads the folder again.
    static void Clear();

private:
    static std::unique_ptr<ClipList> s_clips;
};

} // namespace Halvane::Quillory
