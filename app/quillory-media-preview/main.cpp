// quillory-media-preview <folder> [sounds] [music] [pictures] [sheet] [motifs]
// quillory-media-preview <folder> contact <assets folder>
// Writes the synthesised media to a folder (all kinds when none is named) and prints how long
// each asset took to make and how large it is, with the loudness of every clip. "pictures"
// renders a category picture and a few level pictures per theme; "sheet" tiles many small
// pictures per theme into one PNG, to judge the variety at a glance; "motifs" shows every motif
// a verse can call up. "contact" makes a contact sheet per category of a built assets folder
// (its picture first, then its level pictures of one translation) and prints how much the
// level pictures of each category differ.
#include "Media/AudioMeasures.h"
#include "Media/BinaryFile.h"
#include "Media/ImageCodec.h"
#include "Media/Loudness.h"
#include "Media/MusicTrack.h"
#include "Media/OggVorbis.h"
#include "Media/PictureMeasures.h"
#include "Media/PictureRenderer.h"
#include "Media/SoundEffect.h"
#include "Media/WavFile.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace Quillory::ContentMedia;

namespace {

// Measures the time since its construction or the last Restart(). Reading it does not stop it, so
// callers save the value before doing work that should not count. steady_clock does not jump when
// the system time is changed.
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

// Writes one WAV file per effect. The time is read before the file is written and measured, so it
// covers the synthesis alone.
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

// Encodes each track and decodes the same bytes again, so the printed line shows the seam click
// before and after the lossy encoding. Loudness and high-band share describe the clip before
// encoding.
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
                    "%5.1f dBTP  above 12 kHz %6.1f dB  seam click %.2f (decoded %.2f)\n",
                    name.c_str(), clip.DurationSeconds(), synthMs, encodeMs,
                    static_cast<double>(bytes.size()) / 1024.0, loudness.integratedLufs,
                    loudness.truePeakDbtp, HighBandShareDb(clip, 12000.0), SeamClickRatio(clip),
                    SeamClickRatio(decoded));
    }
}

// Renders seed 0 of each theme as its small category picture and seeds 1 to 4 as level pictures,
// so no level repeats the category's seed. Level files are named by seed, such as 1.jpg in the
// theme's folder.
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
        // This JPEG is made only to compare its time and size with the PNG; it is not written.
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

// Tiles equally sized pictures into rows of `columns`, with a thin light gap between them.
Picture Tiled(const std::vector<Picture>& tiles, int columns) {
    constexpr int gap = 4;
    // The first picture's width sets a square cell for the whole sheet. Without pictures, a cell
    // of 1 pixel and zero rows leave a strip one gap high, and front() is not called on an empty
    // vector.
    const int tile = tiles.empty() ? 1 : tiles.front().width;
    // Rounds up so that a partly filled last row gets its space: 13 tiles in 4 columns give (13 +
    // 3) / 4 = 4 rows, and 12 tiles give 3.
    const int rows = (static_cast<int>(tiles.size()) + columns - 1) / columns;
    Picture sheet;
    // The extra gap closes the right and bottom edges. Twelve tiles of 256 pixels in 4 columns
    // make 4 * 260 + 4 = 1044 wide and 3 * 260 + 4 = 784 high.
    sheet.width = columns * (tile + gap) + gap;
    sheet.height = rows * (tile + gap) + gap;
    // Three bytes per pixel; this grey stays visible in the gaps and in unused cells.
    sheet.rgb.assign(static_cast<std::size_t>(sheet.width) * sheet.height * 3, 235);
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        // With 4 columns of 256-pixel tiles, tile 5 lands in column 1 and row 1, so left and top
        // are both 4 + 260 = 264.
        const int left = gap + static_cast<int>(i % columns) * (tile + gap);
        const int top = gap + static_cast<int>(i / columns) * (tile + gap);
        // Rows are clipped to the cell, so a larger picture cannot spill into its neighbour and a
        // smaller one leaves the background showing.
        for (int y = 0; y < std::min(tile, tiles[i].height); ++y) {
            const uint8_t* from = tiles[i].Pixel(0, y);
            std::copy(from, from + std::min(tile, tiles[i].width) * 3,
                      sheet.rgb.data() +
                          (static_cast<std::size_t>(top + y) * sheet.width + left) * 3);
        }
    }
    return sheet;
}

// Twelve seeds of every theme, without motifs; and all themes on one sheet, a row each.
void WriteSheets(const std::filesystem::path& folder) {
    std::vector<Picture> overview;
    for (const PictureTheme& theme : PictureThemes()) {
        std::vector<Picture> tiles;
        for (uint32_t seed = 0; seed < 12; ++seed) {
            tiles.push_back(RenderPicture(theme, seed, 256, 256));
            // The first eight seeds also go to the common sheet, reduced from the picture just
            // made instead of being rendered again.
            if (seed < 8) {
                overview.push_back(Reduced(tiles.back(), 96, 96));
            }
        }
        WriteBinaryFile(folder / "sheets" / (std::string(theme.name) + ".png"),
                        EncodePng(Tiled(tiles, 4)));
    }
    // Sixteen columns hold two themes per row, eight pictures each.
    WriteBinaryFile(folder / "sheets" / "themes.png", EncodePng(Tiled(overview, 16)));
}

