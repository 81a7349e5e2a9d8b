#include "Engine/Tweens/Motion.h"

namespace Engine::Motion {

namespace {
bool s_reduced = false; // main thread only, as every tween
}

bool IsReduced() {
    return s_reduced;
}

void SetReduced(bool reduced) {
    s_reduced = reduced;
}

double MovementSeconds(double seconds) {
    return s_reduced ? 0 : seconds;
}

} // namespace Engine::Motion
