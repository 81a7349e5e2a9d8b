// What lies over the puzzle view in the game as built — the tutorial's pointer with its caption,
// the in-play coin bonus — covers no letter cell, no hint button and no part of the quotation in
// any of their states, and the top bar's controls keep clear of each other: on a phone (9:16), a
// tablet (3:4), both with large letters, and on windows wider than a phone (640 × 560, a
// landscape 1366 × 768). The rectangles are the UI tree's (docs/UI-TREE.md), as drawn; each
// state is written to build/scene-png/overlay-<state>-<window>.png.
#include "Scenes/Board/GameplaceTemplate.h"

#include "Scenes/GameSceneFixture.h"

#include "Engine/UI/UiTreeWriter.h"
#include "Game/Ads/RewardAdBonusInPlaying.h"
#include "Game/Board/GameplaceView.h"
#include "Support/TestAds.h"
#include "Support/TestDevice.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

using namespace Halvane::Quillory;

namespace {

using Json = nlohmann::json;

struct Window {
    const char* name;
    int width, height;
    bool largeLetters;
    float dpi; // the screen's, which sizes the banner: a phone's and a tablet's, or a desktop's
};
void PrintTo(const Window& window, std::ostream* out) {
    *out << window.name;
}

const Window k_windows[] = {
    {"9x16", 1080, 1920, false, 160},      {"3x4", 1440, 1920, false, 160},
    {"9x16-large", 1080, 1920, true, 160}, {"3x4-large", 1440, 1920, true, 160},
    {"640x560", 640, 560, false, 96},      {"1366x768", 1366, 768, false, 96},
};

// A node of the UI tree: its path and its rectangle in window pixels.
struct Box {
    std::string path;
    float x, y, width, height;
    bool touchable;

    bool Overlaps(const Box& other) const {
        return x < other.x + other.width && other.x < x + width && y < other.y + other.height &&
               other.y < y + height;
    }
};

bool Contains(const std::string& path, const std::string& part) {
    return path.find(part) != std::string::npos;
}
bool EndsWith(const std::string& path, const std::string& end) {
    return path.size() >= end.size() &&
           path.compare(path.size() - end.size(), end.size(), end) == 0;
}

class GameplaceOverlayTest : public SceneTests::GameSceneFixture,
                             public ::testing::WithParamInterface<Window> {
protected:
    GameplaceOverlayTest() : GameSceneFixture(GetParam().width, GetParam().height) {
        TestSupport::TestDevice::Install().dpi = GetParam().dpi;
        TestSupport::InstallFillingTestAdNetwork(0.2);
    }

    // The puzzle view, from the main menu, with the first level of the first category, never
    // solved.
    void OpenPuzzle() {
        StartGame(GetParam().largeLetters ? std::optional(AccessibilityOption::LargeLetters)
                                          : std::nullopt);
        const auto levels =
            QuestionManager::GetQuestions("en-kjv", CategoryManager::GetCategories().front().Id());
        ASSERT_TRUE(levels && !levels->empty());
        level = levels->front();
        Load(0);
        ViewManager::Instance()->OpenWithPush<GameplaceView>();
        Settle(1.5);
    }
    // The level again, for a player who has solved solved levels for the first time.
    void Load(int solved) {
        AppSaveData& app = SaveSystem::LoadApp();
        app.TotalSolvedCount = solved;
        SaveSystem::Save(app);
        ViewManager::Instance()->SetData<GameplaceView>(level);
    }

    std::vector<Box> Tree() {
        Engine::UiTreeWriter writer(runtime, ui, "");
        std::vector<Box> boxes;
        const Json description = Json::parse(writer.Describe());
        for (const Json& node : description["nodes"]) {
            const std::string path = node["path"];
            if (!Contains(path, "GameplaceView/"))
                continue;
            const Json& r = node["rect"];
            boxes.push_back({path, r[0], r[1], r[2], r[3], node["touchable"]});
        }
        return boxes;
    }
    // The nodes of the tree whose path is of the kind, with a rectangle.
    static std::vector<Box> Where(const std::vector<Box>& tree,
                                  const std::function<bool(const std::string&)>& which) {
        std::vector<Box> found;
        for (const Box& box : tree)
            if (which(box.path) && box.width > 0 && box.height > 0)
                found.push_back(box);
        return found;
    }
    // What nothing may cover: the letter cells, the hint buttons with their chips, the quotation
    // card (every line of the quotation and its reference lie on it).
    static std::vector<Box> Protected(const std::vector<Box>& tree) {
        std::vector<Box> found = Where(tree, [](const std::string& path) {
            return (Contains(path, "/Characters/Cell") && EndsWith(path, "Cell")) ||
                   (Contains(path, "/HintButtons/Row/") &&
                    (EndsWith(path, "/Body/Button") || EndsWith(path, "/Body/Price") ||
                     EndsWith(path, "/Body/Free"))) ||
                   EndsWith(path, "/Question/Card");
        });
        return found;
    }

    // Every part of the covers against everything protected; the state names the failure.
    void ExpectNoOverlap(const std::string& state, const std::vector<Box>& covers,
                         const std::vector<Box>& protectedBoxes) {
        for (const Box& cover : covers)
            for (const Box& under : protectedBoxes)
                EXPECT_FALSE(cover.Overlaps(under))
                    << state << " at " << GetParam().name << ": " << cover.path << " [" << cover.x
                    << ", " << cover.y << ", " << cover.width << ", " << cover.height << "] covers "
                    << under.path << " [" << under.x << ", " << under.y << ", " << under.width
                    << ", " << under.height << "]";
    }

    void Look(const std::string& state) { SavePng("overlay-" + state + "-" + GetParam().name); }

    LevelAsset level;
};

} // namespace

