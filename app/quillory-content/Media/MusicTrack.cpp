// The music is written by rule, then played into looping buses:
//   styles      - key, metre, chords, instruments and arrangement of each track
//   Score       - the key and the beat grid: scale degrees to pitches, beats to frames
//   Performance - the parts (pads, bass, arpeggio, melody, sparkles) and the final mix
#include "Media/MusicTrack.h"

#include "Media/AudioMeasures.h"
#include "Media/EchoDelay.h"
#include "Media/Instrument.h"
#include "Media/Loudness.h"
#include "Media/OggVorbis.h"
#include "Media/Random.h"
#include "Media/Reverb.h"
#include "Media/StereoMix.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <vector>

namespace Quillory::ContentMedia {

namespace {

// ---- styles ---------------------------------------------------------------------------------

using Mode = std::array<int, 7>;
constexpr Mode k_major = {0, 2, 4, 5, 7, 9, 11};
constexpr Mode k_lydian = {0, 2, 4, 6, 7, 9, 11};
constexpr Mode k_minor = {0, 2, 3, 5, 7, 8, 10};

// Which parts play in one stretch of the loop.
struct Section {
    bool arpeggio;
    bool melody;
    bool sparkles;
};

struct Style {
    std::string_view name;
    int tonic; // MIDI note of the key's tonic near middle C
    Mode mode;
    int beatsPerMinute; // 44100 * 60 / bpm is whole, so beats fall on whole frames
    int beatsPerBar;
    int bars;
    std::vector<int> chords; // scale degree of each bar's chord root, repeated over the loop
    bool sevenths;           // four-note chords: softer and more open
    Instrument arpeggioVoice;
    int arpeggioStepsPerBeat;
    std::vector<int> arpeggioPattern; // indices into the chord's tones going upwards
    Instrument melodyVoice;
    bool bassOnEveryHalfBar;
    std::vector<Section> sections; // equal stretches covering the loop
    float arpeggioLevel;
    float melodyLevel;
    float reverbWet;
    uint64_t seed;
};

constexpr Mode k_dorian = {0, 2, 3, 5, 7, 9, 10};
constexpr Mode k_mixolydian = {0, 2, 4, 5, 7, 9, 10};

// Each track has a mood of its own: its key and mode, tempo and metre, and the voices that
// carry it. Every loop runs a little over two minutes.
const std::vector<Style>& Styles() {
    static const std::vector<Style> styles = {
        // Bright and easy, a morning walk: D major, a lilting electric piano under bells.
        {"MorningMeadow",
         62,
         k_major,
         72,
         4,
         40,
         {0, 4, 5, 3, 0, 3, 1, 4},
         false,
         Instrument::ElectricPiano,
         2,
         {0, 1, 2, 3, 4, 3, 2, 1},
         Instrument::Bell,
         true,
         {{true, false, false}, {true, true, false}, {true, true, true}, {true, false, true}},
         0.34f,
         0.42f,
         0.3f,
         3},
        // Calm and open, water at rest: F lydian, slow harp and a music box.
        {"StillWaters",
         65,
         k_lydian,
         60,
         4,
         32,
         {0, 1, 5, 2, 0, 1, 3, 4, 5, 1},
         true,
         Instrument::Harp,
         1,
         {0, 2, 1, 3},
         Instrument::MusicBox,
         false,
         {{false, false, true},
          {true, false, false},
          {true, true, false},
          {true, true, true},
          {true, false, true}},
         0.42f,
         0.5f,
         0.42f,
         5},
        // Wistful, the day ending: A minor in three, wooden marimba and harp.
        {"EveningFields",
         57,
         k_minor,
         84,
         3,
         60,
         {0, 5, 2, 6, 0, 3, 5, 4},
         true,
         Instrument::Marimba,
         2,
         {0, 2, 1, 3, 2, 4},
         Instrument::Harp,
         false,
         {{true, false, false}, {true, true, false}, {true, false, true}, {true, true, true}},
         0.36f,
         0.5f,
         0.32f,
         8},
        // Dreamy and hushed, under the stars: D dorian, very slow, a harp and a music box far
        // apart in a large room.
        {"StarryNight",
         62,
         k_dorian,
         56,
         4,
         30,
         {0, 3, 0, 6, 5, 3, 4, 0},
         true,
         Instrument::Harp,
         1,
         {0, 1, 2, 3, 2, 1},
         Instrument::MusicBox,
         false,
         {{false, false, true}, {true, false, true}, {true, true, false}, {true, true, true}},
         0.3f,
         0.45f,
         0.5f,
         13},
        // Joyful, a harvest dance: G major, brisk marimba, electric piano singing over it.
        {"HarvestDance",
         67,
         k_major,
         98,
         4,
         52,
         {0, 3, 4, 0, 5, 3, 1, 4},
         false,
         Instrument::Marimba,
         2,
         {0, 2, 1, 3, 2, 4, 3, 1},
         Instrument::ElectricPiano,
         true,
         {{true, false, false}, {true, true, false}, {true, true, true}, {true, true, false}},
         0.32f,
         0.4f,
         0.26f,
         21},
        // Wandering on, a mountain path: C mixolydian in three, harp steps under bells.
        {"MountainPath",
         60,
         k_mixolydian,
         90,
         3,
         64,
         {0, 6, 3, 0, 4, 6, 3, 4},
         false,
         Instrument::Harp,
         2,
         {0, 1, 2, 1, 3, 2},
         Instrument::Bell,
         true,
         {{true, false, false}, {true, true, false}, {true, false, true}, {true, true, true}},
         0.38f,
         0.44f,
         0.34f,
         34},
    };
    return styles;
}

// ---- Score ----------------------------------------------------------------------------------

class Score {
public:
    explicit Score(const Style& style)
        : m_style(style), m_framesPerBeat(60.0 * k_sampleRate / style.beatsPerMinute) {}

