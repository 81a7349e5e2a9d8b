#pragma once
// The sound output that audio sources play through. Each source is known by an id; one-shot
// sounds of a source overlap each other; a stream (music) plays one at a time for the whole
// device: starting a stream replaces the one that plays, whichever source started it.
#include "Engine/Services/AudioClip.h"
#include "Engine/Services/Service.h"

#include <memory>

namespace Engine {

class AudioDevice : public Service<AudioDevice> {
public:
    using SourceId = int;

    virtual ~AudioDevice() = default;
    static std::unique_ptr<AudioDevice> CreateDefault();

    virtual void PlayOneShot(SourceId source, std::shared_ptr<const AudioClip> clip,
                             bool muted) = 0;
    virtual void PlayStream(SourceId source, std::shared_ptr<const AudioClip> clip, bool loop,
                            bool muted) = 0;
    // Ends the source's one-shot sounds and its stream.
    virtual void Stop(SourceId source) = 0;
    // Mutes or unmutes what the source plays now; muted sounds go on, silently.
    virtual void SetMuted(SourceId source, bool muted) = 0;
    virtual bool IsPlaying(SourceId source) const = 0;
};

} // namespace Engine
