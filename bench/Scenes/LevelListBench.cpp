// The level grid of the level selection as the player scrolls it, headless, over the shipped
// content and the local cloud folder (pictures beyond a category's first ten come from there,
// through the device cache):
//
//   BM_LevelListScrollFrame      a whole frame (update, layout, draw list, software renderer)
//                                of a 36-level list scrolling at 1200 canvas units a second;
//                                the first pass's pictures arrive while it runs (slowest_ms).
//                                Arguments: the screen's width and height.
//   BM_LevelListMemoryWhileScrolling
//                                up and down 20 times through every category with the sweep of
//                                the picture cache running: resident memory after passes 1,
//                                2, 5, 10, 15 and 20, and at its highest.
#include "Engine/Backends/HeadlessBackend.h"
#include "Engine/Core/ConstructionBatch.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Services/AudioDevice.h"
#include "Engine/Services/Desktop/DesktopDeviceInfo.h"
#include "Engine/Services/Desktop/SqlitePreferenceStore.h"
#include "Engine/Services/Localization/Localization.h"
#include "Engine/Services/PreferenceStore.h"
#include "Engine/Services/ResourceStore.h"
#include "Engine/Tasks/BackgroundWork.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RecyclingScrollList.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/UISystem.h"
#include "Game/Layout/DeviceScreenTypeChecker.h"
#include "Game/Levels/CategoryManager.h"
#include "Game/Levels/QuestionManager.h"
#include "Game/Save/SaveSystem.h"
#include "Game/Shell/ViewManager.h"
#include "Scenes/Levels/LevelOptionsTemplate.h"
#include "Tessivar/ImageRequester/ImageGarbageRecycler.h"
#include "Tessivar/ImageRequester/ImageRequester.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

namespace {

using namespace Halvane::Quillory;
using Tessivar::ImageRequester::ImageRequester;

constexpr const char* k_translation = "en-kjv";
constexpr double k_frame = 1 / 60.0;
constexpr float k_scrollPerFrame = 20; // canvas units: 1200 a second at 60 frames a second
constexpr int k_listed = 36;

class SilentAudio : public Engine::AudioDevice {
public:
    void PlayOneShot(SourceId, std::shared_ptr<const Engine::AudioClip>, bool) override {}
    void PlayStream(SourceId, std::shared_ptr<const Engine::AudioClip>, bool, bool) override {}
    void Stop(SourceId) override {}
    void SetMuted(SourceId, bool) override {}
    bool IsPlaying(SourceId) const override { return false; }
};

double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The level selection on a headless screen of its own, its picture cache empty, the device
// cache in a fresh data folder; a phone, so two columns.
struct Selection {
    std::filesystem::path data;
    std::unique_ptr<Engine::Runtime> runtime;
    std::unique_ptr<Engine::HeadlessBackend> backend;
    std::unique_ptr<Engine::UISystem> ui;
    LevelOptionsView* view = nullptr;
    Engine::RecyclingScrollList* grid = nullptr;
    Engine::ScrollView* scroll = nullptr;