    int BeatsPerBar() const { return m_style.beatsPerBar; }
    int Bars() const { return m_style.bars; }
    double TotalBeats() const { return static_cast<double>(Bars()) * BeatsPerBar(); }
    std::size_t TotalFrames() const { return Frame(TotalBeats()); }
    std::size_t Frame(double beat) const {
        return static_cast<std::size_t>(std::llround(beat * m_framesPerBeat));
    }
    double Seconds(double beats) const { return beats * m_framesPerBeat / k_sampleRate; }

    // Scale degrees count up the scale from the tonic, beyond the octave and below zero.
    int Pitch(int degree) const {
        const int octave = degree >= 0 ? degree / 7 : -((6 - degree) / 7);
        return m_style.tonic + 12 * octave +
               m_style.mode[static_cast<std::size_t>(degree - 7 * octave)];
    }

    int ChordRoot(int bar) const {
        return m_style.chords[static_cast<std::size_t>(bar) % m_style.chords.size()];
    }

    // Whether the degree is one of the bar's chord tones (in any octave).
    bool InChord(int degree, int bar) const {
        const int fromRoot = ((degree - ChordRoot(bar)) % 7 + 7) % 7;
        return fromRoot == 0 || fromRoot == 2 || fromRoot == 4 ||
               (m_style.sevenths && fromRoot == 6);
    }

    int NearestChordTone(int degree, int bar) const {
        for (int distance = 0;; ++distance) {
            if (InChord(degree - distance, bar)) {
                return degree - distance;
            }
            if (InChord(degree + distance, bar)) {
                return degree + distance;
            }
        }
    }

    // The chord's tones from the lowest one at or above the degree, as many as asked.
    std::vector<int> ChordTonesFrom(int lowestDegree, int bar, std::size_t count) const {
        std::vector<int> tones;
        for (int degree = lowestDegree; tones.size() < count; ++degree) {
            if (InChord(degree, bar)) {
                tones.push_back(degree);
            }
        }
        return tones;
    }

    const Section& SectionOf(int bar) const {
        const auto& sections = m_style.sections;
        return sections[static_cast<std::size_t>(bar) * sections.size() /
                        static_cast<std::size_t>(Bars())];
    }

private:
    const Style& m_style;
    double m_framesPerBeat;
};

// ---- Performance ----------------------------------------------------------------------------

class Performance {
public:
    explicit Performance(const Style& style)
        : m_style(style), m_score(style), m_random(style.seed), m_pads(m_score.TotalFrames(), true),
          m_bass(m_score.TotalFrames(), true), m_arpeggio(m_score.TotalFrames(), true),
          m_lead(m_score.TotalFrames(), true) {}

    AudioClip Record() {
        PlayPads();
        PlayBass();
        PlayArpeggio();
        PlayMelody();
        PlaySparkles();
        return StartWhereTheSeamEncodesBest(Mix());
    }

private:
    void Play(StereoMix& bus, Instrument instrument, int pitch, float velocity, double beat,
              double holdBeats, float pan, double jitterSeconds = 0.0) {
        RenderNote(instrument,
                   {MidiToFrequency(pitch), std::clamp(velocity, 0.05f, 1.0f),
                    m_score.Seconds(holdBeats), m_random.NextU32()},
                   k_sampleRate, m_note);
        const auto jitter = static_cast<std::ptrdiff_t>(
            m_random.Range(-jitterSeconds, jitterSeconds) * k_sampleRate);
        bus.Add(static_cast<std::ptrdiff_t>(m_score.Frame(beat)) + jitter, m_note, 1.0f, pan);
    }

