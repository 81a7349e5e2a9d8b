#pragma once
// The audio device over SDL_mixer: one-shot sounds on mixer channels (more are added when all
// are busy), the stream as SDL_mixer's music. Works with any SDL audio driver, the "dummy" one
// of headless runs included; when no audio can be opened, everything plays silently.
#include "Engine/Services/AudioDevice.h"

#include <unordered_map>
#include <vector>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace Engine {

class SdlAudioDevice : public AudioDevice {
public:
    SdlAudioDevice();
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    bool IsOpen() const { return m_open; }

    void PlayOneShot(SourceId source, std::shared_ptr<const AudioClip> clip, bool muted) override;
    void PlayStream(SourceId source, std::shared_ptr<const AudioClip> clip, bool loop,
                    bool muted) override;
    void Stop(SourceId source) override;
    void SetMuted(SourceId source, bool muted) override;
    bool IsPlaying(SourceId source) const override;

private:
    struct DecodedClip {
        std::weak_ptr<const AudioClip> clip;
        Mix_Chunk* chunk;
    };

    Mix_Chunk* Decode(const std::shared_ptr<const AudioClip>& clip);
    void ReleaseUnusedChunks();
    bool IsChunkPlaying(const Mix_Chunk* chunk) const;
    int FreeChannel();
    void StopStream();

    bool m_open = false;
    // Decoded sounds by clip; an entry whose clip is gone is freed once it no longer plays.
    std::unordered_map<const AudioClip*, DecodedClip> m_decoded;
    std::vector<SourceId> m_channelOwners;
    SourceId m_streamOwner = 0;
    std::shared_ptr<const AudioClip> m_streamClip; // its bytes feed the music while it plays
    Mix_Music* m_music = nullptr;
};

} // namespace Engine
