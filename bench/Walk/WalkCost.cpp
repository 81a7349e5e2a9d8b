// walk_cost: the game's cost on a machine, measured while it plays the walk headless at
// 1080 × 1920: the real game scenes on the headless backend, pressed and dragged where the UI
// tree says things are, as the window walk does. Prints one line of JSON per measurement for
// bench/walk-cost.py to put in its table:
//   {"frame": "GameplaceView", "cpu_ms": 1.3}        main-thread CPU of one frame, by screen
//   {"idle": "MainMenuView", "cpu_percent": 0.4}     process CPU over 3 s of a still screen
//   {"rss_mb": 212.5, "levels": 10}                  resident memory after that many levels
//   {"first_frame_ms": 96.0}                         process start to the first presented frame
// Run with a fresh data folder (XDG_DATA_HOME, XDG_CONFIG_HOME) and SDL_AUDIODRIVER=dummy:
//   walk_cost [LEVELS]
#include "Engine/Backends/HeadlessBackend.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Input/EventSystem.h"
#include "Engine/UI/UISystem.h"
#include "Engine/UI/UiTreeWriter.h"
#include "Game/Levels/CategoryManager.h"
#include "Game/Levels/QuestionManager.h"
#include "Scenes/Game/GameScenes.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>

#include <sys/resource.h>
#include <unistd.h>

namespace {

using Json = nlohmann::json;
using namespace Halvane::Quillory;

constexpr double k_frame = 1 / 60.0;
constexpr float k_width = 1080, k_height = 1920;

double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

double ProcessCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double ResidentMb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stod(line.substr(6)) / 1024;
    return 0;
}

// Milliseconds since this process was started (exec), from the kernel's start time.
double MsSinceExec() {
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), {});
    std::string rest = text.substr(text.rfind(')') + 2);
    std::istringstream fields(rest);
    std::string field;
    for (int i = 0; i < 20; ++i) // starttime is field 22; the first two come before ')'
        fields >> field;
    const double started = std::stod(field) / double(sysconf(_SC_CLK_TCK));
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return (now.tv_sec + now.tv_nsec / 1e9 - started) * 1e3;
}

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

class Walk {
public:
    Walk() : m_ui(m_runtime, &m_backend) {
        GameScenes::Register(m_runtime.Scenes());
        m_runtime.Scenes().LoadScene(GameScenes::k_loadingScene);
    }

    // One frame, timed, counted under the screen last seen in the tree (the tree is read only
    // when the walk looks for something: reading it every frame would double the run).
    void Frame() {
        const std::string screen = m_screen;
        const double before = ThreadCpuMs();
        m_runtime.Step(k_frame);
        const double used = ThreadCpuMs() - before;
        if (m_firstFrame) {
            std::printf("{\"first_frame_ms\": %.1f}\n", MsSinceExec());
            m_firstFrame = false;
        }
        std::printf("{\"frame\": \"%s\", \"cpu_ms\": %.3f}\n", screen.c_str(), used);
        m_tree.reset();
    }

    // The nodes of the UI tree now (read once a frame at most, outside the timed step).
    const Json& Nodes() {
        if (!m_tree) {
            Engine::UiTreeWriter reader(m_runtime, m_ui, "/dev/null");
            m_tree = Json::parse(reader.Describe())["nodes"];
            m_screen = Screen();
        }
        return *m_tree;
    }

    const Json* Find(const std::string& pathEnd, bool touchable = false) {
        for (const Json& node : Nodes())
            if (EndsWith(node["path"], pathEnd) && (!touchable || node["touchable"] == true))
                return &node;
        return nullptr;
    }

    // What the player looks at: the ad, else the top popup, else the view, else loading.
    std::string Screen() {
        std::string view, popup;
        for (const Json& node : *m_tree) {
            const std::string path = node["path"];
            if (path == "TestAdNetwork/FullScreenAd")
                return "TestAd";
            for (auto [prefix, name] :
                 {std::pair{"GameCanvas/Views/", &view}, std::pair{"GameCanvas/Popups/", &popup}})
                if (path.rfind(prefix, 0) == 0 &&
                    path.find('/', std::strlen(prefix)) == std::string::npos)
                    *name = path.substr(std::strlen(prefix));
        }
        return !popup.empty() ? popup : !view.empty() ? view : "Loading";
    }