    Selection(int width, int height) {
        std::string folder = (std::filesystem::temp_directory_path() / "quillory-bench-XXXXXX");
        data = mkdtemp(folder.data());
        setenv("XDG_DATA_HOME", data.c_str(), 1);
        Engine::PreferenceStore::Install(std::make_unique<Engine::SqlitePreferenceStore>(
            Engine::SqlitePreferenceStore::k_inMemory));
        Engine::AudioDevice::Install(std::make_unique<SilentAudio>());
        // The cloud's pictures come from the local cloud folder; a network is there for them.
        auto device = std::make_unique<Engine::DesktopDeviceInfo>();
        device->OverrideReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        Engine::DeviceInfo::Install(std::move(device));
        Engine::Localization::Install(std::make_unique<Engine::Localization>(
            Engine::Localization::ReadLocales(Engine::ResourceStore::Instance())));
        Engine::Localization::Instance().SetSelectedLocale("en");
        SaveSystem::UnloadApp();
        SaveSystem::LoadApp().TranslationCode = k_translation;
        DeviceScreenTypeChecker::type = DeviceScreenType::Phone;
        ImageRequester::Reset();

        runtime = std::make_unique<Engine::Runtime>();
        runtime->SetScreenSize({float(width), float(height)});
        backend = std::make_unique<Engine::HeadlessBackend>(width, height);
        ui = std::make_unique<Engine::UISystem>(*runtime, backend.get());
        {
            Engine::ConstructionBatch batch;
            auto* canvas = Engine::Object::Create("Canvas");
            canvas->AddComponent<Engine::Canvas>();
            canvas->AddComponent<ViewManager>();
            canvas->AddComponent<Tessivar::ImageRequester::ImageGarbageRecycler>();
            view = LevelOptionsTemplate::Create(canvas);
        }
        Engine::Object* viewport = view->GetObject()->Find("Panels/LevelPanel/Viewport");
        grid = viewport->GetComponent<Engine::RecyclingScrollList>();
        scroll = viewport->GetComponent<Engine::ScrollView>();
        view->OpenAnim({});
        Frames(40);
    }
    ~Selection() {
        Engine::BackgroundWork::WaitUntilIdle();
        ui.reset();
        runtime.reset();
        ImageRequester::Reset();
        SaveSystem::UnloadApp();
        Engine::Localization::Reset();
        Engine::AudioDevice::Reset();
        Engine::PreferenceStore::Reset();
        Engine::DeviceInfo::Reset();
        QuestionManager::Clear();
        CategoryManager::Clear();
        DeviceScreenTypeChecker::type = DeviceScreenType::Unknown;
        std::error_code ignored;
        std::filesystem::remove_all(data, ignored);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            runtime->Step(k_frame);
    }
    // A category's levels, solved so far that 36 are listed (all when it has fewer).
    void Show(const std::string& category) {
        auto levels = QuestionManager::GetQuestions(k_translation, category);
        view->OpenLevelsPanelAnim(levels, k_listed - 8);
        Frames(40); // the slide
        scroll->content->anchoredPosition.y = 0;
    }
    float Bottom() const {
        return std::max(scroll->content->sizeDelta.y - scroll->Transform().LocalRect().height,
                        0.0f);
    }
    // One frame of scrolling in the given direction; false once the end is reached.
    bool ScrollStep(float direction) {
        float& y = scroll->content->anchoredPosition.y;
        y = std::clamp(y + direction * k_scrollPerFrame, 0.0f, Bottom());
        runtime->Step(k_frame);
        return direction > 0 ? y < Bottom() : y > 0;
    }
};

const std::string& LongestCategory() {
    static std::string id;
    if (id.empty()) {
        std::size_t most = 0;
        for (const Category& category : CategoryManager::GetCategories())
            if (auto levels = QuestionManager::GetQuestions(k_translation, category.Id());
                levels && levels->size() > most) {
                most = levels->size();
                id = category.Id();
            }
    }
    return id;
}

void BM_LevelListScrollFrame(benchmark::State& state) {
    Selection selection(int(state.range(0)), int(state.range(1)));
    selection.Show(LongestCategory());
    float direction = 1;
    double slowest = 0;
    long long frames = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (!selection.ScrollStep(direction))
            direction = -direction;
        slowest = std::max(slowest, std::chrono::duration<double, std::milli>(
                                        std::chrono::steady_clock::now() - start)
                                        .count());
        ++frames;
    }
    state.counters["listed"] = selection.grid->TotalCount();
    state.counters["slowest_ms"] = slowest;
    state.counters["cached_pictures"] = double(ImageRequester::CachedCount());
}
BENCHMARK(BM_LevelListScrollFrame)
    ->Args({1080, 1920})
    ->Args({540, 960})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3);

void BM_LevelListMemoryWhileScrolling(benchmark::State& state) {
    for (auto _ : state) {
        Selection selection(540, 960);
        double peak = 0;
        std::vector<double> afterPass;
        for (int pass = 0; pass < 20; ++pass) {
            for (const Category& category : CategoryManager::GetCategories()) {
                selection.Show(category.Id());
                while (selection.ScrollStep(1)) {
                }
                while (selection.ScrollStep(-1)) {
                }
                // Pictures of the last rows still decoding land before the next category.
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
            afterPass.push_back(ResidentMegabytes());
            peak = std::max(peak, afterPass.back());
        }
        for (int pass : {1, 2, 5, 10, 15, 20})
            state.counters["rss_after_pass_" + std::to_string(pass) + "_mb"] =
                afterPass[std::size_t(pass - 1)];
        state.counters["rss_peak_mb"] = peak;
        state.counters["cached_pictures_end"] = double(ImageRequester::CachedCount());
    }
}
BENCHMARK(BM_LevelListMemoryWhileScrolling)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
