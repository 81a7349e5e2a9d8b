/*
 * Marks one unsolved word at a time with a line. UseHint adds a sound to UseHintIgnoreSound, which
 * picks the word, places the line and blocks the button; OnWordFound undoes this once that same
 * word is found. The steps share m_currentHintIndex: while it is 0 or more, a hint is out and
 * another use is refused. JumpAnim does not depend on that state and animates the button's body.
 */
#include "Game/Hints/WordHintButton.h"

#include "Engine/Core/OwnerScope.h"
#include "Engine/Tweens/Motion.h"
#include "Engine/Tweens/RectTransformTweens.h"
#include "Engine/Tweens/Sequence.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/UITweens.h"
#include "Game/Board/LetterComponent.h"

namespace Halvane::Quillory {

void WordHintButton::OnLevelLoaded(GameplaceState&) {
    if (m_board.hintLine)
        m_board.hintLine->Hide();
    m_currentHintIndex = -1;
}

int WordHintButton::GetHintIndex(const GameplaceState& state) {
    // Scans from the front, so marks of true, false, false give 1.
    for (int i = 0; i < int(state.SolvedMarks.size()); ++i)
        if (!state.SolvedMarks[i])
            return i;
    return -1;
}

bool WordHintButton::UseHintIgnoreSound() {
    const GameplaceState* level = CurrentState();
    if (!level || m_currentHintIndex >= 0)
        return false;
    const GameplaceState& state = *level;
    const int index = GetHintIndex(state);
    // The index comes from SolvedMarks while the answers are a separate list, so it is checked
    // against their size too.
    if (index < 0 || index >= int(state.Grid.Answers.size()))
        return false;
    const AnswerPosition& answer = state.Grid.Answers[index];
    const Vector2Int start = answer.StartPosition(), last = answer.LastPosition();
    // Both end cells must lie in the array before their letters are read below; a refusal here
    // leaves the hint state unchanged.
    if (!state.LettersArray.Contains(start.x, start.y) ||
        !state.LettersArray.Contains(last.x, last.y))
        return false;
    // From here the hint counts as used, even when there is no line object to draw it.
    m_currentHintIndex = index;
    if (HintLineComponent* line = m_board.hintLine.Get()) {
        line->SetWidth(m_board.layout ? m_board.layout->CellWidth() : 0);
        line->SetPoints(state.LettersArray(start.x, start.y)->Transform().Position(),
                        state.LettersArray(last.x, last.y)->Transform().Position());
        line->Show();
    }
    SetInteractable(false);
    return true;
}

bool WordHintButton::UseHint() {
    const bool used = UseHintIgnoreSound();
    if (used)
        PlaySound(SoundId::Hint);
    return used;
}

void WordHintButton::OnWordFound(int index) {
    // Finding some other word leaves the line up and the button blocked.
    if (index != m_currentHintIndex)
        return;
    if (m_board.hintLine)
        m_board.hintLine->Hide();
    m_currentHintIndex = -1;
    SetInteractable(true);
}

void WordHintButton::JumpAnim() {
    Engine::RectTransform* body = m_board.body.Get();
    if (!body || !GetObject()->ActiveInHierarchy())
        return;
    Engine::OwnerScope owner(GetObject());
    // Ends a jump still running, so that its kill callback resets the body before the new one
    // begins.
    m_jumpAnim.Kill();
    Engine::Ref<Engine::RectTransform> bodyRef(body);
    // Without motion the nudge is two blinks in place.
    if (auto* group = body->GetComponent<Engine::CanvasGroup>();
        group && Engine::Motion::IsReduced()) {
        Engine::Ref<Engine::CanvasGroup> groupRef(group);
        // Each blink takes 0.25 s down and 0.25 s back, so the two last 1 s in all.
        m_jumpAnim = Engine::NewSequence()
                         .Append(Engine::TweenAlpha(*group, 0.35f, 0.25))
                         .Append(Engine::TweenAlpha(*group, 1, 0.25))
                         .SetLoops(2)
                         .OnKill([groupRef] {
                             if (groupRef)
                                 groupRef->alpha = 1;
                         });
        return;
    }
    // A jump can be cut off in mid-air, so the kill callback puts y back to 0; it tests the
    // reference first because the body may be gone by then.
    m_jumpAnim =
        Engine::NewSequence()
            .Append(Engine::TweenAnchoredPositionY(*body, 80, 0.5))
            .Append(Engine::TweenAnchoredPositionY(*body, 0, 0.6).SetEase(Engine::Ease::OutBounce))
            .OnKill([bodyRef] {
                if (bodyRef)
                    bodyRef->anchoredPosition.y = 0;
            });
}

} // namespace Halvane::Quillory
