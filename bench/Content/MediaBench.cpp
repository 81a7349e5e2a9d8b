// How long the content build spends on each kind of synthesised media.
#include "Media/ImageCodec.h"
#include "Media/MusicTrack.h"
#include "Media/OggVorbis.h"
#include "Media/PictureRenderer.h"
#include "Media/SoundEffect.h"

#include <benchmark/benchmark.h>

using namespace Quillory::ContentMedia;

namespace {

// Times picture rendering, JPEG encoding, sound and music synthesis and Ogg encoding, each in a
// benchmark of its own. The two encoders get their input made before the timed loop, so synthesis
// doesn't count towards their figures. DoNotOptimize keeps the compiler from dropping results that
// nothing reads.
void BM_RenderPicture(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    uint32_t seed = 0;
    for (auto _ : state) {
        // The seed rises with each iteration, so the figure averages over different pictures:
        // first theme and seed 0, then theme and seed 1.
        const PictureTheme& theme = PictureThemeAt(seed);
        benchmark::DoNotOptimize(RenderPicture(theme, seed++, size, size));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RenderPicture)->Arg(512)->Arg(720)->Arg(1080)->Unit(benchmark::kMillisecond);

void BM_EncodeJpeg(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    const Picture picture = RenderPicture(PictureThemeAt(0), 1, size, size);
    for (auto _ : state) {
        benchmark::DoNotOptimize(EncodeJpeg(picture));
    }
}
BENCHMARK(BM_EncodeJpeg)->Arg(512)->Arg(1080)->Unit(benchmark::kMillisecond);

void BM_SynthesizeSoundEffects(benchmark::State& state) {
    for (auto _ : state) {
        // One iteration makes the whole set, so the time is for all effects together.
        for (SoundEffect effect : AllSoundEffects()) {
            benchmark::DoNotOptimize(SynthesizeSoundEffect(effect));
        }
    }
}
BENCHMARK(BM_SynthesizeSoundEffects)->Unit(benchmark::kMillisecond);

void BM_SynthesizeMusicTrack(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(SynthesizeMusicTrack(static_cast<int>(state.range(0))));
    }
}
// Tracks 0, 1 and 2 are reported separately, each averaged over exactly two runs.
BENCHMARK(BM_SynthesizeMusicTrack)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_EncodeMusicTrack(benchmark::State& state) {
    const AudioClip clip = SynthesizeMusicTrack(0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(EncodeOgg(clip));
    }
}
BENCHMARK(BM_EncodeMusicTrack)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