    float Humanized(float velocity, float spread) {
        return velocity + static_cast<float>(m_random.Range(-spread, spread));
    }

    // Close chords around the middle of the keyboard, each voiced nearest to the one before so
    // that the voices glide rather than jump; a chord spans every bar it repeats over.
    void PlayPads() {
        std::vector<int> previous;
        for (int bar = 0; bar < m_score.Bars();) {
            int length = 1;
            while (bar + length < m_score.Bars() &&
                   m_score.ChordRoot(bar + length) == m_score.ChordRoot(bar)) {
                ++length;
            }
            std::vector<int> best;
            int bestMotion = 0;
            for (int lowest = -4; lowest <= 3; ++lowest) {
                std::vector<int> voicing;
                for (int degree : m_score.ChordTonesFrom(lowest, bar, 4)) {
                    voicing.push_back(m_score.Pitch(degree));
                }
                int motion = 0;
                for (std::size_t v = 0; v < previous.size(); ++v) {
                    motion += std::abs(voicing[v] - previous[v]);
                }
                // Without a previous chord, lean towards the middle of the range.
                motion += previous.empty() ? std::abs(voicing[0] - (m_style.tonic - 7)) : 0;
                if (best.empty() || motion < bestMotion) {
                    best = voicing;
                    bestMotion = motion;
                }
            }
            const double beat = static_cast<double>(bar) * m_score.BeatsPerBar();
            const double hold = static_cast<double>(length) * m_score.BeatsPerBar();
            for (std::size_t v = 0; v < best.size(); ++v) {
                const float pan = -0.45f + 0.3f * static_cast<float>(v);
                Play(m_pads, Instrument::Pad, best[v], 0.5f, beat, hold, pan);
            }
            previous = best;
            bar += length;
        }
    }

    // Low enough to carry the harmony, high enough for small speakers: E2 up to D#3.
    static int BassRegister(int pitch) {
        constexpr int lowest = 40;
        return lowest + ((pitch - lowest) % 12 + 12) % 12;
    }

    void PlayBass() {
        for (int bar = 0; bar < m_score.Bars(); ++bar) {
            const int root = BassRegister(m_score.Pitch(m_score.ChordRoot(bar)));
            const double beat = static_cast<double>(bar) * m_score.BeatsPerBar();
            const double half = m_score.BeatsPerBar() / 2.0;
            if (m_style.bassOnEveryHalfBar) {
                Play(m_bass, Instrument::Bass, root, 0.8f, beat, half * 0.9, 0.0f);
                const int fifth = BassRegister(m_score.Pitch(m_score.ChordRoot(bar) + 4));
                Play(m_bass, Instrument::Bass, fifth, 0.6f, beat + half, half * 0.9, 0.0f);
            } else {
                Play(m_bass, Instrument::Bass, root, 0.8f, beat, m_score.BeatsPerBar() * 0.95,
                     0.0f);
            }
        }
    }

    void PlayArpeggio() {
        const auto& pattern = m_style.arpeggioPattern;
        const int steps = m_score.BeatsPerBar() * m_style.arpeggioStepsPerBeat;
        const double stepBeats = 1.0 / m_style.arpeggioStepsPerBeat;
        for (int bar = 0; bar < m_score.Bars(); ++bar) {
            if (!m_score.SectionOf(bar).arpeggio) {
                continue;
            }
            const int highest = *std::max_element(pattern.begin(), pattern.end());
            const auto tones =
                m_score.ChordTonesFrom(2, bar, static_cast<std::size_t>(highest) + 1);
            for (int step = 0; step < steps; ++step) {
                const int tone = tones[static_cast<std::size_t>(
                    pattern[static_cast<std::size_t>(step) % pattern.size()])];
                const bool onBeat = step % m_style.arpeggioStepsPerBeat == 0;
                const float velocity = Humanized(onBeat ? 0.72f : 0.55f, 0.06f);
                // The arpeggio sways gently from side to side across each bar.
                const float pan =
                    0.3f *
                    static_cast<float>(std::sin(6.2831853 * step / static_cast<double>(steps)));
                Play(m_arpeggio, m_style.arpeggioVoice, m_score.Pitch(tone), velocity,
                     bar * m_score.BeatsPerBar() + step * stepBeats, stepBeats * 1.6, pan, 0.004);
            }
        }
    }

