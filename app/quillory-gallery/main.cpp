// quillory-gallery: every widget of the engine on one screen in the game's style.
//   quillory-gallery              opens it in a window
//   quillory-gallery --png FILE   draws one frame headless at 1080 × 1920 into FILE
#include "GalleryScreen.h"

#include "Engine/Backends/HeadlessBackend.h"
#include "Engine/Backends/WindowBackend.h"
#include "Engine/Core/Runtime.h"
#include "Engine/UI/UISystem.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    std::string png;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--png" && i + 1 < argc) {
            png = argv[++i];
        } else {
            std::fprintf(stderr, "usage: quillory-gallery [--png FILE]\n");
            return 2;
        }
    }
    Engine::Runtime runtime;
    if (!png.empty()) {
        Engine::HeadlessBackend backend(1080, 1920);
        Engine::UISystem ui(runtime, &backend);
        Quillory::Gallery::BuildGalleryScreen();
        runtime.Step(1 / 60.0);
        runtime.Step(1 / 60.0);
        return backend.SavePng(png) ? 0 : 1;
    }
    Engine::WindowBackend window({"Quillory Gallery", 540, 960});
    if (!window.IsOpen()) {
        std::fprintf(stderr, "quillory-gallery: %s\n", window.Error().c_str());
        return 1;
    }
    Engine::UISystem ui(runtime, &window);
    Quillory::Gallery::BuildGalleryScreen();
    return window.Run(runtime);
}
