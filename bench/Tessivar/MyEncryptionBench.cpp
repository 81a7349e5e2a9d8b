// Sealing and opening a level file of 100 KB.
#include "Tessivar/Utils/MyEncryption.h"

#include <benchmark/benchmark.h>

#include <stdexcept>

namespace {

using Tessivar::Utils::MyEncryption;

constexpr std::size_t k_fileSize = 100 * 1024;

// The letters A to Z over and over, so index 27 holds 'B' and both benchmarks work on the same
// bytes in every run.
std::vector<std::uint8_t> PlainFile() {
    std::vector<std::uint8_t> plain(k_fileSize);
    for (std::size_t i = 0; i < plain.size(); ++i)
        plain[i] = std::uint8_t('A' + i % 26);
    return plain;
}

void BM_Seal(benchmark::State& state) {
    const std::vector<std::uint8_t> plain = PlainFile();
    std::vector<std::uint8_t> sealed;
    for (auto _ : state) {
        if (!MyEncryption::EncryptBytes(plain, sealed))
            throw std::logic_error("sealing failed");
        // Keeps the compiler from dropping the work because nothing reads the result.
        benchmark::DoNotOptimize(sealed.data());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(k_fileSize));
}
BENCHMARK(BM_Seal);

void BM_Open(benchmark::State& state) {
    std::vector<std::uint8_t> sealed, opened;
    // Sealed once, ahead of the timed loop, so that only opening is measured.
    if (!MyEncryption::EncryptBytes(PlainFile(), sealed))
        throw std::logic_error("sealing failed");
    for (auto _ : state) {
        if (!MyEncryption::DecryptBytes(sealed, opened))
            throw std::logic_error("opening failed");
        benchmark::DoNotOptimize(opened.data());
    }
    // Counts the plain size, not the sealed one, so the bytes per second compare directly with
    // those of BM_Seal.
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(k_fileSize));
}
BENCHMARK(BM_Open);

} // namespace
