// quillory: the game in a window; its options are those of Usage below (docs/UI-TREE.md tells
// the UI tree's format).
#include "Engine/Backends/WindowBackend.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Services/DeviceInfo.h"
#include "Engine/UI/UISystem.h"
#include "Engine/UI/UiTreeWriter.h"
#include "Scenes/Game/GameScenes.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

// Goes to stdout when --help asks for it and to stderr after a refusal, so a wrong option puts
// nothing into piped output.
const char* const k_usage = R"(Usage: quillory [options]

Quillory, a word-search puzzle game of quotations, in a window. The window opens where it was
left (window.json in the data folder keeps its place); F11 turns fullscreen on and off.

  --ui-tree FILE   also write the live object tree to FILE as JSON after each frame in which
                   it changed, for tests and debugging
  --version        the version
  --help           this text
)";

// Status 2 marks a wrong command line, while a missing display or a window that fails to open ends
// with 1. Callers return this value straight from main.
int Refuse(const std::string& why) {
    std::fprintf(stderr, "quillory: %s\n\n%s", why.c_str(), k_usage);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::string uiTree;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--ui-tree") {
            // Checked before ++i steps onto the value: for a lone --ui-tree, argc is 2 and i is 1,
            // so 2 == 2 refuses instead of reading the null argv[2].
            if (i + 1 == argc)
                return Refuse("--ui-tree needs a file");
            uiTree = argv[++i];
        } else if (arg == "--help") {
            std::fputs(k_usage, stdout);
            return 0;
        } else if (arg == "--version") {
            std::printf("quillory %s\n", Engine::DeviceInfo::Instance().Version().c_str());
            return 0;
        } else {
            return Refuse("unknown option " + arg);
        }
    }
    // Looked up only after the options, so --help and --version work without a desktop. One of the
    // two variables is enough, and an empty value counts as unset.
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((!display || !*display) && (!wayland || !*wayland)) {
        std::fprintf(stderr, "quillory: no display found (DISPLAY and WAYLAND_DISPLAY are unset); "
                             "start it from a desktop session\n");
        return 1;
    }
    // Declared before the window, the UI system and the tree writer, which are destroyed before it
    // in reverse order.
    Engine::Runtime runtime;
    Engine::WindowBackend window(
        {.title = "Quillory",
         .placeFile = Engine::DeviceInfo::Instance().PersistentDataPath() / "window.json"});
    if (!window.IsOpen()) {
        std::fprintf(stderr, "quillory: %s\n", window.Error().c_str());
        return 1;
    }
    Engine::UISystem ui(runtime, &window);
    std::unique_ptr<Engine::UiTreeWriter> treeWriter;
    if (!uiTree.empty())
        treeWriter = std::make_unique<Engine::UiTreeWriter>(runtime, ui, uiTree);
    Halvane::Quillory::GameScenes::Register(runtime.Scenes());
    runtime.Scenes().LoadScene(Halvane::Quillory::GameScenes::k_loadingScene);
    return window.Run(runtime);
}
