#pragma once
// The board played with the keyboard. While the board has the keyboard focus (and the focus is
// shown), a cursor stands round one cell: the arrow keys move it, Space or Enter starts a
// selection on its cell and ends it where the cursor stands, and Escape gives the selection up
// (it ends on the cell it began on). The selection goes through the board's input, so it follows
// every rule a drag does; leaving the board gives it up as well. Each level starts with the
// cursor on the top left cell.
//
// In the UI tree the board shows "cursor": [x, y] and "selecting".
#include "Engine/Core/Component.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Ref.h"
#include "Engine/Input/PointerHandlers.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/UiTreeFields.h"
#include "Game/Board/FlexibleGridLayout.h"
#include "Game/Board/GameplaceEventsHandler.h"
#include "Game/Board/GameplaceInput.h"
#include "Game/Puzzle/Vector2Int.h"

namespace Halvane::Quillory {

class LetterComponent;

class GameplaceKeyboard : public Engine::Component,
                          public Engine::IFocusHandler,
                          public Engine::IUiTreeFields {
public:
    struct Parts {
        Engine::Ref<GameplaceInput> input;
        Engine::Ref<GameplaceEventsHandler> eventsHandler;
        Engine::Ref<FlexibleGridLayout> layout;
        Engine::Ref<Engine::Image> cursor; // a ring, placed round the cell
    };
    explicit GameplaceKeyboard(Parts parts) : m_parts(std::move(parts)) {}

    float cursorThickness = 6;  // canvas units
    float cursorGrowth = 1.12f; // of a cell's width

    // The grid position [x, y] the cursor is on.
    Vector2Int CursorCell() const { return m_cell; }
    bool IsSelecting() const { return m_parts.input && m_parts.input->IsDragging() && m_selecting; }

    bool OnFocusedKey(Engine::Key key) override;
    void OnFocusChanged(bool focused) override;
    // Only while the board takes selections.
    bool AcceptsFocus() const override;
    void AddUiTreeFields(Engine::UiTreeFields& node) const override;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    LetterComponent* CellAt(Vector2Int cell) const;
    void Step(int dx, int dy);
    void GiveUp();

    const Parts m_parts;
    Vector2Int m_cell{0, 0};
    Vector2Int m_start{0, 0}; // where the selection began
    bool m_selecting = false;
    float m_cursorRadius = -1;
};

} // namespace Halvane::Quillory
