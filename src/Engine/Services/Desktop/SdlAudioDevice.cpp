/*
 * Plays short sounds on mixer channels and one longer stream as music, each tagged with the source
 * that started it. A one-shot is decoded once, cached by clip and given an idle channel; stopping,
 * muting and status queries then find a source's sounds through the channel owners and the stream
 * owner. If audio cannot be opened, m_open stays false and the playback calls return at once.
 */
#include "Engine/Services/Desktop/SdlAudioDevice.h"

#include "Engine/Core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace Engine {

std::unique_ptr<AudioDevice> AudioDevice::CreateDefault() {
    return std::make_unique<SdlAudioDevice>();
}

namespace {
constexpr int k_initialChannels = 16;
constexpr int k_maximumChannels = 64;

int VolumeFor(bool muted) { return muted ? 0 : MIX_MAX_VOLUME; }
} // namespace

SdlAudioDevice::SdlAudioDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("Audio is off: ") + SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Warning(std::string("Audio is off: ") + Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    m_open = true;
    // SDL_mixer answers with the number of channels it really has, so the vector's size serves as
    // the channel count from here on.
    m_channelOwners.assign(Mix_AllocateChannels(k_initialChannels), 0);
}

SdlAudioDevice::~SdlAudioDevice() {
    if (!m_open)
        return;
    // Playback ends first, then music and chunks are freed while the mixer is still open;
    // SDL_mixer must not be asked to free them after it is closed.
    Mix_HaltChannel(-1);
    StopStream();
    for (auto& [clip, decoded] : m_decoded)
        Mix_FreeChunk(decoded.chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioDevice::Decode(const std::shared_ptr<const AudioClip>& clip) {
    auto found = m_decoded.find(clip.get());
    if (found != m_decoded.end()) {
        // The key is a bare address, which a new clip can reuse after the old one dies; the weak
        // pointer tells the two apart.
        if (found->second.clip.lock() == clip)
            return found->second.chunk;
        // Another clip that lived at this address.
        Mix_FreeChunk(found->second.chunk);
        m_decoded.erase(found);
    }
    const auto& data = clip->EncodedData();
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(data.data(), int(data.size())), 1);
    if (!chunk)
        Log::Warning("Could not decode the sound " + clip->Name() + ": " + Mix_GetError());
    // A failed decode is stored too, as a null chunk, so a broken clip is tried and reported once
    // and not at every play.
    m_decoded[clip.get()] = {clip, chunk};
    return chunk;
}

bool SdlAudioDevice::IsChunkPlaying(const Mix_Chunk* chunk) const {
    for (int channel = 0; channel < int(m_channelOwners.size()); ++channel)
        if (Mix_Playing(channel) && Mix_GetChunk(channel) == chunk)
            return true;
    return false;
}

void SdlAudioDevice::ReleaseUnusedChunks() {
    std::erase_if(m_decoded, [this](const auto& entry) {
        const DecodedClip& decoded = entry.second;
        if (!decoded.clip.expired() || IsChunkPlaying(decoded.chunk))
            return false;
        Mix_FreeChunk(decoded.chunk);
        return true;
    });
}

int SdlAudioDevice::FreeChannel() {
    for (int channel = 0; channel < int(m_channelOwners.size()); ++channel)
        if (!Mix_Playing(channel))
            return channel;
    // With every channel busy the count doubles, 16 to 32 to 64, and the first new channel has the
    // old count as its index. At 64 the answer is -1 and the sound is dropped.
    int count = int(m_channelOwners.size());
    if (count >= k_maximumChannels)
        return -1;
    m_channelOwners.resize(Mix_AllocateChannels(count * 2), 0);
    return int(m_channelOwners.size()) > count ? count : -1;
}

void SdlAudioDevice::PlayOneShot(SourceId source, std::shared_ptr<const AudioClip> clip,
                                 bool muted) {
    if (!m_open || !clip)
        return;
    ReleaseUnusedChunks();
    Mix_Chunk* chunk = Decode(clip);
    int channel = chunk ? FreeChannel() : -1;
    if (channel < 0)
        return;
    m_channelOwners[channel] = source;
    // A channel keeps the volume of its previous sound, so it is set anew before playing.
    Mix_Volume(channel, VolumeFor(muted));
    Mix_PlayChannel(channel, chunk, 0);
}

void SdlAudioDevice::PlayStream(SourceId source, std::shared_ptr<const AudioClip> clip, bool loop,
                                bool muted) {
    if (!m_open || !clip)
        return;
    StopStream();
    const auto& data = clip->EncodedData();
    m_music = Mix_LoadMUS_RW(SDL_RWFromConstMem(data.data(), int(data.size())), 1);
    if (!m_music) {
        Log::Warning("Could not decode the music " + clip->Name() + ": " + Mix_GetError());
        return;
    }
    m_streamClip = std::move(clip);
    m_streamOwner = source;
    Mix_VolumeMusic(VolumeFor(muted));
    Mix_PlayMusic(m_music, loop ? -1 : 0);
}

void SdlAudioDevice::StopStream() {
    // The music reads from the clip's bytes, so it is halted and freed before m_streamClip lets go
    // of them.
    if (m_music) {
        Mix_HaltMusic();
        Mix_FreeMusic(m_music);
    }
    m_music = nullptr;
    m_streamClip.reset();
    m_streamOwner = 0;
}

void SdlAudioDevice::Stop(SourceId source) {
    if (!m_open)
        return;
    // Owners stay recorded after a sound ends, so this can also meet idle channels.
    for (int channel = 0; channel < int(m_channelOwners.size()); ++channel)
        if (m_channelOwners[channel] == source)
            Mix_HaltChannel(channel);
    if (m_streamOwner == source)
        StopStream();
}

void SdlAudioDevice::SetMuted(SourceId source, bool muted) {
    if (!m_open)
        return;
    for (int channel = 0; channel < int(m_channelOwners.size()); ++channel)
        if (m_channelOwners[channel] == source)
            Mix_Volume(channel, VolumeFor(muted));
    if (m_streamOwner == source)
        Mix_VolumeMusic(VolumeFor(muted));
}

bool SdlAudioDevice::IsPlaying(SourceId source) const {
    if (!m_open)
        return false;
    // A recorded owner alone proves nothing, since it outlives the sound; the channel must be
    // playing as well.
    for (int channel = 0; channel < int(m_channelOwners.size()); ++channel)
        if (m_channelOwners[channel] == source && Mix_Playing(channel))
            return true;
    return m_streamOwner == source && Mix_PlayingMusic();
}

} // namespace Engine
