/*
 * Starts afresh at each game load: the waits and pointers of the previous level go, prices and
 * visibility are set again, and the count of solved levels picks what to present. Presentations
 * pass through Later, which keeps the delayed calls so that the next load can kill them. While the
 * count is 0, a correct answer schedules the next free word line.
 */
#include "Game/Tutorial/TutorialManager.h"

#include "Engine/Tweens/RectTransformTweens.h"
#include "Engine/Tweens/Tweens.h"
#include "Game/Common/GameConfig.h"
#include "Game/Save/SaveSystem.h"

#include <array>

namespace Halvane::Quillory {

void TutorialManager::Awake() {
    if (GameplaceEventsHandler* events = m_parts.eventsHandler.Get()) {
        events->ListenGameLoaded(
            *this, [this](const std::shared_ptr<GameplaceState>& state) { CheckTutorial(*state); });
        Listen(events->OnAnswerCorrect,
               [this](int index) { HandleGameplaceAnswerCorrectEvent(index); });
        // A selection shows its letters where the caption is: the caption makes way.
        Listen(events->OnSelectedLettersChanged, [this](const auto& letters) {
            if (!letters.empty())
                for (const Engine::Ref<TutorialView>& pointer : m_pointers)
                    if (pointer)
                        pointer->DismissCaption();
        });
    }
}

void TutorialManager::CheckTutorial(const GameplaceState& state) {
    // A wait left from the previous level would otherwise use a hint or open a pointer in this
    // one.
    for (Engine::TweenRef& wait : m_delayed)
        wait.Kill();
    m_delayed.clear();
    for (const Engine::Ref<TutorialView>& pointer : m_pointers)
        if (pointer)
            pointer->CloseAnimThenDestroy();
    // The views fade and destroy themselves, so the list can forget them at once.
    m_pointers.clear();

    LetterHintButton* letter = m_parts.letterHintButton.Get();
    WordHintButton* word = m_parts.wordHintButton.Get();
    WindHintButton* wind = m_parts.windHintButton.Get();
    RotateHintButton* rotate = m_parts.rotateHintButton.Get();
    const GameConfig& config = GameConfig::Current();
    if (letter)
        letter->SetCost(config.CostHintLetter);
    if (word)
        word->SetCost(config.CostHintWord);
    if (wind)
        wind->SetCost(config.CostHintWind);

    // The buttons in the order the player comes to them.
    const std::array<HintButtonBase*, 4> buttons{letter, word, wind, rotate};
    const int solved = SaveSystem::LoadApp().TotalSolvedCount;
    for (int i = 0; i < int(buttons.size()); ++i)
        if (HintButtonBase* button = buttons[i]) {
            // ShowTutorial leaves its button at scale 0 until its wait ends; if that wait was
            // killed, the button would stay invisible without this.
            button->Transform().localScale = {1, 1};
            button->GetObject()->SetActive(i < solved);
        }

    const LevelInfo& info = state.Info;
    // Level indexes start at 0: with 7 levels solved in the category, 0 to 6 are replays and 7 is
    // new.
    const bool replay =
        info.LevelIndex <
        SaveSystem::LoadGameProgress(info.TranslationCode, info.CategoryId).SolvedCount;
    if (replay)
        return;
    if (solved <= 0) {
        ShowFreeWordLineSoon();
        return;
    }
    // Kept in the order of buttons, because the one index solved - 1 picks both the button and its
    // pointer.
    const std::array<const PointerTemplate*, 4> pointers{
        &m_parts.letterTutorialPrefab, &m_parts.wordTutorialPrefab, &m_parts.windTutorialPrefab,
        &m_parts.rotateTutorialPrefab};
    // With 5 solved the index would be 4, past the end of both arrays.
    if (solved > int(buttons.size()))
        return;
    if (HintButtonBase* introduced = buttons[solved - 1]) {
        introduced->SetCost(0);
        ShowTutorial(*pointers[solved - 1], introduced);
    }
}

void TutorialManager::HandleGameplaceAnswerCorrectEvent(int) {
    if (SaveSystem::LoadApp().TotalSolvedCount == 0)
        ShowFreeWordLineSoon();
}

void TutorialManager::ShowFreeWordLineSoon() {
    // The lambda holds its own Ref, so a button destroyed during the wait is noticed and skipped.
    Engine::Ref<WordHintButton> word = m_parts.wordHintButton;
    Later([word] {
        if (word)
            word->UseHintIgnoreSound();
    });
}

void TutorialManager::ShowTutorial(const PointerTemplate& pointer, HintButtonBase* button) {
    // Hidden in its place, so that the row keeps its order; it pops in with its pointer.
    button->Transform().localScale = {0, 0};
    Engine::Ref<HintButtonBase> target(button);
    // The template is captured by reference and must outlive the wait, as the members of m_parts
    // do; a temporary would dangle.
    Later([this, &pointer, target] {
        HintButtonBase* button = target.Get();
        if (!button)
            return;
        // Full size comes before OpenAnim, which places the pointer by the button's world corners;
        // at scale 0 they would coincide.
        button->Transform().localScale = {1, 1};
        Engine::Object* parent = m_parts.pointerParent.Get();
        if (pointer && parent)
            if (TutorialView* view = pointer(parent)) {
                view->SetTarget(&button->Transform());
                view->OpenAnim();
                // The pointer goes after the button's first use.
                view->Listen(button->Used, [view] { view->CloseAnimThenDestroy(); });
                m_pointers.emplace_back(view);
            }
        // Outside the pointer's condition, so the button still appears when no pointer could be
        // made.
        Engine::TweenScale(button->Transform(), 1, 1).From(0).SetEase(Engine::Ease::OutBack);
    });
}

void TutorialManager::Later(std::function<void()> action) {
    // Drops finished waits, which would otherwise pile up with every correct answer of a level.
    std::erase_if(m_delayed, [](const Engine::TweenRef& wait) { return !wait.IsActive(); });
    m_delayed.push_back(Engine::DelayedCall(k_delay, std::move(action), true));
}

} // namespace Halvane::Quillory