    // A two-bar phrase: note starts and lengths in beats, and the melodic step into each note.
    struct Phrase {
        struct Note {
            double beat;
            double length;
            int step;
        };
        std::vector<Note> notes;
    };

    Phrase ComposePhrase() {
        Phrase phrase;
        const int bar = m_score.BeatsPerBar();
        // The phrase comes to rest on a long note in its second bar.
        const int cadence = bar + (bar == 3 ? 0 : 2);
        constexpr std::array<int, 9> steps = {-2, -1, -1, -1, 0, 1, 1, 1, 2};
        for (int beat = 0; beat < cadence; ++beat) {
            const double roll = m_random.Unit();
            const bool strong = beat % bar == 0;
            const auto step = [&] { return steps[m_random.Index(steps.size())]; };
            if (!phrase.notes.empty() && !strong && roll < 0.22) {
                phrase.notes.back().length += 1.0; // tie over the beat
            } else if (!strong && roll < 0.34) {
                continue; // a breath
            } else if (roll < 0.58) {
                phrase.notes.push_back({beat + 0.0, 0.5, step()});
                phrase.notes.push_back({beat + 0.5, 0.5, step()});
            } else {
                phrase.notes.push_back({beat + 0.0, 1.0, step()});
            }
        }
        phrase.notes.push_back({static_cast<double>(cadence), 2.0 * bar - cadence - 0.5,
                                m_random.Chance(0.5) ? -1 : 1});
        return phrase;
    }

    // Phrases follow the pattern A A' B A'' C C' D C'': the same rhythm and contour, fitted each
    // time to the chords underneath, so the tune is recognisable and still follows the harmony,
    // and a two-minute loop does not keep saying the same thing.
    void PlayMelody() {
        const Phrase motifs[] = {ComposePhrase(), ComposePhrase(), ComposePhrase(),
                                 ComposePhrase()};
        constexpr int order[] = {0, 0, 1, 0, 2, 2, 3, 2};
        const int centre = 9; // a third above the upper tonic
        for (int bar = 0, phrase = 0; bar + 1 < m_score.Bars(); bar += 2, ++phrase) {
            if (!m_score.SectionOf(bar).melody) {
                continue;
            }
            const Phrase& motif = motifs[order[phrase % std::size(order)]];
            int degree = m_score.NearestChordTone(centre, bar);
            for (std::size_t n = 0; n < motif.notes.size(); ++n) {
                const auto& note = motif.notes[n];
                const int noteBar = bar + static_cast<int>(note.beat) / m_score.BeatsPerBar();
                degree += note.step;
                // Pull back towards the centre so the line never wanders off.
                degree += degree > centre + 4 ? -2 : degree < centre - 3 ? 2 : 0;
                const bool strong =
                    std::fmod(note.beat, 1.0) == 0.0 && static_cast<int>(note.beat) % 2 == 0;
                if (strong || n + 1 == motif.notes.size()) {
                    degree = m_score.NearestChordTone(degree, noteBar);
                }
                Play(m_lead, m_style.melodyVoice, m_score.Pitch(degree),
                     Humanized(strong ? 0.62f : 0.5f, 0.05f),
                     bar * m_score.BeatsPerBar() + note.beat, note.length, 0.15f, 0.006);
            }
        }
    }

    // Rare, quiet, high tines on chord tones: light on water.
    void PlaySparkles() {
        for (int bar = 0; bar < m_score.Bars(); ++bar) {
            if (!m_score.SectionOf(bar).sparkles) {
                continue;
            }
            for (int beat = 0; beat < m_score.BeatsPerBar(); ++beat) {
                if (!m_random.Chance(0.35)) {
                    continue;
                }
                const int degree =
                    m_score.NearestChordTone(14 + static_cast<int>(m_random.Index(5)), bar);
                const double at =
                    bar * m_score.BeatsPerBar() + beat + (m_random.Chance(0.5) ? 0.5 : 0.0);
                Play(m_lead, Instrument::MusicBox, m_score.Pitch(degree),
                     static_cast<float>(m_random.Range(0.18, 0.3)), at, 0.5,
                     static_cast<float>(m_random.Range(-0.7, 0.7)));
            }
        }
    }

