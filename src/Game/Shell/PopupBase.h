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

    explicit PopupBase(const PopupParts& parts) : m_frame(parts) {}

    // The popup of type T, found once in the scene (inactive objects included) and kept.
    static T* Instance() {
        if (!s_instance)
            s_instance = Engine::Scene::Find<T>();
        return s_instance.Get();
    }

    virtual void Open(Callback onAnimationCompleted) = 0;
    virtual void Close(Callback onAnimationCompleted) = 0;

    // A non-interactable popup ignores touches.
    bool Interactable() const {
        return m_frame.fadeComponent && m_frame.fadeComponent->interactable;
    }
    void SetInteractable(bool interactable) {
        if (m_frame.fadeComponent)
            m_frame.fadeComponent->interactable = interactable;
    }

protected:
    // What every popup is built of, for the animations of its kind.
    const PopupParts& Frame() const { return m_frame; }

private:
    static inline Engine::Ref<T> s_instance;
    const PopupParts m_frame;
};

} // namespace Halvane::Quillory
