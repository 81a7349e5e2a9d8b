#pragma once
// The victory screen: the level's picture framed like a postcard, the save button under it,
// the large Next button, and home at the top.
#include "Game/Rewards/VictoryView.h"

namespace Engine {
class Object;
}

namespace Halvane::Quillory {

class VictoryTemplate {
public:
    static VictoryView* Create(Engine::Object* parent);
};

} // namespace Halvane::Quillory
