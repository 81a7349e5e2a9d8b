/*
 * Finds the scene's overlay on first use and switches its object on and off.
 */
#include "Game/Shell/LoadingAnim.h"

#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"

namespace Halvane::Quillory {

LoadingAnim* LoadingAnim::Instance() {
    if (!s_instance)
        s_instance = Engine::Scene::Find<LoadingAnim>();
    return s_instance.Get();
}

void LoadingAnim::Show() {
    GetObject()->SetActive(true);
    // Repeated at each show, since popups also move themselves last.
    GetObject()->SetAsLastSibling();
}

void LoadingAnim::Hide() {
    GetObject()->SetActive(false);
}

} // namespace Halvane::Quillory
