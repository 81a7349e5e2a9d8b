/*
 * A press starts the link task on this component, so the wait before the page opens is tied to the
 * button.
 */
#include "Game/Sharing/OpenURLButton.h"

#include "Engine/Core/Object.h"
#include "Engine/Tasks/Task.h"
#include "Game/Sharing/OutsideAction.h"

namespace Halvane::Quillory {

void OpenURLButton::Awake() {
    m_button = GetComponent<Engine::Button>();
    if (m_button)
        Listen(m_button->Clicked,
               [this] { Engine::StartTask(this, OutsideAction::OpenLink(m_parts.urlAndroid)); });
}

} // namespace Halvane::Quillory
