/*
 * Runs the level in play: Load builds a fresh GameplaceState, and the three pointer handlers turn
 * a drag into a selection and check it against the answers. m_firstDraggingLetter marks a drag in
 * progress, m_selectedLetters is rebuilt by moves and judged at the release, and
 * m_correctedLetters keeps the cells of found words coloured. The last word leads to
 * OnPuzzleCompleted, which saves the progress and then opens the reward after a delay. Recolour
 * may come at any point after a load, even during a drag, and moves the colours in use.
 */
#include "Game/Board/GameplaceController.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Services/Localization/Localization.h"
#include "Engine/Tweens/Tweens.h"
#include "Game/Accessibility/AccessibilityOptions.h"
#include "Game/Common/GameConfig.h"
#include "Game/Common/SystemRandom.h"
#include "Game/Puzzle/Alphabet.h"
#include "Game/Puzzle/LevelGridFill.h"
#include "Game/Save/SaveSystem.h"
#include "Game/Sound/SoundManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace Halvane::Quillory {

using Engine::Color;
using Engine::Vector2;

namespace {

// The angle between two vectors in degrees; 0 when either has no length.
double AngleDegrees(Vector2 u, Vector2 d) {
    const double root = std::sqrt((double(u.x) * u.x + double(u.y) * u.y) *
                                  (double(d.x) * d.x + double(d.y) * d.y));
    if (root < 1e-15)
        return 0;
    // Rounding can push the quotient of two parallel vectors just past 1, where acos would return
    // NaN.
    const double cosine = std::clamp((double(u.x) * d.x + double(u.y) * d.y) / root, -1.0, 1.0);
    return std::acos(cosine) * 180 / std::numbers::pi;
}

// Falls back to a default-built config when no instance exists, so callers need no null check.
const GameConfig& Config() {
    static const GameConfig k_defaults;
    const GameConfig* config = GameConfig::Instance();
    return config ? *config : k_defaults;
}

} // namespace

void GameplaceController::Awake() {
    if (GameplaceInput* input = m_parts.input.Get()) {
        Listen(input->OnMouseDown, [this](Vector2 p) { HandleMouseDownEvent(p); });
        Listen(input->OnMouseMove, [this](Vector2 p) { HandleMouseMoveEvent(p); });
        Listen(input->OnMouseUp, [this](Vector2 p) { HandleMouseUpEvent(p); });
    }
    // The flag kept from the last load or recolouring is compared with the option, so a change
    // that leaves the safe colours as they were does not reshuffle the level's colours.
    Listen(AccessibilityOptions::Changed(), [this] {
        if (m_currentState &&
            m_safeColours != AccessibilityOptions::IsOn(AccessibilityOption::SafeWordColors))
            Recolour();
    });
}

std::string GameplaceController::LetterPool() {
    const Engine::Locale* locale = Engine::Localization::Instance().SelectedLocale();
    return locale ? Alphabet::Of(*locale).AlphabetText() : std::string();
}