    // Frames until the condition holds (closing an interstitial ad or a review request that
    // comes meanwhile, as a player does).
    void Until(const std::function<bool()>& condition, const std::string& what,
               double seconds = 20) {
        for (int i = 0; i < int(seconds / k_frame); ++i) {
            if (const Json* close = Find("TestAdNetwork/FullScreenAd/Corner/Close", true))
                Press(*close);
            else if (const Json* review = Find("RequestReviewPopup/Panel/Close", true))
                Press(*review);
            else if (condition())
                return;
            Frame();
        }
        throw std::runtime_error("gave up waiting for " + what + " on " + m_screen);
    }

    static Engine::Vector2 Centre(const Json& node) {
        const Json& r = node["rect"];
        return {r[0].get<float>() + r[2].get<float>() / 2,
                k_height - (r[1].get<float>() + r[3].get<float>() / 2)};
    }

    void Press(const Json& node) {
        const Engine::Vector2 at = Centre(node);
        m_ui.Events().QueuePointerDown(at);
        Frame();
        m_ui.Events().QueuePointerUp(at);
        Frame();
    }

    void PressWhenTouchable(const std::string& pathEnd, double seconds = 20) {
        Until([&] { return Find(pathEnd, true) != nullptr; }, pathEnd, seconds);
        Press(*Find(pathEnd, true));
    }

    void Drag(Engine::Vector2 from, Engine::Vector2 to) {
        m_ui.Events().QueuePointerDown(from);
        Frame();
        for (int i = 1; i <= 8; ++i) {
            m_ui.Events().QueuePointerMove(from + (to - from) * (i / 8.0f));
            Frame();
        }
        m_ui.Events().QueuePointerUp(to);
        Frame();
    }

    // Still frames paced at 60 a second in real time: the CPU the process spends meanwhile.
    void Idle(double seconds) {
        Nodes();
        const std::string screen = m_screen;
        const double before = ProcessCpuSeconds();
        const auto start = std::chrono::steady_clock::now();
        auto next = start;
        for (int i = 0; i < int(seconds / k_frame); ++i) {
            m_runtime.Step(k_frame);
            next += std::chrono::microseconds(16667);
            std::this_thread::sleep_until(next);
        }
        const double wall =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("{\"idle\": \"%s\", \"cpu_percent\": %.2f}\n", screen.c_str(),
                    100 * (ProcessCpuSeconds() - before) / wall);
        m_tree.reset();
    }

    void Settle(double seconds) {
        for (int i = 0; i < int(seconds / k_frame); ++i)
            Frame();
    }

    // The level on the board, found by its reference (Next goes on into the next category when
    // one is finished, so every category is looked in, the one played first).
    void SolveLevel(const std::string& translation) {
        Until([&] { return Find("GameplaceView/Board/Card", true) != nullptr; }, "the board");
        m_author = (*Find("Question/Card/Author"))["text"];
        std::vector<std::string> categories{m_category};
        for (const Category& category : CategoryManager::GetCategories())
            categories.push_back(category.Id());
        QuestionManager::LevelList levels;
        const LevelAsset* level = nullptr;
        for (const std::string& category : categories) {
            levels = QuestionManager::GetQuestions(translation, category);
            if (!levels)
                continue;
            for (const LevelAsset& candidate : *levels)
                if (candidate.LevelInfo.Author == m_author)
                    level = &candidate;
            if (level) {
                m_category = category;
                break;
            }
        }
        if (!level)
            throw std::runtime_error("no level " + m_author + " in " + translation);
        for (const AnswerPosition& answer : level->LetterGrid.Answers) {
            const auto& start = *answer.StartPositionArray;
            const auto& delta = *answer.NormalizedDeltaArray;
            const int n = answer.Length - 1;
            auto cell = [&](int x, int y) -> Engine::Vector2 {
                for (const Json& node : Nodes())
                    if (node.contains("cell") && node["cell"][0] == x && node["cell"][1] == y)
                        return Centre(node);
                throw std::runtime_error("no cell on the board");
            };
            Drag(cell(start[0], start[1]), cell(start[0] + delta[0] * n, start[1] + delta[1] * n));
            Settle(0.3);
        }
    }

    // From the main menu: Play, a category, its current level, Play in the preview.
    void OpenCurrentLevel() {
        PressWhenTouchable("MainMenuView/PlayButton");
        Until([&] { return FirstOpenCategory() != nullptr; }, "the categories");
        Settle(0.6);
        const Json category = *FirstOpenCategory();
        m_category = category["category"];
        Press(*Find(std::string(category["path"]) + "/Card", true));
        auto current = [&]() -> const Json* {
            for (const Json& node : Nodes())
                if (node.value("state", "") == "current" && node.value("picture", false) &&
                    node["touchable"] == true)
                    return &node;
            return nullptr;
        };
        Until([&] { return current() != nullptr; }, "the current level's picture");
        Settle(0.6);
        if (m_firstOpening)
            Idle(3);
        Press(*current());
        if (m_firstOpening) {
            Until([&] { return Find("PreviewImagePopup/Panel/Card/Body/Content/Play", true); },
                  "the preview");
            Settle(1);
            Idle(3);
        }
        m_firstOpening = false;
        PressWhenTouchable("PreviewImagePopup/Panel/Card/Body/Content/Play");
    }

