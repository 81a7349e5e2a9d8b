/*
 * Closes the background view from its quit button, if it has one.
 */
#include "Game/Backgrounds/BackgroundView.h"

#include "Game/Shell/ViewManager.h"

namespace Halvane::Quillory {

void BackgroundView::Awake() {
    if (m_parts.quitButton)
        Listen(m_parts.quitButton->Clicked, [this] {
            auto* manager = ViewManager::Instance();
            // Pop only while this view is on top, or the press would close another one.
            if (manager && manager->PeekOnCurrentStack() == this)
                manager->CloseWithPop(true);
        });
}

} // namespace Halvane::Quillory