TEST_P(GameplaceOverlayTest, NoCaptionOrCardCoversACellAHintOrTheQuotation) {
    OpenPuzzle();
    const std::vector<Box> atRest = Tree();
    ASSERT_EQ(
        Where(atRest, [](const std::string& p) { return EndsWith(p, "/Question/Card"); }).size(),
        1u);
    // The top bar's controls keep clear of each other and of the level.
    const std::vector<Box> bar = Where(atRest, [](const std::string& p) {
        return EndsWith(p, "/Controls/TopBar/Home") ||
               EndsWith(p, "/TopBar/CoinBar/CoinBar/Pill") ||
               EndsWith(p, "/Controls/TopBar/Corner/Settings");
    });
    ASSERT_EQ(bar.size(), 3u);
    for (std::size_t i = 0; i < bar.size(); ++i)
        ExpectNoOverlap("top-bar", {bar[i]}, std::vector<Box>(bar.begin() + i + 1, bar.end()));
    ExpectNoOverlap("top-bar", bar, Protected(atRest));
    Look("top-bar");

    // The tutorial: each hint presented in turn, its caption shown, fading, gone; the finger
    // beside the button and the ring round it stay, clear of the letters and the quotation.
    struct Moment {
        double since; // seconds after the level loaded
        const char* name;
        bool caption;
    };
    const Moment moments[] = {
        {1.75, "caption", true}, {5.25, "caption-fading", true}, {6.5, "pointer", false}};
    const char* hints[] = {"letter", "word", "wind", "rotate"};
    for (int solved = 1; solved <= 4; ++solved) {
        Load(solved);
        double now = 0;
        for (const Moment& moment : moments) {
            Settle(moment.since - now);
            now = moment.since;
            const std::string state =
                std::string("tutorial-") + hints[solved - 1] + "-" + moment.name;
            const std::vector<Box> tree = Tree();
            const std::vector<Box> caption = Where(tree, [](const std::string& p) {
                return Contains(p, "/Tutorial Pointer/Caption");
            });
            EXPECT_EQ(!caption.empty(), moment.caption) << state;
            ExpectNoOverlap(state, caption, Protected(tree));
            const std::vector<Box> finger = Where(tree, [](const std::string& p) {
                return Contains(p, "/Tutorial Pointer/Space/Finger");
            });
            const std::vector<Box> ring = Where(tree, [](const std::string& p) {
                return EndsWith(p, "/Tutorial Pointer/Space/Halo");
            });
            EXPECT_FALSE(finger.empty() || ring.empty()) << state;
            ExpectNoOverlap(state, finger, Protected(tree));
            ExpectNoOverlap(state, ring, Where(Protected(tree), [](const std::string& p) {
                                return !Contains(p, "/HintButtons/"); // it rings one of them
                            }));
            if (moment.caption && moment.since < 2)
                Look(state);
        }
    }

    // The coin bonus: opening, offered, closing. While it is offered every hint takes a press.
    Load(6);
    Settle(10.25);
    auto card = [this](const std::string& state) {
        const std::vector<Box> tree = Tree();
        const std::vector<Box> parts =
            Where(tree, [](const std::string& p) { return Contains(p, "/RewardAdBonus/Panel"); });
        EXPECT_FALSE(parts.empty()) << state;
        ExpectNoOverlap(state, parts, Protected(tree));
    };
    card("bonus-opening");
    Settle(0.5);
    card("bonus-offered");
    Look("bonus-offered");
    for (const Box& hint : Where(Tree(), [](const std::string& p) {
             return Contains(p, "/HintButtons/Row/") && EndsWith(p, "/Body/Button");
         }))
        EXPECT_TRUE(hint.touchable) << GetParam().name << ": " << hint.path;
    Press(Engine::Scene::Find<RewardAdBonusInPlaying>()->GetObject()->Find("Panel/Corner/Close"));
    Settle(0.25);
    card("bonus-closing");
    Settle(0.5);
    EXPECT_TRUE(
        Where(Tree(), [](const std::string& p) { return Contains(p, "/RewardAdBonus/Panel"); })
            .empty())
        << "closed";
}

INSTANTIATE_TEST_SUITE_P(EachWindow, GameplaceOverlayTest, ::testing::ValuesIn(k_windows),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             std::erase(name, '-');
                             return "w" + name;
                         });