// Every motif alone, in the order of AllMotifs(), each in the next theme; then two of each.
void WriteMotifSheet(const std::filesystem::path& folder) {
    std::vector<Picture> tiles;
    std::size_t theme = 0;
    for (Motif motif : AllMotifs()) {
        const Motif motifs[] = {motif};
        tiles.push_back(RenderPicture(PictureThemeAt(theme++), 3, 240, 240, motifs));
    }
    WriteBinaryFile(folder / "sheets" / "motifs.png", EncodePng(Tiled(tiles, 6)));
    std::printf("motifs, row by row:");
    // The names follow the order of the tiles, six to a row, so the eighth name belongs to the
    // second tile of the second row.
    for (Motif motif : AllMotifs()) {
        std::printf(" %s", std::string(MotifName(motif)).c_str());
    }
    std::printf("\n");
}

// The level pictures of one translation, shipped and in the cloud folder beside the assets,
// per category id; the first translation folder in name order.
std::map<std::string, std::vector<std::filesystem::path>>
LevelPictures(const std::filesystem::path& assets) {
    std::map<std::string, std::vector<std::filesystem::path>> pictures;
    // The cloud folder is a sibling of the assets folder: for out/assets it is out/cloud-storage.
    const std::filesystem::path cloud = assets.parent_path() / "cloud-storage";
    std::vector<std::filesystem::path> translations;
    for (const auto& entry : std::filesystem::directory_iterator(assets / "images")) {
        translations.push_back(entry.path().filename());
    }
    if (translations.empty()) {
        return pictures;
    }
    // Directory iteration has no defined order, so sorting makes the choice of translation
    // repeatable.
    std::sort(translations.begin(), translations.end());
    for (const auto& root : {assets / "images", cloud / "images"}) {
        const auto folder = root / translations.front();
        // The cloud folder may lack this translation, and iterating a missing folder would throw.
        if (!std::filesystem::exists(folder)) {
            continue;
        }
        for (const auto& category : std::filesystem::directory_iterator(folder)) {
            for (const auto& file : std::filesystem::directory_iterator(category.path())) {
                // Both roots add to the same entry, which merges a category's shipped and cloud
                // pictures. A category without files gets no entry and therefore no contact sheet.
                pictures[category.path().filename().string()].push_back(file.path());
            }
        }
    }
    for (auto& [id, files] : pictures) {
        // Compares file names alone, since full paths would group the files by root. The order is
        // textual: 10.jpg comes before 2.jpg.
        std::sort(files.begin(), files.end(),
                  [](const auto& a, const auto& b) { return a.filename() < b.filename(); });
    }
    return pictures;
}

// Builds one sheet for each category that has level pictures. The differences are measured on the
// 160-pixel reductions, so they tell how alike the pictures look at thumbnail size, not in full
// detail.
void WriteContactSheets(const std::filesystem::path& folder, const std::filesystem::path& assets) {
    constexpr int tile = 160;
    for (const auto& [id, files] : LevelPictures(assets)) {
        std::vector<Picture> tiles;
        std::uintmax_t categoryBytes = 0;
        for (const char* extension : {".png", ".jpg"}) {
            const auto file = assets / "Image Categories" / (id + extension);
            if (std::filesystem::exists(file)) {
                const auto bytes = ReadBinaryFile(file);
                categoryBytes = bytes.size();
                tiles.push_back(
                    Reduced(extension == std::string(".png") ? DecodePng(bytes) : DecodeJpeg(bytes),
                            tile, tile));
            }
        }
        std::vector<Picture> levels;
        std::uintmax_t levelBytes = 0;
        for (const auto& file : files) {
            const auto bytes = ReadBinaryFile(file);
            levelBytes += bytes.size();
            levels.push_back(Reduced(DecodeJpeg(bytes), tile, tile));
        }
        std::vector<double> differences;
        // Each pair is compared once, so n levels give n * (n - 1) / 2 values, for example 6 for
        // four levels. The work grows with the square of the count.
        for (std::size_t i = 0; i < levels.size(); ++i) {
            for (std::size_t j = i + 1; j < levels.size(); ++j) {
                differences.push_back(VisibleDifference(levels[i], levels[j]));
            }
        }
        // The sorted order serves three figures: the first value is the minimum, the one at size /
        // 2 is the median (the upper of the two middle values for an even count), and the position
        // found by lower_bound counts the values strictly below k_visiblyDifferent.
        std::sort(differences.begin(), differences.end());
        const auto below =
            std::lower_bound(differences.begin(), differences.end(), k_visiblyDifferent) -
            differences.begin();
        std::printf("%-12s %3zu levels  category picture %6.1f KB  level pictures %6.1f KB on "
                    "average  difference min %5.1f median %5.1f  pairs under %.0f: %ld\n",
                    id.c_str(), levels.size(), static_cast<double>(categoryBytes) / 1024.0,
                    levels.empty() ? 0.0
                                   : static_cast<double>(levelBytes) / 1024.0 /
                                         static_cast<double>(levels.size()),
                    differences.empty() ? 0.0 : differences.front(),
                    differences.empty() ? 0.0 : differences[differences.size() / 2],
                    k_visiblyDifferent, static_cast<long>(below));
        // The levels join the category picture only after the measuring, so that picture does not
        // count in the differences.
        tiles.insert(tiles.end(), levels.begin(), levels.end());
        WriteBinaryFile(folder / "contact" / (id + ".png"), EncodePng(Tiled(tiles, 8)));
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <folder> [sounds] [music] [pictures]\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    // Contact mode needs exactly these arguments: folder receives the sheets, and argv[3] is the
    // assets folder that is read.
    if (argc == 4 && std::string(argv[2]) == "contact") {
        WriteContactSheets(folder, argv[3]);
        return 0;
    }
    // With the folder alone this range is empty, and an empty set makes wanted() accept every
    // kind. Names must match exactly; one that matches no kind selects nothing.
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
    if (wanted("motifs")) {
        WriteMotifSheet(folder);
    }
    return 0;
}
