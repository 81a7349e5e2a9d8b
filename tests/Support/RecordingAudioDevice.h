#pragma once
// An audio output that writes down what it is asked to play: "effect <clip>" for a one-shot,
// "music <clip>[ loop][ muted]" for a stream.
#include "Engine/Services/AudioDevice.h"

#include <string>
#include <vector>

namespace TestSupport {

class RecordingAudioDevice : public Engine::AudioDevice {
public:
    explicit RecordingAudioDevice(std::vector<std::string>& calls) : m_calls(calls) {}
    void PlayOneShot(SourceId, std::shared_ptr<const Engine::AudioClip> clip, bool) override {
        m_calls.push_back("effect " + clip->Name());
    }
    void PlayStream(SourceId, std::shared_ptr<const Engine::AudioClip> clip, bool loop,
                    bool muted) override {
        m_calls.push_back("music " + clip->Name() + (loop ? " loop" : "") +
                          (muted ? " muted" : ""));
    }
    void Stop(SourceId) override {}
    void SetMuted(SourceId, bool) override {}
    bool IsPlaying(SourceId) const override { return false; }

private:
    std::vector<std::string>& m_calls;
};

} // namespace TestSupport
