/*
 * Passes a component's playing, muting and stopping on to the shared audio device, which tells
 * sources apart by id.
 */
#include "Engine/Services/AudioSource.h"

namespace Engine {

namespace {
AudioDevice::SourceId s_lastId = 0;
}

// Counts up before taking the number, so the first source gets id 1.
AudioSource::AudioSource() : m_id(++s_lastId) {}

void AudioSource::SetMute(bool mute) {
    m_mute = mute;
    AudioDevice::Instance().SetMuted(m_id, mute);
}

void AudioSource::Play() {
    if (!IsActiveAndEnabled() || !m_clip)
        return;
    // The mute state goes along with the clip because SetMuted reaches only what plays already.
    AudioDevice::Instance().PlayStream(m_id, m_clip, m_loop, m_mute);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip) {
    if (!IsActiveAndEnabled() || !clip)
        return;
    AudioDevice::Instance().PlayOneShot(m_id, std::move(clip), m_mute);
}

void AudioSource::Stop() { AudioDevice::Instance().Stop(m_id); }

bool AudioSource::IsPlaying() const { return AudioDevice::Instance().IsPlaying(m_id); }

void AudioSource::OnDisable() { Stop(); }

} // namespace Engine
