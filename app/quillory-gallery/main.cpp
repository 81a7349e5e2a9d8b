// quillory-gallery: every widget of the engine on one screen in the game's style.
//   quillory-gallery              opens it in a window
//   quillory-gallery --png FILE   draws one frame headless at 1080 × 1920 into FILE
#include "GalleryScreen.h"

#include "Engine/Backends/HeadlessBackend.h"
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
    if (png.empty())
        return Quillory::Gallery::RunGalleryWindow("Quillory Gallery", "quillory-gallery");
    Engine::Runtime runtime;
    Engine::HeadlessBackend backend(1080, 1920);
    Engine::UISystem ui(runtime, &backend);
    Quillory::Gallery::BuildGalleryScreen();
    // The second frame shows what the first frame's layout placed.
    runtime.Step(1 / 60.0);
    runtime.Step(1 / 60.0);
    return backend.SavePng(png) ? 0 : 1;
}
