#pragma once
// The base of every view: a full-screen panel of the game scene that animates itself in and
// out. Views exist once in the scene, usually inactive; opening activates the object and
// closing deactivates it at the end of the closing animation.
//
// A view's parts are handed to it when it is added (its template builds them):
//   root->AddComponent<MainMenuView>(ViewParts{.fadeComponent = fade});
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/CanvasGroup.h"
#include "Game/Shell/IBackHandler.h"

#include <any>
#include <functional>

namespace Halvane::Quillory {

struct ViewParts {
    Engine::Ref<Engine::CanvasGroup> fadeComponent; // alpha and interactivity
};

class ViewBase : public Engine::Component, public IBackHandler {
public:
    using Callback = std::function<void()>;

    explicit ViewBase(const ViewParts& parts) : m_frame(parts) {}

    // Shows the view with its opening animation, then calls onAnimCompleted (may be empty).
    virtual void OpenAnim(Callback onAnimCompleted) = 0;
    // Hides the view with its closing animation, then calls onAnimCompleted (may be empty).
    virtual void CloseAnim(Callback onAnimCompleted) = 0;
    // Receives an object of the view's own type (a level record, a coin amount, ...); views
    // with data derive from TypedView, which checks the type.
    virtual void SetData(const std::any& data) = 0;

    // Escape: taken by the current view of the stack, which goes back (OnEscape) once it takes
    // touches; a view under it is not asked. A view laid over the stack overrides it.
    bool GoBack() override;

    // A non-interactable view ignores touches.
    bool Interactable() const { return Fade() && Fade()->interactable; }
    void SetInteractable(bool interactable) {
        if (Fade())
            Fade()->interactable = interactable;
    }

protected:
    // The view's alpha and interactivity, which its animations fade.
    Engine::CanvasGroup* Fade() const { return m_frame.fadeComponent.Get(); }

    // The current view's way back: it closes and the one below opens again, unless it is the
    // only one. A view with a way back of its own (a panel to return to, home) overrides it.
    virtual void OnEscape();

private:
    const ViewParts m_frame;
};

} // namespace Halvane::Quillory
