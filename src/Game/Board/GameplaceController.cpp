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
    const double cosine = std::clamp((double(u.x) * d.x + double(u.y) * d.y) / root, -1.0, 1.0);
    return std::acos(cosine) * 180 / std::numbers::pi;
}

const GameConfig& Config() {
    static const GameConfig k_defaults;
    const GameConfig* config = GameConfig::Instance();
    return config ? *config : k_defaults;
}

} // namespace

GameplaceController::GameplaceController(Parts parts)
    : _eventsHandler(std::move(parts.eventsHandler)),
      _gameInteraction(std::move(parts.gameInteraction)),
      _questionPanel(std::move(parts.questionPanel)),
      _selectedLetterLabel(std::move(parts.selectedLetterLabel)),
      _correctAnim(std::move(parts.correctAnim)), _input(std::move(parts.input)),
      _dragLine(std::move(parts.dragLine)),
      _correctLineSpawner(std::move(parts.correctLineSpawner)),
      _letterGrid(std::move(parts.letterGrid)), _layout(std::move(parts.layout)),
      _beforeReward(std::move(parts.beforeReward)),
      _randomColorList(std::move(parts.randomColorList)), _hintDots(std::move(parts.hintDots)) {}

void GameplaceController::Awake() {
    if (GameplaceInput* input = _input.Get()) {
        Listen(input->OnMouseDown, [this](Vector2 p) { HandleMouseDownEvent(p); });
        Listen(input->OnMouseMove, [this](Vector2 p) { HandleMouseMoveEvent(p); });
        Listen(input->OnMouseUp, [this](Vector2 p) { HandleMouseUpEvent(p); });
    }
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
    m_selectedLetters.clear();
    m_allLetters.clear();
    m_correctedLetters.clear();
    // A drag cut off by the load (its release never came) leaves nothing behind.
    if (m_firstDraggingLetter && _dragLine)
        _dragLine->Hide();
    m_firstDraggingLetter = nullptr;
    m_currentDraggingColor = Color::Clear();

    if (_selectedLetterLabel)
        _selectedLetterLabel->Hide();
    if (_correctLineSpawner)
        _correctLineSpawner->Clear();
    if (_letterGrid)
        _letterGrid->ClearGrid();

    if (_gameInteraction)
        _gameInteraction->interactable = true;
    if (_input)
        _input->SetEnabled(true);

    AppSaveData& app = SaveSystem::LoadApp();
    app.LastCategoryPlayedId = asset.LevelInfo.CategoryId;
    SaveSystem::Save(app);

    if (_questionPanel)
        _questionPanel->Setup(asset);

    const LetterGrid filled = LevelGridFill::Fill(asset, LetterPool());
    Tessivar::Utils::Array2D<LetterComponent*> letters =
        _letterGrid ? _letterGrid->Create(filled)
                    : Tessivar::Utils::Array2D<LetterComponent*>(0, 0, nullptr);
    std::vector<Color> colours =
        _randomColorList ? _randomColorList->GetRandomColors() : std::vector<Color>();
    m_safeColours = AccessibilityOptions::IsOn(AccessibilityOption::SafeWordColors);
    m_currentState =
        std::make_shared<GameplaceState>(asset, std::move(letters), std::move(colours));
    m_allLetters = m_currentState->LettersArray.Cells();

    if (victoryRoute.setVictoryLevel)
        victoryRoute.setVictoryLevel(asset.LevelInfo);
    if (_eventsHandler)
        _eventsHandler->RaiseGameLoaded(m_currentState);
}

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
    if (!first || first->IsObstacle)
        return;

    m_firstDraggingLetter = first;
    m_currentDraggingColor = PickDraggingColor(*first);
    const Vector2 centre = first->Transform().Position();
    if (_dragLine) {
        _dragLine->SetColor(m_currentDraggingColor);
        _dragLine->SetWidth(_layout ? _layout->CellWidth() : 0);
        _dragLine->SetPoints(centre, centre);
        _dragLine->Show();
    }
    if (_selectedLetterLabel) {
        _selectedLetterLabel->SetColor(m_currentDraggingColor);
        _selectedLetterLabel->SetLetters({first});
        _selectedLetterLabel->Show();
    }
    m_selectedLetters = {first};
    ShowLetterColors();
    if (LetterComponentAnimation* animation = first->Animation())
        animation->SelectEffect();
    PlaySound(SoundId::Note);
}