void GameplaceController::Load(const LevelAsset& asset) {
    // These lists hold plain pointers to the last level's cells, so they are emptied before the
    // grid is cleared.
    m_selectedLetters.clear();
    m_allLetters.clear();
    m_correctedLetters.clear();
    // A drag cut off by the load (its release never came) leaves nothing behind.
    if (m_firstDraggingLetter && m_parts.dragLine)
        m_parts.dragLine->Hide();
    m_firstDraggingLetter = nullptr;
    m_currentDraggingColor = Color::Clear();

    if (m_parts.selectedLetterLabel)
        m_parts.selectedLetterLabel->Hide();
    if (m_parts.correctLineSpawner)
        m_parts.correctLineSpawner->Clear();
    if (m_parts.letterGrid)
        m_parts.letterGrid->ClearGrid();

    // Undoes the lock that HandleMouseUpEvent sets when the last word is found.
    if (m_parts.gameInteraction)
        m_parts.gameInteraction->interactable = true;
    if (m_parts.input)
        m_parts.input->SetEnabled(true);

    AppSaveData& app = SaveSystem::LoadApp();
    app.LastCategoryPlayedId = asset.LevelInfo.CategoryId;
    SaveSystem::Save(app);

    if (m_parts.questionPanel)
        m_parts.questionPanel->Setup(asset);

    const LetterGrid filled = LevelGridFill::Fill(asset, LetterPool());
    // Without a grid the array is empty, and HandleMouseDownEvent then finds no cell to start
    // from.
    Tessivar::Utils::Array2D<LetterComponent*> letters =
        m_parts.letterGrid ? m_parts.letterGrid->Create(filled)
                           : Tessivar::Utils::Array2D<LetterComponent*>(0, 0, nullptr);
    std::vector<Color> colours =
        m_parts.randomColorList ? m_parts.randomColorList->GetRandomColors() : std::vector<Color>();
    // Noted together with the colours just drawn, for the comparison in the Awake listener.
    m_safeColours = AccessibilityOptions::IsOn(AccessibilityOption::SafeWordColors);
    m_currentState =
        std::make_shared<GameplaceState>(asset, std::move(letters), std::move(colours));
    m_allLetters = m_currentState->LettersArray.Cells();

    if (victoryRoute.setVictoryLevel)
        victoryRoute.setVictoryLevel(asset.LevelInfo);
    // Raised last, so that listeners find the board, the question panel and the victory level
    // already set up.
    if (m_parts.eventsHandler)
        m_parts.eventsHandler->RaiseGameLoaded(m_currentState);
}

// Takes the cell whose centre is nearest, however far away it is, so a press in a margin or gap
// still starts a selection. Of two equally near cells the first in row order stays.
void GameplaceController::HandleMouseDownEvent(Vector2 screenPosition) {
    if (!m_currentState)
        return;
    const auto& cells = m_currentState->LettersArray;
    LetterComponent* first = nullptr;
    float nearest = std::numeric_limits<float>::infinity();
    for (int x = 0; x < cells.Rows(); ++x)
        for (int y = 0; y < cells.Columns(); ++y) {
            LetterComponent* cell = cells(x, y);
            const float distance = Vector2::Distance(cell->Transform().Position(), screenPosition);
            if (distance < nearest) {
                nearest = distance;
                first = cell;
            }
        }
    // On an obstacle nothing is selected and m_firstDraggingLetter is not set, so the moves that
    // follow are ignored and the release counts as neither right nor wrong.
    if (!first || first->IsObstacle)
        return;

    m_firstDraggingLetter = first;
    m_currentDraggingColor = PickDraggingColor(*first);
    const Vector2 centre = first->Transform().Position();
    if (m_parts.dragLine) {
        m_parts.dragLine->SetColor(m_currentDraggingColor);
        m_parts.dragLine->SetWidth(m_parts.layout ? m_parts.layout->CellWidth() : 0);
        m_parts.dragLine->SetPoints(centre, centre);
        m_parts.dragLine->Show();
    }
    if (m_parts.selectedLetterLabel) {
        m_parts.selectedLetterLabel->SetColor(m_currentDraggingColor);
        m_parts.selectedLetterLabel->SetLetters({first});
        m_parts.selectedLetterLabel->Show();
    }
    // Set before ShowLetterColors, which reads this list.
    m_selectedLetters = {first};
    ShowLetterColors();
    if (LetterComponentAnimation* animation = first->Animation())
        animation->SelectEffect();
    PlaySound(SoundId::Note);
}

// A colour reserved for the starting cell comes before the free ones. The reservation is lifted
// only when a word is found from that cell, so a failed drag gets the same colour again next time.
Color GameplaceController::PickDraggingColor(const LetterComponent& first) const {
    const auto reserved = m_currentState->UsedColorsByLetter.find(&first);
    if (reserved != m_currentState->UsedColorsByLetter.end())
        return reserved->second;
    return RandomColorList::PickColor(m_currentState->CurrentRandomColors,
                                      m_parts.randomColorList.Get());
}

