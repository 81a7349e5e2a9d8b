#pragma once
// The voices shared by the sound effects and the music: each renders one note from its onset
// until it has faded to silence.
#include <cstdint>
#include <vector>

namespace Quillory::ContentMedia {

enum class Instrument {
    Pad,           // slow, detuned, warm: the bed of the music
    ElectricPiano, // soft FM keys for arpeggios
    Bell,          // inharmonic FM bell with a long ring
    MusicBox,      // small bright tine
    Marimba,       // wooden bar: a short fundamental with a quick overtone
    Harp,          // plucked string whose upper harmonics die first
    Bass,          // round sine bass
};

struct NoteSound {
    double frequency = 440.0;
    float velocity = 1.0f; // 0..1: loudness and brightness
    // How long the note is held; it then releases over the instrument's own release time.
    double holdSeconds = 0.5;
    uint32_t seed = 0; // start phases of detuned voices, so stacked notes do not phase-lock
};

double MidiToFrequency(double midiNote);

// Writes the mono samples of one note to out (resized); they start and end at exactly zero.
void RenderNote(Instrument instrument, const NoteSound& note, int sampleRate,
                std::vector<float>& out);

} // namespace Quillory::ContentMedia
