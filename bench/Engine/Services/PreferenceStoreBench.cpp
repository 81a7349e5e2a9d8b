// The preference store's two costs that the game feels: the durable Save() that follows every
// change of a save record, and reading a batch of keys.
#include "Engine/Services/Desktop/SqlitePreferenceStore.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int k_storedKeys = 200;

// A store on this machine's disk holding a realistic number of sealed-looking records.
class BenchStore {
public:
    BenchStore() {
        m_folder =
            std::filesystem::temp_directory_path() / ("quillory-bench-" + std::to_string(getpid()));
        std::filesystem::create_directories(m_folder);
        store = std::make_unique<Engine::SqlitePreferenceStore>(m_folder / "preferences.sqlite");
        for (int i = 0; i < k_storedKeys; ++i)
            store->SetString(Key(i), std::string(700, char('A' + i % 26)));
        store->Save();
    }
    ~BenchStore() {
        store.reset();
        std::filesystem::remove_all(m_folder);
    }
    static std::string Key(int i) { return "record-" + std::to_string(i); }

    std::unique_ptr<Engine::SqlitePreferenceStore> store;

private:
    std::filesystem::path m_folder;
};

void SaveAfterChangingOneKey(benchmark::State& state) {
    BenchStore bench;
    int round = 0;
    for (auto _ : state) {
        bench.store->SetString(BenchStore::Key(0), std::string(700, char('a' + ++round % 26)));
        benchmark::DoNotOptimize(bench.store->Save());
    }
}
BENCHMARK(SaveAfterChangingOneKey)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

void ReadHundredKeys(benchmark::State& state) {
    BenchStore bench;
    std::vector<std::string> keys;
    for (int i = 0; i < 100; ++i)
        keys.push_back(BenchStore::Key(i * 2));
    for (auto _ : state)
        for (const std::string& key : keys)
            benchmark::DoNotOptimize(bench.store->GetString(key));
}
BENCHMARK(ReadHundredKeys)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

} // namespace
