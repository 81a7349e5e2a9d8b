#pragma once
// A component that plays sound: its clip with Play() (a stream, looping if asked; music), and
// any number of overlapping one-shot clips with PlayOneShot() (effects). A source that is not
// enabled and active plays nothing; disabling or destroying it stops its sounds.
#include "Engine/Core/Component.h"
#include "Engine/Services/AudioDevice.h"

#include <memory>

namespace Engine {

class AudioSource : public Component {
public:
    AudioSource();

    const std::shared_ptr<AudioClip>& Clip() const { return m_clip; }
    void SetClip(std::shared_ptr<AudioClip> clip) { m_clip = std::move(clip); }
    bool Loop() const { return m_loop; }
    void SetLoop(bool loop) { m_loop = loop; }
    bool Mute() const { return m_mute; }
    void SetMute(bool mute);

    // Plays the clip from its beginning, replacing what Play() started before.
    void Play();
    void PlayOneShot(std::shared_ptr<AudioClip> clip);
    void Stop();
    bool IsPlaying() const;

protected:
    void OnDisable() override;

private:
    AudioDevice::SourceId m_id;
    std::shared_ptr<AudioClip> m_clip;
    bool m_loop = false;
    bool m_mute = false;
};

} // namespace Engine
