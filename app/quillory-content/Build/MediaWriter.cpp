/*
 * Collects a task for each sound effect and each music track in one list, so both kinds share the
 * same threads. A task synthesises, encodes and writes its own clip; what the tasks share is
 * assets, whose Write must therefore bear calls from several threads at once.
 */
#include "MediaWriter.h"

#include "AssetFolder.h"
#include "ParallelFor.h"

#include "Media/MusicTrack.h"
#include "Media/OggVorbis.h"
#include "Media/SoundEffect.h"
#include "Media/WavFile.h"

#include <functional>
#include <string>
#include <vector>

namespace Halvane::Quillory::Content {

void MediaWriter::WriteSoundsAndMusic(const AssetFolder& assets, unsigned jobs) {
    namespace Media = ::Quillory::ContentMedia;
    std::vector<std::function<void()>> clips;
    for (Media::SoundEffect effect : Media::AllSoundEffects()) {
        // The effect is captured by value because the task runs after this loop has moved on.
        clips.emplace_back([&assets, effect] {
            assets.Write("Sounds/" + std::string(Media::SoundEffectName(effect)) + ".wav",
                         Media::EncodeWav(Media::SynthesizeSoundEffect(effect)));
        });
    }
    for (int track = 0; track < Media::MusicTrackCount(); ++track) {
        clips.emplace_back([&assets, track] {
            assets.Write("Background Music/" + std::string(Media::MusicTrackName(track)) + ".ogg",
                         Media::EncodeOgg(Media::SynthesizeMusicTrack(track)));
        });
    }
    // Returns only when every thread has stopped, so the references held by the tasks stay valid.
    ParallelFor(clips.size(), jobs, [&](size_t i) { clips[i](); });
}

} // namespace Halvane::Quillory::Content