Color GameplaceController::PickDraggingColor(const LetterComponent& first) const {
    const auto reserved = m_currentState->UsedColorsByLetter.find(&first);
    if (reserved != m_currentState->UsedColorsByLetter.end())
        return reserved->second;
    return RandomColorList::PickColor(m_currentState->CurrentRandomColors, _randomColorList.Get());
}

void GameplaceController::HandleMouseMoveEvent(Vector2 screenPosition) {
    if (!m_firstDraggingLetter || !m_currentState)
        return;
    const Vector2 from = m_firstDraggingLetter->Transform().Position();
    const Vector2 drag = screenPosition - from;
    const float length = drag.Length();
    const Vector2 unit = length > 0.00001f ? drag / length : Vector2{};

    Vector2 direction = k_directions[0];
    double nearest = std::numeric_limits<double>::infinity();
    for (Vector2 candidate : k_directions) {
        const double angle = AngleDegrees(unit, candidate);
        if (angle < nearest - k_angleTieDegrees) {
            nearest = angle;
            direction = candidate;
        }
    }

    const float reach = length + CellWidthOnScreen() * 0.5f;
    const Vector2Int step{int(-direction.y), int(direction.x)};
    const auto& cells = m_currentState->LettersArray;
    m_walk.clear();
    float lastDistance = 0; // of the last cell visited: the first itself at least
    for (Vector2Int p = m_firstDraggingLetter->CurrentPostion; cells.Contains(p.x, p.y);
         p = p + step) {
        LetterComponent* cell = cells(p.x, p.y);
        if (cell->IsObstacle)
            break;
        lastDistance = Vector2::Distance(cell->Transform().Position(), from);
        if (lastDistance < reach)
            m_walk.push_back(cell);
    }

    if (_dragLine)
        _dragLine->SetPoints(from,
                             from + direction / direction.Length() * std::min(reach, lastDistance));

    if (m_walk == m_selectedLetters)
        return;
    if (_selectedLetterLabel)
        _selectedLetterLabel->SetLetters(m_walk);
    const bool grew = m_walk.size() > m_selectedLetters.size();
    for (LetterComponent* cell : m_walk)
        if (std::ranges::find(m_selectedLetters, cell) == m_selectedLetters.end())
            if (LetterComponentAnimation* animation = cell->Animation())
                animation->SelectEffect();
    std::swap(m_selectedLetters, m_walk);
    ShowLetterColors();
    if (_eventsHandler)
        _eventsHandler->RaiseSelectedLettersChanged(m_selectedLetters);
    if (grew)
        PlaySound(SoundId::Note);
}

