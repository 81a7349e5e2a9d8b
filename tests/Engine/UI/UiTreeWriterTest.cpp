// The UI tree file: what each node says (path, components, rectangle from the top left, visible
// text, whether a press reaches it, a component's own fields) and when the file is written.
#include "UIFixture.h"

#include "Engine/Core/Time.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/Toggle.h"
#include "Engine/UI/UiTreeFields.h"
#include "Engine/UI/UiTreeWriter.h"
#include "Support/ServiceTestFolder.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace {

using Json = nlohmann::json;

// A component that adds a field of its own to its node through the interface, a pair of numbers
// that appears in the JSON as an array.
struct Cell : Engine::Component, Engine::IUiTreeFields {
    void AddUiTreeFields(Engine::UiTreeFields& node) const override { node.Set("cell", {3, 5}); }
};

class UiTreeWriterTest : public TestSupport::UIFixture {
protected:
    UiTreeWriterTest() {
        auto* panel = Place(canvasObject, "Panel", 0, 0, 1080, 1920);
        play = Place(panel, "Play", 100, 1700, 300, 120);
        play->AddComponent<Engine::Image>();
        button = play->AddComponent<Engine::Button>();
        auto* label = Place(play, "Label", 0, 0, 300, 120)->AddComponent<Engine::Label>();
        // The label covers the whole button and lies above it; as a raycast target it would be the
        // one hit by a press.
        label->raycastTarget = false;
        label->SetText("<b>Pl</b>ay<alpha=#00>ing");
        Place(panel, "Letter", 500, 500, 80, 80)->AddComponent<Cell>();
        // The writer refers to the runtime and the UI system of the base class. Members of a
        // derived class are destroyed before those of its base, so it is gone before either of
        // them.
        writer = std::make_unique<Engine::UiTreeWriter>(runtime, *ui, file.string());
        // The first frame writes the file, which the test of rewriting relies on.
        Frame();
    }
    // Parses a fresh description on each call, not the file, so a change is seen without running a
    // frame. An unknown path fails the test and gives a null value.
    Json Node(const std::string& path) const {
        Json tree = Json::parse(writer->Describe());
        for (const auto& node : tree["nodes"])
            if (node["path"] == path)
                return node;
        ADD_FAILURE() << path;
        return {};
    }
    // Reads what was last written, which may lag behind the tree. Parsing throws if the file is
    // absent or incomplete.
    Json File() const {
        std::ifstream in(file);
        return Json::parse(in);
    }

    ServiceTests::ServiceTestFolder folder;
    // Must be declared after folder: members are initialised in this order, and the path is built
    // from the folder's root.
    std::filesystem::path file = folder.Root() / "tree.json";
    Engine::Object* play = nullptr;
    Engine::Button* button = nullptr;
    std::unique_ptr<Engine::UiTreeWriter> writer;
};

} // namespace

TEST_F(UiTreeWriterTest, EachNodeSaysWhereItIsWhatItShowsAndWhetherAPressReachesIt) {
    Json node = Node("Canvas/Panel/Play");
    // The file measures from the top, the canvas from the bottom: 1920 - 1700 - 120 = 100.
    EXPECT_EQ(node["rect"], Json({100, 100, 300, 120})) << "from the window's top left";
    EXPECT_EQ(node["components"], Json({"RectTransform", "Image", "Button"}));
    EXPECT_TRUE(node["touchable"]);
    EXPECT_FALSE(node.contains("text"));
    // The last three letters have zero alpha, so of "Playing" only "Play" remains visible.
    EXPECT_EQ(Node("Canvas/Panel/Play/Label")["text"], "Play")
        << "tags and hidden letters left out";
    EXPECT_FALSE(Node("Canvas/Panel/Play/Label")["touchable"]) << "a decoration takes no press";
    EXPECT_EQ(Node("Canvas/Panel/Letter")["cell"], Json({3, 5}));
    auto* music = Place(canvasObject, "Music", 0, 0, 100, 60)->AddComponent<Engine::Toggle>();
    EXPECT_EQ(Node("Canvas/Music")["on"], false);
    music->SetIsOn(true);
    EXPECT_EQ(Node("Canvas/Music")["on"], true) << "a switch tells its state";
    Json tree = Json::parse(writer->Describe());
    EXPECT_EQ(tree["window"], Json({1080, 1920}));

    struct Case {
        const char* what;
        std::function<void()> block, unblock;
    };
    // The group sits on the panel, the button's parent, so its setting has to be inherited to
    // block the button.
    Engine::CanvasGroup* group = play->Parent()->AddComponent<Engine::CanvasGroup>();
    // Created after the panel under the same canvas, so it lies above the button and takes the
    // press whenever it is active. It starts switched off to leave the first two cases alone.
    Engine::Object* scrim = Place(canvasObject, "Scrim", 0, 0, 1080, 1920);
    scrim->AddComponent<Engine::Image>();
    scrim->SetActive(false);
    for (const Case& c : {Case{"a disabled button", [&] { button->SetInteractable(false); },
                               [&] { button->SetInteractable(true); }},
                          Case{"a group that takes no touch", [&] { group->interactable = false; },
                               [&] { group->interactable = true; }},
                          Case{"a scrim over it", [&] { scrim->SetActive(true); },
                               [&] { scrim->SetActive(false); }}}) {
        // Each obstacle is removed again before the next one, so every case is tested by itself
        // and the button must recover each time.
        c.block();
        EXPECT_FALSE(Node("Canvas/Panel/Play")["touchable"]) << c.what;
        c.unblock();
        EXPECT_TRUE(Node("Canvas/Panel/Play")["touchable"]) << c.what;
    }
}

TEST_F(UiTreeWriterTest, TheFileIsRewrittenOnlyWhenTheTreeChangesAtMostTenTimesASecond) {
    ASSERT_TRUE(std::filesystem::exists(file));
    long long first = File()["frame"];
    for (int i = 0; i < 12; ++i)
        Frame(); // 0.2 s of nothing changing
    // 0.2 s is longer than the shortest time between writes, so it is the unchanged tree that
    // keeps the file as it was, not the limit on its rate.
    EXPECT_EQ(File()["frame"], first);

    play->Transform().anchoredPosition.x += 10;
    Frame();
    // The last write is more than a tenth of a second old, so this change is written within the
    // same frame.
    long long moved = File()["frame"];
    EXPECT_GT(moved, first);
    // Node 2 is the button: the nodes list a parent before its children, here canvas, panel,
    // button.
    EXPECT_EQ(File()["nodes"][2]["rect"][0], 110);
    play->Transform().anchoredPosition.x += 10; // within a tenth of a second: not yet
    Frame();
    EXPECT_EQ(File()["frame"], moved);
    for (int i = 0; i < 6; ++i)
        Frame();
    // The delayed change is not lost: with six more frames the tenth of a second is over, and the
    // file shows 100 + 10 + 10.
    EXPECT_EQ(File()["nodes"][2]["rect"][0], 120);
    // No temporary file may be left beside the finished one.
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));
}
