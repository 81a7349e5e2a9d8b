/*
 * Keeps a cursor position on the grid and turns key presses into Begin, MoveTo and End calls on
 * the board's input. OnFocusedKey takes the keys, Step moves the cursor and draws a running
 * selection along, and GiveUp ends one on its start cell. CellAt looks the cell up in the current
 * level state at each call, so with no state there is no cell, the board refuses the focus and the
 * ring stays hidden.
 */
#include "Game/Board/GameplaceKeyboard.h"

#include "Engine/Core/Object.h"
#include "Engine/Input/EventSystem.h"
#include "Engine/Render/ShapeSprites.h"
#include "Game/Board/LetterComponent.h"

#include <algorithm>
#include <cmath>

namespace Halvane::Quillory {

using Engine::Key;

void GameplaceKeyboard::Awake() {
    if (GameplaceEventsHandler* events = m_parts.eventsHandler.Get())
        events->ListenGameLoaded(*this, [this](const GameplaceEventsHandler::StatePtr&) {
            m_cell = {0, 0};
            m_selecting = false;
        });
    if (m_parts.cursor)
        m_parts.cursor->GetObject()->SetActive(false);
}

LetterComponent* GameplaceKeyboard::CellAt(Vector2Int cell) const {
    const GameplaceEventsHandler* events = m_parts.eventsHandler.Get();
    if (!events || !events->CurrentGameplaceState)
        return nullptr;
    const auto& cells = events->CurrentGameplaceState->LettersArray;
    return cells.Contains(cell.x, cell.y) ? cells(cell.x, cell.y) : nullptr;
}

bool GameplaceKeyboard::AcceptsFocus() const {
    return m_parts.input && m_parts.input->IsActiveAndEnabled() && CellAt(m_cell);
}

bool GameplaceKeyboard::OnFocusedKey(Key key) {
    // x counts rows downwards and y counts columns to the right, so Left and Right change the
    // second number: from {2, 3}, Right gives {2, 4} and Down gives {3, 3}.
    switch (key) {
    case Key::Left:
        Step(0, -1);
        return true;
    case Key::Right:
        Step(0, 1);
        return true;
    case Key::Up:
        Step(-1, 0);
        return true;
    case Key::Down:
        Step(1, 0);
        return true;
    case Key::Space:
    case Key::Enter: {
        LetterComponent* cell = CellAt(m_cell);
        if (!cell || !m_parts.input)
            return true;
        // IsSelecting also asks the input whether it is still dragging, so a leftover m_selecting
        // does not count once the drag has ended elsewhere, and this key then starts a new
        // selection.
        if (IsSelecting()) {
            m_selecting = false;
            m_parts.input->End(cell->Transform().Position());
        } else {
            m_start = m_cell;
            m_selecting = true;
            m_parts.input->Begin(cell->Transform().Position());
        }
        return true;
    }
    case Key::Escape:
        // With no selection to give up, the key is reported as unhandled.
        if (!IsSelecting())
            return false;
        GiveUp();
        return true;
    default:
        return false;
    }
}

void GameplaceKeyboard::Step(int dx, int dy) {
    const GameplaceEventsHandler* events = m_parts.eventsHandler.Get();
    if (!events || !events->CurrentGameplaceState)
        return;
    const int n = events->CurrentGameplaceState->GridSize;
    // The inner max keeps the upper bound from falling below 0, where std::clamp would be
    // undefined. On a grid of 5, Down from row 4 stays on row 4.
    m_cell = {std::clamp(m_cell.x + dx, 0, std::max(n - 1, 0)),
              std::clamp(m_cell.y + dy, 0, std::max(n - 1, 0))};
    if (IsSelecting())
        if (LetterComponent* cell = CellAt(m_cell))
            m_parts.input->MoveTo(cell->Transform().Position());
}

void GameplaceKeyboard::GiveUp() {
    m_selecting = false;
    if (LetterComponent* start = CellAt(m_start); start && m_parts.input) {
        m_parts.input->MoveTo(start->Transform().Position());
        m_parts.input->End(start->Transform().Position());
    }
}

void GameplaceKeyboard::OnFocusChanged(bool focused) {
    if (!focused && IsSelecting())
        GiveUp();
}

void GameplaceKeyboard::LateUpdate() {
    Engine::Image* cursor = m_parts.cursor.Get();
    if (!cursor)
        return;
    const auto* events = Engine::EventSystem::Current();
    LetterComponent* cell = CellAt(m_cell);
    const bool shown = cell && events && events->Keyboard().Focused() == GetObject() &&
                       events->Keyboard().RingShown();
    cursor->GetObject()->SetActive(shown);
    if (!shown)
        return;
    const float side = (m_parts.layout ? m_parts.layout->CellWidth() : 0) * cursorGrowth;
    Engine::RectTransform& t = cursor->Transform();
    t.sizeDelta = {side, side};
    t.SetPosition(cell->Transform().Position());
    const float radius = std::round(side / 2);
    // The outline is made anew only when the rounded radius changes; the initial -1 forces it on
    // the first shown frame. A cell width of 50 gives a side of 56 and a radius of 28.
    if (radius != m_cursorRadius) {
        m_cursorRadius = radius;
        cursor->SetSprite(Engine::ShapeSprites::RoundedOutline(radius, cursorThickness));
        cursor->SetType(Engine::Image::Type::Sliced);
    }
}

void GameplaceKeyboard::AddUiTreeFields(Engine::UiTreeFields& node) const {
    node.Set("cursor", {double(m_cell.x), double(m_cell.y)});
    node.Set("selecting", IsSelecting());
}

} // namespace Halvane::Quillory
