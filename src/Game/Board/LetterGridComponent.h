#pragma once
// The board of letters: one cell per grid position, made from the cell template as children of
// this object and placed by the grid layout. Cells and gaps keep the ratio cellSizeRatio :
// spaceSizeRatio at any grid size; every letter gets one common font size a frame after the
// board becomes active (or is built while active), when the layout has sized the cells. With
// large letters (AccessibilityOptions) that size is largeLetterScale times the size that fits
// the letter's box; the board keeps its size and the letters reach further into the gaps, but
// never so far that the widest letter comes within largeLetterGap of the pitch (cell and gap)
// of its neighbour: on the largest boards they grow less, and never shrink below that size.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Color.h"
#include "Engine/UI/Label.h"
#include "Game/Board/FlexibleGridLayout.h"
#include "Game/Board/LetterComponent.h"
#include "Game/Puzzle/LetterGrid.h"
#include "Tessivar/Utils/Array2D.h"

#include <functional>
#include <vector>

namespace Engine {
class Object;
class Task;
} // namespace Engine

namespace Halvane::Quillory {

class LetterGridComponent : public Engine::Component {
public:
    // Builds one cell under parent and returns it.
    using CellTemplate = std::function<LetterComponent*(Engine::Object* parent)>;
    struct Parts {
        CellTemplate letterPrefab;
        Engine::Ref<FlexibleGridLayout> layout;
    };
    explicit LetterGridComponent(Parts parts) : m_parts(std::move(parts)) {}

    float cellSizeRatio = 110;
    float fixedWidth = 1100; // the board width the gap formula is made for
    float spaceSizeRatio = 60;
    int fixedPaddingSize = 20;
    Engine::Color defaultTextColor = Engine::Color::Black();
    Engine::Color selectedTextColor = Engine::Color::White();
    float largeLetterScale = 1.3f;
    float largeLetterGap = 0.1f; // of the pitch

    // Builds the board for a filled grid; [x, y] is the cell of grid position (x, y).
    Tessivar::Utils::Array2D<LetterComponent*> Create(const LetterGrid& grid);
    // Removes every cell at once.
    void ClearGrid();
    void SetLetterColorsAsDefault(const std::vector<LetterComponent*>& letters) const;
    void SetLetterColorsAsSelected(const std::vector<LetterComponent*>& letters) const;

protected:
    void Awake() override;
    void OnEnable() override { SizeLettersSoon(); }

private:
    void SizeLettersSoon();
    Engine::Task SizeLettersNextFrame();

    const Parts m_parts;
    std::vector<Engine::Label*> m_texts;
};

} // namespace Halvane::Quillory
