#pragma once
// The look of the desktop test ad network: the full-screen test ad (the dark stage, the
// "Test ad" badge, the countdown that turns into the close button, a creative with a sun over
// hills, the progress bar, "Learn more") and the white banner strip. Install it before the
// network first shows something.
#include "Engine/Services/Desktop/TestAdScreen.h"

namespace Halvane::Quillory {

class TestAdScreenTemplate {
public:
    static Engine::TestAdScreen::Parts Build(Engine::Object* root);
    static void Install() { Engine::TestAdScreen::SetTemplate(Build); }
};

} // namespace Halvane::Quillory
