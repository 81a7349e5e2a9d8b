#pragma once
// Makes the dots of the letter hint from the dot template; they are its children.
#include "Engine/Core/Component.h"
#include "Game/Gameplace/HintDotComponent.h"

#include <functional>

namespace Halvane::Quillory {

class HintDotSpawner : public Engine::Component {
public:
    // Builds one dot under parent and returns it.
    using DotTemplate = std::function<HintDotComponent*(Engine::Object* parent)>;
    explicit HintDotSpawner(DotTemplate hintDotPrefab) : _hintDotPrefab(std::move(hintDotPrefab)) {}

    // A new dot as the last child, active.
    HintDotComponent* Create();
    // Removes every dot at once.
    void Clear();

private:
    DotTemplate _hintDotPrefab;
};

} // namespace Halvane::Quillory