    // The first open category with a level left (its progress reads "solved/total").
    const Json* FirstOpenCategory() {
        const Json* category = nullptr;
        for (const Json& node : Nodes()) {
            const std::string path = node["path"];
            if (node.contains("category"))
                category = node["locked"] == false ? &node : nullptr;
            else if (category && EndsWith(path, "/Card/Open/Progress")) {
                const std::string text = node.value("text", "");
                const auto slash = text.find('/');
                if (slash != std::string::npos && text.substr(0, slash) != text.substr(slash + 1))
                    return category;
                category = nullptr;
            }
        }
        return nullptr;
    }

    // Reward, victory and the next level; home and back in when the next level is elsewhere.
    void FinishLevel(bool last) {
        PressWhenTouchable("RewardVictoryView/Receive");
        Until([&] { return Find("VictoryView/Next", true) != nullptr; }, "the victory view");
        if (last) {
            Idle(3);
            PressWhenTouchable("VictoryView/TopBar/Home");
            return;
        }
        const std::string author = m_author;
        PressWhenTouchable("VictoryView/Next");
        Until(
            [&] {
                return Find("MainMenuView/PlayButton", true) ||
                       (Find("GameplaceView/Board/Card", true) &&
                        (*Find("Question/Card/Author"))["text"] != author);
            },
            "the next level");
        if (Find("MainMenuView/PlayButton", true))
            OpenCurrentLevel();
    }

    void Run(int levels) {
        PressWhenTouchable("LanguagePopup/Panel/Card/Body/Content/Select", 30);
        PressWhenTouchable("RequestNotificationPopup/Panel/Card/Body/Content/Answer");
        Until([&] { return Find("MainMenuView/PlayButton", true) != nullptr; }, "the menu");
        Settle(2);
        Idle(3);
        std::printf("{\"rss_mb\": %.1f, \"levels\": 0}\n", ResidentMb());

        OpenCurrentLevel();
        for (int level = 1; level <= levels; ++level) {
            if (level == 6) { // the first level where the tutorial presents nothing
                Until([&] { return Find("GameplaceView/Board/Card", true) != nullptr; },
                      "the board");
                Settle(2);
                Idle(3);
            }
            SolveLevel("en-kjv");
            FinishLevel(level == levels);
            if (level % 10 == 0 || level == 1)
                std::printf("{\"rss_mb\": %.1f, \"levels\": %d}\n", ResidentMb(), level);
            std::fflush(stdout);
        }
        Until([&] { return Find("MainMenuView/PlayButton", true) != nullptr; }, "the menu");
        for (const char* button : {"Store", "Leaderboard", "Backgrounds", "Settings"}) {
            PressWhenTouchable(std::string("MainMenuView/MenuButtons/") + button);
            Settle(1.5);
            Idle(3);
            const char* close =
                button == std::string("Store")         ? "StoreView/Content/TopBar/Corner/Close"
                : button == std::string("Backgrounds") ? "BackgroundView/TopBar/Back"
                : button == std::string("Leaderboard") ? "LeaderboardPopup/Panel/Close"
                                                       : "SettingsPopup/Panel/Close";
            PressWhenTouchable(close);
            Settle(1); // the store's parting offer of a video, when one is ready, is declined
            if (Find("WatchAdsPopup/Panel/Close", true))
                PressWhenTouchable("WatchAdsPopup/Panel/Close");
            Until([&] { return Find("MainMenuView/PlayButton", true) != nullptr; }, "the menu");
        }
    }

private:
    Engine::Runtime m_runtime;
    Engine::HeadlessBackend m_backend{int(k_width), int(k_height)};
    Engine::UISystem m_ui;
    std::optional<Json> m_tree;
    std::string m_category;
    std::string m_author; // of the level on the board
    std::string m_screen = "Loading";
    bool m_firstFrame = true;
    bool m_firstOpening = true; // the level list and the preview idle the first time
};

} // namespace

int main(int argc, char** argv) {
    const int levels = argc > 1 ? std::atoi(argv[1]) : 50;
    try {
        Walk walk;
        walk.Run(levels);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "walk_cost: %s\n", error.what());
        return 1;
    }
    return 0;
}
