#pragma once
// The base of every popup, generic in the popup's own type T: one popup object per type,
// reached through Instance().
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Scene.h"
#include "Engine/UI/CanvasGroup.h"
#include "Game/Shell/IBackHandler.h"
#include "Game/Shell/PopupParts.h"

#include <functional>

namespace Halvane::Quillory {

template <class T> class PopupBase : public Engine::Component, public IBackHandler {
public:
    using Callback = std::function<void()>;

    explicit PopupBase(const PopupParts& parts) : fadeComponent(parts.fadeComponent) {}

    Engine::Ref<Engine::CanvasGroup> fadeComponent; // alpha and interactivity (set in the editor)

    // The popup of type T, found once in the scene (inactive objects included) and kept.
    static T* Instance() {
        if (!_instance)
            _instance = Engine::Scene::Find<T>();
        return _instance.Get();
    }

    virtual void Open(Callback onAnimationCompleted) = 0;
    virtual void Close(Callback onAnimationCompleted) = 0;

    // A non-interactable popup ignores touches.
    bool Interactable() const { return fadeComponent && fadeComponent->interactable; }
    void SetInteractable(bool interactable) {
        if (fadeComponent)
            fadeComponent->interactable = interactable;
    }

private:
    static inline Engine::Ref<T> _instance;
};

} // namespace Halvane::Quillory
