#pragma once
// Keeps the stack of views the player has walked through and opens and closes them with their
// animations. The top of the stack is the current view; with an empty stack the master view
// (the main menu) counts as current. Views lying over everything else are opened and closed
// independently of the stack.
//
//   ViewManager::Instance()->SetData<GameplaceView>(level);
//   ViewManager::Instance()->OpenWithPush<GameplaceView>();
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Scene.h"
#include "Game/Shell/ViewBase.h"

#include <any>
#include <map>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace Halvane::Quillory {

class ViewManager : public Engine::Component {
public:
    using Callback = ViewBase::Callback;

    // The manager of the scene, found once (inactive objects included) and kept.
    static ViewManager* Instance();

    // The top of the stack, or the master view when the stack is empty.
    ViewBase* PeekOnCurrentStack() const;
    // How many views the stack holds.
    std::size_t StackDepth() const { return m_stack.size(); }

    // Pushes the view of type T: the current view closes, then T opens and animationCompleted
    // runs. Nothing happens when T is already current.
    template <class T> void OpenWithPush(Callback animationCompleted = {}) {
        if (auto* view = GetView<T>())
            Push(view, false, std::move(animationCompleted));
    }
    // As OpenWithPush, but T becomes the only view on the stack.
    template <class T> void OpenWithNewStack(Callback animationCompleted = {}) {
        if (auto* view = GetView<T>())
            Push(view, true, std::move(animationCompleted));
    }
    // The same for a view known by reference, for buttons wired to a view by the scene builder.
    void OpenWithPush(ViewBase* view, Callback animationCompleted = {}) {
        if (view)
            Push(view, false, std::move(animationCompleted));
    }
    // Pops and closes the current view; with showPrevious the view below opens again.
    // animationCompleted runs once, when the whole change is over. Nothing happens (and the
    // callback never runs) when the stack is empty.
    void CloseWithPop(bool showPrevious, Callback animationCompleted = {});

    template <class T> void OpenIndependently(Callback animationCompleted = {}) {
        if (auto* view = GetView<T>())
            view->OpenAnim(std::move(animationCompleted));
    }
    template <class T> void CloseIndependently(Callback animationCompleted = {}) {
        if (auto* view = GetView<T>())
            view->CloseAnim(std::move(animationCompleted));
    }
    // Hands data to the view of type T. A view with a Data type (TypedView) takes only that
    // type; any other type is a compile error.
    template <class T, class D> void SetData(const D& data) {
        if constexpr (requires { typename T::Data; })
            static_assert(std::is_same_v<D, typename T::Data> || std::is_same_v<D, std::any>,
                          "this view takes data of another type");
        if (auto* view = GetView<T>())
            static_cast<ViewBase*>(view)->SetData(std::any(data));
    }
    template <class T> void SetAsMasterView(T* masterView) { m_masterView = masterView; }

    // The view of type T, found in the scene on first use; none when the scene has none.
    template <class T> T* GetView() {
        auto [entry, added] = m_dict.try_emplace(std::type_index(typeid(T)));
        if (added)
            entry->second = Engine::Scene::Find<T>();
        return dynamic_cast<T*>(entry->second.Get());
    }

private:
    void Push(ViewBase* view, bool newStack, Callback animationCompleted);

    static inline Engine::Ref<ViewManager> s_instance;
    std::vector<Engine::Ref<ViewBase>> m_stack;
    std::map<std::type_index, Engine::Ref<ViewBase>> m_dict;
    Engine::Ref<ViewBase> m_masterView;
};

} // namespace Halvane::Quillory
