/*
 * Listens for keys that nothing else used and, on Escape, offers the step back to the screens from
 * the top down until one takes it.
 */
#include "Game/Accessibility/BackOnEscape.h"

#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"
#include "Engine/Input/EventSystem.h"
#include "Game/Shell/IBackHandler.h"

#include <ranges>

namespace Halvane::Quillory {

void BackOnEscape::Awake() {
    if (auto* events = Engine::EventSystem::Current())
        Listen(events->UnusedKey, [](Engine::Key key) {
            if (key == Engine::Key::Escape)
                GoBack();
        });
}

bool BackOnEscape::GoBack() {
    // Scenes list their components in drawing order: what lies on top comes last.
    for (IBackHandler* screen : std::views::reverse(Engine::Scene::FindAll<IBackHandler>())) {
        // IBackHandler alone does not tell whether the screen is active, so the cast reaches the
        // component; hidden screens are passed over.
        auto* component = dynamic_cast<Engine::Component*>(screen);
        if (component && component->IsActiveAndEnabled() && screen->GoBack())
            return true;
    }
    return false;
}

} // namespace Halvane::Quillory
