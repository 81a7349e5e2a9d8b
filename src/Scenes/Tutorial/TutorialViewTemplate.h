#pragma once
// The tutorial's pointer: a ring around the presented button and its chip, a finger beside it
// pointing at it, and a caption with the hint's icon saying what the hint does at captionPlace
// (a band that covers nothing of the level). It is made in parent (a layer over the whole view)
// and hidden until it opens.
#include "Engine/Services/Localization/LocalizedString.h"
#include "Game/Tutorial/TutorialView.h"
#include "Scenes/Kit/Kit.h"

namespace Engine {
class Object;
}

namespace Halvane::Quillory {

class TutorialViewTemplate {
public:
    static TutorialView* Create(Engine::Object* parent, const Engine::LocalizedString& caption,
                                Kit::Icon icon, const Place& captionPlace);
};

} // namespace Halvane::Quillory
