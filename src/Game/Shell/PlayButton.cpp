#include "Game/Shell/PlayButton.h"

#include "Game/Shell/ViewManager.h"

namespace Halvane::Quillory {

void PlayButton::Awake() {
    button = GetComponent<Engine::Button>();
    if (button)
        Listen(button->Clicked, [this] {
            if (auto* manager = ViewManager::Instance())
                manager->OpenWithPush(m_levelOptionsView.Get());
        });
}

} // namespace Halvane::Quillory
