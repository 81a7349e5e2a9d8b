#include "Engine/Tweens/TweenManager.h"

namespace Engine {

void TweenManager::Step(double, double) {}
void TweenManager::KillAll() {}

} // namespace Engine
