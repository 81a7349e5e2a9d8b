// quillory-media-preview <folder> [sounds] [music] [pictures]
// Writes the synthesised media to a folder (all kinds when none is named) and prints how long
// each asset took to make and how large it is.
#include "Media/BinaryFile.h"
#include "Media/MusicTrack.h"
#include "Media/OggVorbis.h"
#include "Media/SoundEffect.h"
#include "Media/WavFile.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

using namespace Quillory::ContentMedia;

namespace {

class Stopwatch {
public:
    double Milliseconds() const {
        return std::chrono::duration<double, std::milli>(Clock::now() - m_start).count();
    }
    void Restart() { m_start = Clock::now(); }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point m_start = Clock::now();
};

void WriteSounds(const std::filesystem::path& folder) {
    for (SoundEffect effect : AllSoundEffects()) {
        Stopwatch watch;
        const AudioClip clip = SynthesizeSoundEffect(effect);
        const double synthMs = watch.Milliseconds();
        const std::string name(SoundEffectName(effect));
        WriteWav(folder / "Sounds" / (name + ".wav"), clip);
        std::printf("sound %-12s %5.2f s  synth %6.1f ms  rms %.3f\n", name.c_str(),
                    clip.DurationSeconds(), synthMs, clip.Rms());
    }
}

void WriteMusic(const std::filesystem::path& folder) {
    for (int i = 0; i < MusicTrackCount(); ++i) {
        Stopwatch watch;
        const AudioClip clip = SynthesizeMusicTrack(i);
        const double synthMs = watch.Milliseconds();
        watch.Restart();
        const auto bytes = EncodeOgg(clip);
        const double encodeMs = watch.Milliseconds();
        const std::string name(MusicTrackName(i));
        WriteBinaryFile(folder / "Background Music" / (name + ".ogg"), bytes);
        std::printf("music %-14s %6.2f s  synth %7.1f ms  encode %7.1f ms  %7.1f KB  rms %.3f\n",
                    name.c_str(), clip.DurationSeconds(), synthMs, encodeMs,
                    static_cast<double>(bytes.size()) / 1024.0, clip.Rms());
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <folder> [sounds] [music] [pictures]\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::set<std::string> kinds(argv + 2, argv + argc);
    const auto wanted = [&](const char* kind) { return kinds.empty() || kinds.count(kind) > 0; };
    if (wanted("sounds")) {
        WriteSounds(folder);
    }
    if (wanted("music")) {
        WriteMusic(folder);
    }
    return 0;
}
