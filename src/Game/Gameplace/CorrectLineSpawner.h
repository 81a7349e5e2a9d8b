#pragma once
// Makes the lines of found words from the line template; they are its children and go
// together at the next level load.
#include "Engine/Core/Component.h"
#include "Game/Gameplace/CorrectLineComponent.h"

#include <functional>

namespace Halvane::Quillory {

class CorrectLineSpawner : public Engine::Component {
public:
    // Builds one line under parent and returns it.
    using LineTemplate = std::function<CorrectLineComponent*(Engine::Object* parent)>;
    explicit CorrectLineSpawner(LineTemplate correctLine) : _correctLine(std::move(correctLine)) {}

    // A new line as the last child, active.
    CorrectLineComponent* Create();
    // Removes every line at once.
    void Clear();

private:
    LineTemplate _correctLine;
};

} // namespace Halvane::Quillory