void GameplaceController::HandleMouseMoveEvent(Vector2 screenPosition) {
    if (!m_firstDraggingLetter || !m_currentState)
        return;
    const Vector2 from = m_firstDraggingLetter->Transform().Position();
    const Vector2 drag = screenPosition - from;
    const float length = drag.Length();
    const Vector2 unit = length > 0.00001f ? drag / length : Vector2{};

    // The strict margin keeps the earlier of two near-equal directions: a drag at 22.5 degrees is
    // as far from (1, 0) as from (1, 1), and (1, 0) stays whichever way the rounding falls. A drag
    // of no length gives 0 for all eight, so the first stays.
    Vector2 direction = k_directions[0];
    double nearest = std::numeric_limits<double>::infinity();
    for (Vector2 candidate : k_directions) {
        const double angle = AngleDegrees(unit, candidate);
        if (angle < nearest - k_angleTieDegrees) {
            nearest = angle;
            direction = candidate;
        }
    }

    // Half a cell beyond the pointer, so a cell joins about when the pointer crosses into it: with
    // cells 100 wide, no spacing and a drag of 160 to the right, the reach of 210 takes the cells
    // at 0, 100 and 200.
    const float reach = length + CellWidthOnScreen() * 0.5f;
    // Turns a screen direction into a grid step, where x is the row counted downwards and y the
    // column. Up, (0, 1), becomes (-1, 0), the row above; right, (1, 0), becomes (0, 1), the next
    // column.
    const Vector2Int step{int(-direction.y), int(direction.x)};
    const auto& cells = m_currentState->LettersArray;
    m_walk.clear();
    float lastDistance = 0; // of the last cell visited: the first itself at least
    for (Vector2Int p = m_firstDraggingLetter->CurrentPosition; cells.Contains(p.x, p.y);
         p = p + step) {
        LetterComponent* cell = cells(p.x, p.y);
        if (cell->IsObstacle)
            break;
        // The walk goes on past the reach to the board's edge or an obstacle, because the line is
        // capped at the last free cell in this direction, not at the last selected one.
        lastDistance = Vector2::Distance(cell->Transform().Position(), from);
        if (lastDistance < reach)
            m_walk.push_back(cell);
    }

    if (m_parts.dragLine)
        m_parts.dragLine->SetPoints(from, from + direction / direction.Length() *
                                                     std::min(reach, lastDistance));

    // The line has already followed the pointer; the label, colours and event are only due when
    // the set of cells changes.
    if (m_walk == m_selectedLetters)
        return;
    if (m_parts.selectedLetterLabel)
        m_parts.selectedLetterLabel->SetLetters(m_walk);
    // Only a longer selection plays the note. A swing from three cells to three others animates
    // the new ones but stays silent.
    const bool grew = m_walk.size() > m_selectedLetters.size();
    for (LetterComponent* cell : m_walk)
        if (std::ranges::find(m_selectedLetters, cell) == m_selectedLetters.end())
            if (LetterComponentAnimation* animation = cell->Animation())
                animation->SelectEffect();
    // Swapped only after the loop above has compared both lists; the old selection's storage
    // serves the next walk.
    std::swap(m_selectedLetters, m_walk);
    ShowLetterColors();
    if (m_parts.eventsHandler)
        m_parts.eventsHandler->RaiseSelectedLettersChanged(m_selectedLetters);
    if (grew)
        PlaySound(SoundId::Note);
}

