// quillory: until the game exists, the engine's demo screen in a window.
#include "GalleryScreen.h"

#include "Engine/Backends/WindowBackend.h"
#include "Engine/Core/Runtime.h"
#include "Engine/UI/UISystem.h"

#include <cstdio>
#include <cstdlib>

int main() {
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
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
    Quillory::Gallery::BuildGalleryScreen();
    return window.Run(runtime);
}