    AudioClip Mix() {
        const std::size_t frames = m_score.TotalFrames();
        StereoMix mix(frames, true);
        mix.AddMix(m_pads, 0.5f);
        mix.AddMix(m_bass, 0.42f);
        mix.AddMix(m_arpeggio, m_style.arpeggioLevel);
        mix.AddMix(m_lead, m_style.melodyLevel);

        // A dotted-eighth echo on the arpeggio, then one room around everything.
        EchoDelay(k_sampleRate, m_score.Seconds(0.75), 0.38f)
            .Process(m_arpeggio, mix, 0.45f * m_style.arpeggioLevel);
        StereoMix send(frames, true);
        send.AddMix(m_pads, 0.5f);
        send.AddMix(m_arpeggio, m_style.arpeggioLevel);
        send.AddMix(m_lead, 1.3f * m_style.melodyLevel);
        Reverb(k_sampleRate, 0.85f, 0.45f).Process(send, mix, m_style.reverbWet * 3.0f);

        AudioClip clip;
        clip.channels = 2;
        clip.samples.resize(2 * frames);
        for (std::size_t i = 0; i < frames; ++i) {
            clip.samples[2 * i] = mix.Left()[i];
            clip.samples[2 * i + 1] = mix.Right()[i];
        }
        NormalizeLoudness(clip, k_musicLoudnessLufs, k_musicCeilingDbtp);
        return clip;
    }

    // The loop is cyclic, so it may start on any bar. Vorbis codes the end of a stream and its
    // start apart, which leaves a small step of coding error where the loop closes; how large
    // depends on the music there. The loop starts on the first bar of the chord cycle whose
    // seam survives encoding best, judged from short excerpts: the codec works locally.
    AudioClip StartWhereTheSeamEncodesBest(AudioClip loop) const {
        const auto cycleBars = static_cast<int>(m_style.chords.size());
        const std::size_t excerpt = 3 * k_sampleRate;
        const std::size_t frames = loop.FrameCount();
        std::size_t bestStart = 0;
        double bestRatio = std::numeric_limits<double>::infinity();
        for (int bar = 0; bar + cycleBars <= m_score.Bars() && frames > 2 * excerpt;
             bar += cycleBars) {
            const std::size_t start = m_score.Frame(bar * m_score.BeatsPerBar());
            // The loop from this bar on, as its first seconds and its last ones would be
            // encoded; joined end to start, the seam lies where the joined clip wraps round.
            const auto framesFrom = [&](std::size_t first) {
                AudioClip part;
                part.channels = 2;
                for (std::size_t i = 0; i < excerpt; ++i) {
                    const std::size_t frame = (start + first + i) % frames;
                    part.samples.push_back(loop.samples[2 * frame]);
                    part.samples.push_back(loop.samples[2 * frame + 1]);
                }
                return DecodeOgg(EncodeOgg(part));
            };
            AudioClip joined = framesFrom(0);
            const AudioClip end = framesFrom(frames - excerpt);
            joined.samples.insert(joined.samples.end(), end.samples.begin(), end.samples.end());
            // The worse of the two measures of a click: the energy of the highs across the
            // seam, and the step of the wave there next to its steps on either side.
            double ratio = SeamClickRatio(joined);
            for (int channel = 0; channel < 2; ++channel) {
                const LoopSeam seam = MeasureLoopSeam(joined, channel);
                ratio = std::max(ratio, seam.jump / (2.0 * seam.local + 0.002));
            }
            if (ratio < bestRatio) {
                bestRatio = ratio;
                bestStart = start;
            }
        }
        std::rotate(loop.samples.begin(), loop.samples.begin() + 2 * bestStart, loop.samples.end());
        return loop;
    }

    const Style& m_style;
    Score m_score;
    Random m_random;
    StereoMix m_pads;
    StereoMix m_bass;
    StereoMix m_arpeggio;
    StereoMix m_lead;
    std::vector<float> m_note;
};

} // namespace

int MusicTrackCount() {
    return static_cast<int>(Styles().size());
}

std::string_view MusicTrackName(int index) {
    if (index < 0 || index >= MusicTrackCount()) {
        throw std::out_of_range("no music track " + std::to_string(index));
    }
    return Styles()[static_cast<std::size_t>(index)].name;
}

AudioClip SynthesizeMusicTrack(int index) {
    if (index < 0 || index >= MusicTrackCount()) {
        throw std::out_of_range("no music track " + std::to_string(index));
    }
    return Performance(Styles()[static_cast<std::size_t>(index)]).Record();
}

} // namespace Quillory::ContentMedia