// The release point is not used: the selection left by the last move decides.
void GameplaceController::HandleMouseUpEvent(Vector2) {
    if (!m_currentState)
        return;
    GameplaceState& state = *m_currentState;
    if (!m_selectedLetters.empty()) {
        const Vector2Int firstPosition = m_selectedLetters.front()->CurrentPosition;
        const Vector2Int lastPosition = m_selectedLetters.back()->CurrentPosition;
        // Limited by both counts, so that Answers is not read past its end.
        const int answers = std::min(state.WordCount, int(state.Grid.Answers.size()));
        int found = -1;
        for (int index = 0; index < answers && found < 0; ++index) {
            const AnswerPosition& answer = state.Grid.Answers[index];
            // The letters are not compared, only the two end cells, and in order: a drag from an
            // answer's last cell back to its first does not match it. Solved answers are skipped,
            // so a word cannot be found twice.
            if (!state.SolvedMarks[index] && answer.StartPosition() == firstPosition &&
                answer.LastPosition() == lastPosition)
                found = index;
        }
        if (found >= 0) {
            state.SolvedMarks[found] = true;
            const bool allFound = std::ranges::all_of(state.SolvedMarks, [](bool b) { return b; });
            const Color colour = m_currentDraggingColor;
            if (m_parts.correctLineSpawner)
                if (CorrectLineComponent* line = m_parts.correctLineSpawner->Create()) {
                    line->SetColor(colour);
                    line->SetWordIndex(found);
                    line->SetWidth(m_parts.layout ? m_parts.layout->CellWidth() : 0);
                    line->SetPoints(m_selectedLetters.front()->Transform().Position(),
                                    m_selectedLetters.back()->Transform().Position());
                    line->Show();
                }
            // The colour leaves the free list so that later words do not draw it from there; a
            // reserved colour may not be on the list, and then nothing changes.
            if (auto free = std::ranges::find(state.CurrentRandomColors, colour);
                free != state.CurrentRandomColors.end())
                state.CurrentRandomColors.erase(free);
            state.UsedColorsByLetter.erase(m_firstDraggingLetter);
            if (m_parts.questionPanel)
                m_parts.questionPanel->UpdateUI_SetSolved(found, colour);
            // Crossing words share cells, and each cell is kept once.
            for (LetterComponent* cell : m_selectedLetters)
                if (std::ranges::find(m_correctedLetters, cell) == m_correctedLetters.end())
                    m_correctedLetters.push_back(cell);
            if (m_parts.eventsHandler)
                m_parts.eventsHandler->RaiseAnswerCorrect(found);
            if (allFound) {
                // With the praise, completion waits for its end; without it, the reward is saved
                // here, before the victory event.
                if (m_parts.correctAnim)
                    m_parts.correctAnim->DoEffect([this] { OnPuzzleCompleted(); });
                else
                    OnPuzzleCompleted();
                if (m_parts.eventsHandler)
                    m_parts.eventsHandler->RaiseVictory();
                if (m_parts.gameInteraction)
                    m_parts.gameInteraction->interactable = false;
                // Disabling the input does not bring a second release, because GameplaceInput
                // clears its dragging flag before it raises this one.
                if (m_parts.input)
                    m_parts.input->SetEnabled(false);
            } else if (m_parts.correctAnim) {
                m_parts.correctAnim->DoEffect(nullptr);
            }
            if (m_parts.selectedLetterLabel)
                m_parts.selectedLetterLabel->HideWithCorrectEffect();
            PlaySound(SoundId::CorrectWord);
        } else {
            if (m_parts.selectedLetterLabel)
                m_parts.selectedLetterLabel->HideWithIncorrectEffect();
            if (m_parts.eventsHandler)
                m_parts.eventsHandler->RaiseAnswerIncorrect();
        }
    }
    if (m_parts.dragLine)
        m_parts.dragLine->Hide();
    m_firstDraggingLetter = nullptr;
    // Emptied before the colours are shown again, so that cells of a wrong selection return to the
    // default while those of found words keep theirs.
    m_selectedLetters.clear();
    m_currentDraggingColor = Color::Clear();
    ShowLetterColors();
}

void GameplaceController::OnPuzzleCompleted() {
    if (!m_currentState)
        return;
    const LevelInfo& info = m_currentState->Info;
    AppSaveData& app = SaveSystem::LoadApp();
    GameProgressSaveData progress =
        SaveSystem::LoadGameProgress(info.TranslationCode, info.CategoryId);
    const GameConfig& config = Config();
    int coins = 0, score = 0;
    // SolvedCount is also the index of the next unsolved level. With 5 solved, index 3 is a replay
    // and leaves the count alone, while index 5 earns the full reward and raises the count to 6.
    if (info.LevelIndex < progress.SolvedCount) {
        coins = config.RewardReplayCoin;
        score = config.RewardReplayScore;
    } else {
        coins = config.RewardVictoryCoin;
        score = info.Score;
        progress.SolvedCount = info.LevelIndex + 1;
        app.TotalSolvedCount += 1;
    }
    app.Score += score;
    app.PendingRewardCoin += coins;
    // Saved before the delay, so that leaving the game while the reward view is still to come
    // loses neither coins nor progress.
    SaveSystem::SaveTogether(app, progress);

    if (victoryRoute.setReward)
        victoryRoute.setReward(coins);
    // The controller may be gone when the delay ends, and again by the time the gate calls open,
    // so both callbacks test self first.
    Engine::Ref<GameplaceController> self(this);
    Engine::DelayedCall(
        k_rewardDelay,
        [self] {
            if (!self)
                return;
            auto open = [self] {
                if (self && self->victoryRoute.openReward)
                    self->victoryRoute.openReward();
            };
            if (self->m_parts.beforeReward)
                self->m_parts.beforeReward(open);
            else
                open();
        },
        true);
}

