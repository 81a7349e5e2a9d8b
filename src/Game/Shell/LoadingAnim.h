#pragma once
// The full-screen loading overlay: shown while something the player must wait for happens (a
// full-screen ad opening, a picture being saved, the language changing, a link opening). It
// takes every touch while shown.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace Halvane::Quillory {

class LoadingAnim : public Engine::Component {
public:
    // The overlay of the scene, found once (inactive objects included) and kept.
    static LoadingAnim* Instance();
    void Show();
    void Hide();

private:
    static inline Engine::Ref<LoadingAnim> s_instance;
};

} // namespace Halvane::Quillory
