// Generating the grid of a level from its answer words, and filling a level's free cells at load.
#include "Game/Common/SystemRandom.h"
#include "Game/Puzzle/Alphabet.h"
#include "Game/Puzzle/WordSearchGenerator.h"
#include "Game/Puzzle/WordSearchGeneratorBuilder.h"

#include <benchmark/benchmark.h>

#include <stdexcept>

namespace {

using Halvane::Quillory::LetterGrid;
using Halvane::Quillory::SystemRandom;
using Halvane::Quillory::WordSearchGenerator;

// Answer words as the content build picks them from verses: 3 to 7 words of 3 to 9 letters.
const std::vector<std::vector<std::string>> k_levels = {
    {"LOVE", "KIND", "PATIENT"},
    {"LIGHT", "DARKNESS", "WORD", "BEGINNING"},
    {"LOVE", "PATIENT", "KIND", "ENVY", "BOAST"},
    {"SHEPHERD", "WANT", "GREEN", "PASTURES", "WATERS"},
    {"FAITH", "HOPE", "CHARITY", "GREATEST", "THESE", "ABIDE"},
    {"BLESSED", "MEEK", "INHERIT", "EARTH", "MERCIFUL", "MERCY", "PURE"},
};

// One call per repetition, so that the median is the median of single levels.
void BM_GenerateCore(benchmark::State& state) {
    const auto& words = k_levels[std::size_t(state.range(0))];
    for (auto _ : state)
        benchmark::DoNotOptimize(WordSearchGenerator::GenerateCore(0, words));
    state.SetLabel(std::to_string(words.size()) + " words");
}
BENCHMARK(BM_GenerateCore)
    ->DenseRange(0, int(k_levels.size()) - 1)
    ->Iterations(1)
    ->Repetitions(51)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

void BM_FillRandom(benchmark::State& state) {
    const std::vector<std::string> words = {"SHEPHERD", "WANT",  "GREEN",
                                            "PASTURES", "STILL", "WATERS"};
    SystemRandom::Seed(20);
    const auto grid = WordSearchGenerator::GenerateCore(10, words);
    if (!grid || grid->Size != 10)
        throw std::logic_error("expected a 10 x 10 grid");
    Halvane::Quillory::Alphabet english;
    english.mainAlphabet = "ABCDEFGHIKLMNOPRSTUWY";
    english.secondAlphabet = "JQVXZ";
    for (auto _ : state)
        benchmark::DoNotOptimize(Halvane::Quillory::WordSearchGeneratorBuilder::FillRandom(
            *grid, words, english.AlphabetText()));
}
BENCHMARK(BM_FillRandom)->Unit(benchmark::kMicrosecond);

} // namespace