// Cell positions are compared in screen points, so the layout's own width is scaled: 80 units at a
// scale of 1.5 make 120.
float GameplaceController::CellWidthOnScreen() const {
    const FlexibleGridLayout* layout = m_parts.layout.Get();
    return layout ? layout->CellWidth() * layout->Transform().WorldScale().x : 0;
}

// Later calls override earlier ones: everything goes back to the default, then found words and the
// current selection are coloured on top.
void GameplaceController::ShowLetterColors() {
    if (!m_parts.letterGrid)
        return;
    m_parts.letterGrid->SetLetterColorsAsDefault(m_allLetters);
    m_parts.letterGrid->SetLetterColorsAsSelected(m_correctedLetters);
    m_parts.letterGrid->SetLetterColorsAsSelected(m_selectedLetters);
}

// Needs a loaded level, which the listener in Awake checks. If the palette gives no colours, the
// level keeps its old ones.
void GameplaceController::Recolour() {
    m_safeColours = AccessibilityOptions::IsOn(AccessibilityOption::SafeWordColors);
    if (!m_parts.randomColorList)
        return;
    GameplaceState& state = *m_currentState;
    std::vector<Color> fresh = m_parts.randomColorList->GetRandomColors();
    if (fresh.empty())
        return;
    // The colours in use, in the order words took them: found lines, then reserved colours.
    // A colour is known by its hue; its alpha (a dot fading in) stays.
    std::vector<std::pair<Color, Color>> moves; // old → new, opaque
    // The first old colour takes fresh[0], the next new one fresh[1], and so on, so a line and a
    // dot of one colour stay alike. With 3 fresh colours a fourth old one wraps round to fresh[0].
    auto moved = [&](Color old) {
        const Color opaque = old.WithAlpha(1);
        for (const auto& [from, to] : moves)
            if (from == opaque)
                return to.WithAlpha(old.a);
        const Color to = fresh[moves.size() % fresh.size()].WithAlpha(1);
        moves.emplace_back(opaque, to);
        return to.WithAlpha(old.a);
    };
    std::vector<CorrectLineComponent*> lines;
    if (m_parts.correctLineSpawner)
        lines = m_parts.correctLineSpawner->GetObject()
                    ->GetComponentsInChildren<CorrectLineComponent>();
    for (CorrectLineComponent* line : lines)
        line->SetColor(moved(line->GetColor()));
    for (auto& [letter, colour] : state.UsedColorsByLetter)
        colour = moved(colour);
    if (m_parts.hintDots)
        for (HintDotComponent* dot :
             m_parts.hintDots->GetObject()->GetComponentsInChildren<HintDotComponent>())
            dot->SetColor(moved(dot->GetColor()));
    // The function refers to the local moves and fresh, so it may only be called during this call,
    // while fresh is still whole.
    if (m_parts.questionPanel)
        m_parts.questionPanel->Recolour(moved);
    // Outside a drag the colour is Clear, and moving that would use up a fresh colour for nothing.
    if (m_firstDraggingLetter) {
        m_currentDraggingColor = moved(m_currentDraggingColor);
        if (m_parts.dragLine)
            m_parts.dragLine->SetColor(m_currentDraggingColor);
        if (m_parts.selectedLetterLabel)
            m_parts.selectedLetterLabel->SetColor(m_currentDraggingColor);
    }
    // What no word took stays free.
    std::erase_if(fresh, [&](Color c) {
        return std::ranges::any_of(moves,
                                   [c](const auto& move) { return move.second == c.WithAlpha(1); });
    });
    // Later drags pick from this list; it ends up empty when the colours in use were at least as
    // many as the fresh ones.
    state.CurrentRandomColors = std::move(fresh);
}

void GameplaceController::PlaySound(SoundId sound) const {
    if (SoundManager* manager = SoundManager::Instance())
        manager->PlaySound(sound, this);
}

} // namespace Halvane::Quillory