void GameplaceController::HandleMouseUpEvent(Vector2) {
    if (!m_currentState)
        return;
    GameplaceState& state = *m_currentState;
    if (!m_selectedLetters.empty()) {
        const Vector2Int firstPosition = m_selectedLetters.front()->CurrentPostion;
        const Vector2Int lastPosition = m_selectedLetters.back()->CurrentPostion;
        const int answers = std::min(state.WordCount, int(state.Grid.Answers.size()));
        int found = -1;
        for (int index = 0; index < answers && found < 0; ++index) {
            const AnswerPosition& answer = state.Grid.Answers[index];
            if (!state.SolvedMarks[index] && answer.StartPosition() == firstPosition &&
                answer.LastPosition() == lastPosition)
                found = index;
        }
        if (found >= 0) {
            state.SolvedMarks[found] = true;
            const bool allFound = std::ranges::all_of(state.SolvedMarks, [](bool b) { return b; });
            const Color colour = m_currentDraggingColor;
            if (_correctLineSpawner)
                if (CorrectLineComponent* line = _correctLineSpawner->Create()) {
                    line->SetColor(colour);
                    line->SetWordIndex(found);
                    line->SetWidth(_layout ? _layout->CellWidth() : 0);
                    line->SetPoints(m_selectedLetters.front()->Transform().Position(),
                                    m_selectedLetters.back()->Transform().Position());
                    line->Show();
                }
            if (auto free = std::ranges::find(state.CurrentRandomColors, colour);
                free != state.CurrentRandomColors.end())
                state.CurrentRandomColors.erase(free);
            state.UsedColorsByLetter.erase(m_firstDraggingLetter);
            if (_questionPanel)
                _questionPanel->UpdateUI_SetSolved(found, colour);
            for (LetterComponent* cell : m_selectedLetters)
                if (std::ranges::find(m_correctedLetters, cell) == m_correctedLetters.end())
                    m_correctedLetters.push_back(cell);
            if (_eventsHandler)
                _eventsHandler->RaiseAnswerCorrect(found);
            if (allFound) {
                if (_correctAnim)
                    _correctAnim->DoEffect([this] { OnPuzzleCompleted(); });
                else
                    OnPuzzleCompleted();
                if (_eventsHandler)
                    _eventsHandler->RaiseVictory();
                if (_gameInteraction)
                    _gameInteraction->interactable = false;
                if (_input)
                    _input->SetEnabled(false);
            } else if (_correctAnim) {
                _correctAnim->DoEffect(nullptr);
            }
            if (_selectedLetterLabel)
                _selectedLetterLabel->HideWithCorrectEffect();
            PlaySound(SoundId::CorrectWord);
        } else {
            if (_selectedLetterLabel)
                _selectedLetterLabel->HideWithIncorrectEffect();
            if (_eventsHandler)
                _eventsHandler->RaiseAnswerIncorrect();
        }
    }
    if (_dragLine)
        _dragLine->Hide();
    m_firstDraggingLetter = nullptr;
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
    SaveSystem::SaveTogether(app, progress);

    if (victoryRoute.setReward)
        victoryRoute.setReward(coins);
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
            if (self->_beforeReward)
                self->_beforeReward(open);
            else
                open();
        },
        true);
}

float GameplaceController::CellWidthOnScreen() const {
    const FlexibleGridLayout* layout = _layout.Get();
    return layout ? layout->CellWidth() * layout->Transform().WorldScale().x : 0;
}

void GameplaceController::ShowLetterColors() {
    if (!_letterGrid)
        return;
    _letterGrid->SetLetterColorsAsDefault(m_allLetters);
    _letterGrid->SetLetterColorsAsSelected(m_correctedLetters);
    _letterGrid->SetLetterColorsAsSelected(m_selectedLetters);
}

void GameplaceController::Recolour() {
    m_safeColours = AccessibilityOptions::IsOn(AccessibilityOption::SafeWordColors);
    if (!_randomColorList)
        return;
    GameplaceState& state = *m_currentState;
    std::vector<Color> fresh = _randomColorList->GetRandomColors();
    if (fresh.empty())
        return;
    // The colours in use, in the order words took them: found lines, then reserved colours.
    // A colour is known by its hue; its alpha (a dot fading in) stays.
    std::vector<std::pair<Color, Color>> moves; // old → new, opaque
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
    if (_correctLineSpawner)
        lines = _correctLineSpawner->GetObject()->GetComponentsInChildren<CorrectLineComponent>();
    for (CorrectLineComponent* line : lines)
        line->SetColor(moved(line->GetColor()));
    for (auto& [letter, colour] : state.UsedColorsByLetter)
        colour = moved(colour);
    if (_hintDots)
        for (HintDotComponent* dot :
             _hintDots->GetObject()->GetComponentsInChildren<HintDotComponent>())
            dot->SetColor(moved(dot->GetColor()));
    if (_questionPanel)
        _questionPanel->Recolour(moved);
    if (m_firstDraggingLetter) {
        m_currentDraggingColor = moved(m_currentDraggingColor);
        if (_dragLine)
            _dragLine->SetColor(m_currentDraggingColor);
        if (_selectedLetterLabel)
            _selectedLetterLabel->SetColor(m_currentDraggingColor);
    }
    // What no word took stays free.
    std::erase_if(fresh, [&](Color c) {
        return std::ranges::any_of(moves,
                                   [c](const auto& move) { return move.second == c.WithAlpha(1); });
    });
    state.CurrentRandomColors = std::move(fresh);
}

void GameplaceController::PlaySound(SoundId sound) const {
    if (SoundManager* manager = SoundManager::Instance())
        manager->PlaySound(sound, this);
}

} // namespace Halvane::Quillory
