/*
 * Builds the cells of a level, sets the grid layout's spacing and gives the letters a common font
 * size. Create clears the old board, fills the new one and returns the cells by grid position,
 * while m_texts keeps their labels for sizing. Sizing is put off by a frame and is started by
 * building an active board, by enabling it or by a change of the accessibility options.
 */
#include "Game/Board/LetterGridComponent.h"

#include "Engine/Core/Object.h"
#include "Engine/Tasks/Task.h"
#include "Engine/UI/LayoutSystem.h"
#include "Game/Accessibility/AccessibilityOptions.h"
#include "Game/Layout/TextAutoSizeHelper.h"
#include "Tessivar/Utils/Utf16.h"

#include <algorithm>

namespace Halvane::Quillory {

namespace {
// A blown-away letter keeps the colour of its fade-out.
void Paint(const LetterComponent& cell, Engine::Color color) {
    if (Engine::Label* label = cell.TextComponent(); label && !cell.IsObstacle)
        label->color = color;
}
} // namespace

void LetterGridComponent::Awake() {
    Listen(AccessibilityOptions::Changed(), [this] {
        // An inactive board can skip this, because OnEnable sizes the letters when it comes back.
        if (IsActiveAndEnabled())
            SizeLettersSoon();
    });
}

Tessivar::Utils::Array2D<LetterComponent*> LetterGridComponent::Create(const LetterGrid& grid) {
    ClearGrid();
    const int n = grid.Size;
    Tessivar::Utils::Array2D<LetterComponent*> letters(n, n, nullptr);
    for (int x = 0; x < n; ++x)
        for (int y = 0; y < n; ++y) {
            LetterComponent* cell = m_parts.letterPrefab(GetObject());
            letters(x, y) = cell;
            const char16_t letter = grid.Characters(x, y);
            if (Engine::Label* label = cell->TextComponent()) {
                label->color = defaultTextColor;
                label->SetText(Tessivar::Utils::Utf16::ToUtf8(std::u16string(1, letter)));
                m_texts.push_back(label);
            }
            cell->CurrentPosition = {x, y};
            cell->IncludedInAnswers = false;
            cell->Letter = letter;
        }
    // This runs after the cell loop, which creates the cells and resets their flags. Each answer
    // is walked from its start one unit step at a time, and a cell shared by two answers is simply
    // set twice.
    for (const AnswerPosition& answer : grid.Answers)
        for (int k = 0; k < answer.Length; ++k) {
            const Vector2Int p = answer.StartPosition() + answer.NormalizedDelta() * k;
            letters(p.x, p.y)->IncludedInAnswers = true;
        }

    if (FlexibleGridLayout* layout = m_parts.layout.Get()) {
        // The gap is the share of the padded width that keeps cells and gaps at 110 : 60. For n =
        // 5 the width is 1060, so the gap is 60 * 1060 / (550 + 240), about 80.5, which leaves
        // about 147.6 for each cell.
        const float gap = spaceSizeRatio * (fixedWidth - 2.0f * fixedPaddingSize) /
                          (cellSizeRatio * n + spaceSizeRatio * float(std::max(n - 1, 0)));
        layout->columns = layout->rows = n;
        layout->spacing = {gap, gap};
        const float margin = float(fixedPaddingSize);
        layout->SetPadding({margin, margin, margin, margin});
    }
    if (IsActiveAndEnabled())
        SizeLettersSoon();
    return letters;
}

void LetterGridComponent::ClearGrid() {
    GetObject()->DestroyChildren();
    // The labels are destroyed with their cells, so the raw pointers to them must go at the same
    // time.
    m_texts.clear();
}

void LetterGridComponent::SetLetterColorsAsDefault(
    const std::vector<LetterComponent*>& letters) const {
    for (LetterComponent* cell : letters)
        Paint(*cell, defaultTextColor);
}

void LetterGridComponent::SetLetterColorsAsSelected(
    const std::vector<LetterComponent*>& letters) const {
    for (LetterComponent* cell : letters)
        Paint(*cell, selectedTextColor);
}

void LetterGridComponent::SizeLettersSoon() {
    Engine::StartTask(this, SizeLettersNextFrame());
}

Engine::Task LetterGridComponent::SizeLettersNextFrame() {
    co_await Engine::NextFrame();
    // The frame's layout pass may not have run since the board woke: the cells are placed first.
    Engine::LayoutSystem::ForceRebuild(Transform());
    // m_texts is read only after the wait, so if the board was rebuilt meanwhile, the new labels
    // are the ones sized.
    TextAutoSizeHelper::AutoSize(m_texts);
    if (AccessibilityOptions::IsOn(AccessibilityOption::LargeLetters) && !m_texts.empty()) {
        // On a large board the letters nearly fill their cells already: the widest grows at
        // most until it keeps largeLetterGap of the pitch from its neighbour.
        float widest = 0;
        for (const Engine::Label* label : m_texts)
            widest = std::max(widest, label->PreferredWidth());
        const FlexibleGridLayout* layout = m_parts.layout.Get();
        const float spacing = layout ? layout->spacing.x : 0;
        const float pitch = m_texts.front()->Transform().ParentRect().width + spacing;
        // Room is the growth at which the widest letter fills 90% of the pitch. With a pitch of
        // 100, a width of 75 gives 1.2, a width of 50 gives 1.8 and is cut to 1.3, and a width of
        // 95 gives less than 1 and is raised to 1. If no label has any width, the full scale is
        // used, which also avoids a division by zero.
        const float room = widest > 0 ? pitch * (1 - largeLetterGap) / widest : largeLetterScale;
        const float size = m_texts.front()->FontSize() * std::clamp(room, 1.0f, largeLetterScale);
        for (Engine::Label* label : m_texts)
            label->SetFontSize(size);
    }
}

} // namespace Halvane::Quillory
