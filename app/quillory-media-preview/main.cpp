// quillory-media-preview <folder> [sounds] [music] [pictures] [sheet]
// Writes the synthesised media to a folder (all kinds when none is named) and prints how long
// each asset took to make and how large it is. "pictures" renders a category picture and a few
// level pictures per theme; "sheet" tiles many small pictures per theme into one PNG, to judge
// the variety at a glance.
#include "Media/AudioMeasures.h"
#include "Media/BinaryFile.h"
#include "Media/ImageCodec.h"
#include "Media/Loudness.h"
#include "Media/MusicTrack.h"
#include "Media/OggVorbis.h"
#include "Media/PictureRenderer.h"
#include "Media/SoundEffect.h"
#include "Media/WavFile.h"

#include <algorithm>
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
        const Loudness loudness = MeasureLoudness(clip);
        std::printf("sound %-12s %5.2f s  synth %6.1f ms  %6.1f LUFS  %5.1f dBTP  above 12 kHz "
                    "%6.1f dB\n",
                    name.c_str(), clip.DurationSeconds(), synthMs, loudness.integratedLufs,
                    loudness.truePeakDbtp, HighBandShareDb(clip, 12000.0));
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
        const Loudness loudness = MeasureLoudness(clip);
        const AudioClip decoded = DecodeOgg(bytes);
        std::printf("music %-14s %6.2f s  synth %7.1f ms  encode %7.1f ms  %7.1f KB  %6.1f LUFS  "
                    "%5.1f dBTP  seam click %.2f (decoded %.2f)\n",
                    name.c_str(), clip.DurationSeconds(), synthMs, encodeMs,
                    static_cast<double>(bytes.size()) / 1024.0, loudness.integratedLufs,
                    loudness.truePeakDbtp, SeamClickRatio(clip), SeamClickRatio(decoded));
    }
}

void WritePictures(const std::filesystem::path& folder) {
    constexpr int levelSize = 1080;
    constexpr int categorySize = 512;
    constexpr uint32_t levels = 4;
    for (const PictureTheme& theme : PictureThemes()) {
        const std::string name(theme.name);
        Stopwatch watch;
        const Picture category = RenderPicture(theme, 0, categorySize, categorySize);
        const double renderMs = watch.Milliseconds();
        watch.Restart();
        const auto png = EncodePng(category);
        const double pngMs = watch.Milliseconds();
        watch.Restart();
        const auto jpeg = EncodeJpeg(category);
        const double jpegMs = watch.Milliseconds();
        WriteBinaryFile(folder / "Image Categories" / (name + ".png"), png);
        std::printf("category %-10s %dx%d  render %6.1f ms  png %6.1f ms %6.1f KB  jpeg %5.1f ms "
                    "%5.1f KB\n",
                    name.c_str(), categorySize, categorySize, renderMs, pngMs,
                    static_cast<double>(png.size()) / 1024.0, jpegMs,
                    static_cast<double>(jpeg.size()) / 1024.0);
        for (uint32_t seed = 1; seed <= levels; ++seed) {
            watch.Restart();
            const Picture level = RenderPicture(theme, seed, levelSize, levelSize);
            const double levelMs = watch.Milliseconds();
            watch.Restart();
            const auto bytes = EncodeJpeg(level);
            const double encodeMs = watch.Milliseconds();
            WriteBinaryFile(folder / "images" / name / (std::to_string(seed) + ".jpg"), bytes);
            std::printf("level    %-10s seed %u  %dx%d  render %6.1f ms  jpeg %5.1f ms %6.1f KB\n",
                        name.c_str(), seed, levelSize, levelSize, levelMs, encodeMs,
                        static_cast<double>(bytes.size()) / 1024.0);
        }
    }
}

void WriteSheets(const std::filesystem::path& folder) {
    constexpr int tile = 270;
    constexpr int columns = 4;
    constexpr int rows = 3;
    for (const PictureTheme& theme : PictureThemes()) {
        Picture sheet;
        sheet.width = tile * columns;
        sheet.height = tile * rows;
        sheet.rgb.resize(static_cast<std::size_t>(sheet.width) * sheet.height * 3);
        for (int i = 0; i < columns * rows; ++i) {
            const Picture picture = RenderPicture(theme, static_cast<uint32_t>(i), tile, tile);
            for (int y = 0; y < tile; ++y) {
                const uint8_t* from = picture.Pixel(0, y);
                uint8_t* to = sheet.rgb.data() +
                              ((static_cast<std::size_t>(i / columns) * tile + y) * sheet.width +
                               static_cast<std::size_t>(i % columns) * tile) *
                                  3;
                std::copy(from, from + tile * 3, to);
            }
        }
        WriteBinaryFile(folder / "sheets" / (std::string(theme.name) + ".jpg"),
                        EncodeJpeg(sheet, 92));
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
    if (wanted("pictures")) {
        WritePictures(folder);
    }
    if (wanted("sheet")) {
        WriteSheets(folder);
    }
    return 0;
}
