// quillory: the game in a window.
//   quillory                  plays
//   quillory --ui-tree FILE   plays, and writes the live object tree to FILE as JSON after each
//                             frame in which it changed (docs/UI-TREE.md)
#include "Engine/Backends/WindowBackend.h"
#include "Engine/Core/Runtime.h"
#include "Engine/UI/UISystem.h"
#include "Engine/UI/UiTreeWriter.h"
#include "Scenes/Game/GameScenes.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

// Checks the arguments and the display, builds the runtime, the window and the UI on top of them,
// loads the first scene and hands control to the window's loop, whose result becomes the exit
// code. Wrong arguments give 2; a missing display or a window that didn't open gives 1. Locals are
// destroyed in reverse order, so what is built on the runtime goes before it.
int Usage() {
    std::fprintf(stderr, "usage: quillory [--ui-tree FILE]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::string uiTree;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // A trailing --ui-tree has no FILE after it and ends in the usage error, as does an
        // unknown argument. If the option is repeated, the last FILE wins.
        if (arg == "--ui-tree" && i + 1 < argc)
            uiTree = argv[++i];
        else
            return Usage();
    }
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // An empty variable counts as unset, and one non-empty variable of the two is enough.
    if ((!display || !*display) && (!wayland || !*wayland)) {
        std::fprintf(stderr, "quillory: no display found (DISPLAY and WAYLAND_DISPLAY are unset); "
                             "start it from a desktop session\n");
        return 1;
    }
    Engine::Runtime runtime;
    Engine::WindowBackend window({"Quillory", 540, 960});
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
