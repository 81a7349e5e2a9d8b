/*
 * Moves between views by chaining animations: the stack changes at once, while the incoming view
 * opens only from the outgoing view's closing callback. Both directions find the current view
 * through PeekOnCurrentStack, so the master view takes part without being on the stack.
 */
#include "Game/Shell/ViewManager.h"

namespace Halvane::Quillory {

ViewManager* ViewManager::Instance() {
    if (!s_instance)
        s_instance = Engine::Scene::Find<ViewManager>();
    return s_instance.Get();
}

ViewBase* ViewManager::PeekOnCurrentStack() const {
    return m_stack.empty() ? m_masterView.Get() : m_stack.back().Get();
}

void ViewManager::Push(ViewBase* view, bool newStack, Callback animationCompleted) {
    // Read before the stack is cleared or extended, since afterwards it would be the new view.
    ViewBase* current = PeekOnCurrentStack();
    if (view == current)
        return;
    if (newStack)
        m_stack.clear();
    m_stack.emplace_back(view);
    if (!current) {
        view->OpenAnim(std::move(animationCompleted));
        return;
    }
    Engine::Ref<ViewBase> next(view);
    // If the next view is gone by the time the closing ends, nothing opens and the callback is
    // dropped.
    current->CloseAnim([next, animationCompleted = std::move(animationCompleted)]() mutable {
        if (next)
            next->OpenAnim(std::move(animationCompleted));
    });
}

void ViewManager::CloseWithPop(bool showPrevious, Callback animationCompleted) {
    if (m_stack.empty())
        return;
    Engine::Ref<ViewBase> popped = m_stack.back();
    m_stack.pop_back();
    // Read after the pop: from [A, B] it is A, and from [A] it is the master view.
    Engine::Ref<ViewBase> previous(PeekOnCurrentStack());
    auto finish = [showPrevious, previous,
                   animationCompleted = std::move(animationCompleted)]() mutable {
        if (showPrevious && previous)
            previous->OpenAnim(std::move(animationCompleted));
        else if (animationCompleted)
            animationCompleted();
    };
    if (popped)
        popped->CloseAnim(std::move(finish));
    else
        finish(); // a view destroyed while on the stack has nothing left to close
}

} // namespace Halvane::Quillory
