// quillory: until the game exists, the engine's demo screen in a window.
#include "GalleryScreen.h"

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
    return Quillory::Gallery::RunGalleryWindow("Quillory", "quillory");
}
