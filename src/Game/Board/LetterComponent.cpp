/*
 * Describes a cell to the UI tree, converting its UTF-16 letter to UTF-8 and writing the obstacle
 * field only when it is set.
 */
#include "Game/Board/LetterComponent.h"

#include "Tessivar/Utils/Utf16.h"

namespace Halvane::Quillory {

void LetterComponent::AddUiTreeFields(Engine::UiTreeFields& node) const {
    node.Set("cell", {double(CurrentPosition.x), double(CurrentPosition.y)});
    node.Set("letter", Tessivar::Utils::Utf16::ToUtf8(std::u16string(1, Letter)));
    if (IsObstacle)
        node.Set("obstacle", true);
}

} // namespace Halvane::Quillory
