#include "Game/Backgrounds/BackgroundView.h"

#include "Game/Shell/ViewManager.h"

namespace Halvane::Quillory {

void BackgroundView::Awake() {
    if (quitButton)
        Listen(quitButton->Clicked, [this] {
            auto* manager = ViewManager::Instance();
            if (manager && manager->PeekOnCurrentStack() == this)
                manager->CloseWithPop(true);
        });
}

} // namespace Halvane::Quillory
