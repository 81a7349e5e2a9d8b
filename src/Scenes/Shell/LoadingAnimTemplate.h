#pragma once
// The full-screen loading overlay: a dimmed screen that takes every touch, with a small card
// holding a turning ring of dots and "Loading…". Built hidden.
#include "Game/Shell/LoadingAnim.h"

namespace Halvane::Quillory {

class LoadingAnimTemplate {
public:
    static LoadingAnim* Create(Engine::Object* parent);
};

} // namespace Halvane::Quillory
