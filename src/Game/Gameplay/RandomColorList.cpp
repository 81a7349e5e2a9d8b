#include "Game/Gameplay/RandomColorList.h"

#include "Game/Extensions/ShufferExtensions.h"

namespace Halvane::Quillory {

std::vector<Engine::Color> RandomColorList::GetRandomColors() {
    ShufferExtensions::Shuffer(colors);
    return colors;
}

} // namespace Halvane::Quillory
