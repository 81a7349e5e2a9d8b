// quillory-web: the game in a browser page (index.html beside it starts it). The page's global
// quilloryUiTree() answers the live object tree as JSON (docs/UI-TREE.md).
#include "Engine/Backends/Web/WebCanvasBackend.h"
#include "Engine/Core/Runtime.h"
#include "Engine/UI/UISystem.h"
#include "Engine/UI/UiTreeWriter.h"
#include "Scenes/Game/GameScenes.h"

#include <cstdio>
#include <emscripten.h>
#include <string>

namespace {

Engine::UiTreeWriter* s_tree = nullptr;

} // namespace

// The tree in window pixels; the page turns its rectangles into CSS pixels (index.html).
extern "C" EMSCRIPTEN_KEEPALIVE const char* quillory_ui_tree() {
    static std::string description;
    description = s_tree ? s_tree->Describe() : "{}";
    return description.c_str();
}

int main() {
    // main never returns (the browser runs the frames): what it makes here stays alive.
    static Engine::Runtime runtime;
    static Engine::WebCanvasBackend canvas;
    if (!canvas.IsOpen()) {
        std::fprintf(stderr, "quillory: %s\n", canvas.Error().c_str());
        return 1;
    }
    static Engine::UISystem ui(runtime, &canvas);
    static Engine::UiTreeWriter tree(runtime, ui, "");
    s_tree = &tree;
    Halvane::Quillory::GameScenes::Register(runtime.Scenes());
    runtime.Scenes().LoadScene(Halvane::Quillory::GameScenes::k_loadingScene);
    canvas.Run(runtime);
}
