// quillory-notify: shows one notification of the game's schedule now. The desktop's per-user
// timers run it at each notification's time, so the player gets it while the game is closed.
//   quillory-notify SCHEDULE_FILE ID
#include "Engine/Services/Desktop/DesktopLocalNotifications.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: quillory-notify SCHEDULE_FILE ID\n");
        return 2;
    }
    int id = 0;
    try {
        id = std::stoi(argv[2]);
    } catch (const std::exception&) {
        std::fprintf(stderr, "quillory-notify: %s is not a notification id\n", argv[2]);
        return 2;
    }
    Engine::DesktopLocalNotifications schedule(argv[1], nullptr, Engine::MakeNotifySendPoster(),
                                               {});
    if (!schedule.PostScheduled(id)) {
        std::fprintf(stderr, "quillory-notify: notification %d could not be shown\n", id);
        return 1;
    }
    return 0;
}
