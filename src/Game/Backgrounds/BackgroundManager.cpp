/*
 * Keeps one live manager and builds the chosen scene as a child of its object. The saved choice at
 * start and later choices both go through SetBackground(), which saves first, then swaps the
 * scenes, and posts the event last, so listeners that read the save record find the new id there.
 */
#include "Game/Backgrounds/BackgroundManager.h"

#include "Engine/Core/Object.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Scene.h"
#include "Engine/UI/UITweens.h"
#include "Game/Save/SaveSystem.h"
#include "Game/Shell/EventDispatcher.h"

namespace Halvane::Quillory {

BackgroundManager* BackgroundManager::Instance() {
    if (!s_instance) {
        s_instance = Engine::Scene::Find<BackgroundManager>();
        if (s_instance)
            Engine::Object::DontDestroyOnLoad(s_instance->GetObject());
    }
    return s_instance.Get();
}

const Background* BackgroundManager::FindBackground(const std::string& id) const {
    // The result points into m_backgrounds, which is const, so it stays valid as long as the
    // manager does.
    for (const Background& background : m_backgrounds)
        if (background.Id() == id)
            return &background;
    return nullptr;
}

void BackgroundManager::Awake() {
    // Instance() may already have stored this very manager before it woke, so only a different one
    // makes it a duplicate.
    if (s_instance && s_instance.Get() != this) {
        Engine::Object::Destroy(GetObject());
        return;
    }
    s_instance = this;
    Engine::Object::DontDestroyOnLoad(GetObject());
    GetObject()->DestroyChildren();
    // Shown when the manager wakes, not a frame later: the views above fade in from nothing,
    // and the screen behind them would be bare for that first frame.
    ShowSavedChoice();
}

void BackgroundManager::ShowSavedChoice() {
    if (m_backgrounds.empty())
        return;
    AppSaveData& app = SaveSystem::LoadApp();
    const Background* entry = FindBackground(app.SelectedBackgroundId);
    if (!entry) {
        entry = &m_backgrounds.front();
        // The fallback must be owned too, or the list would show it as locked once another
        // background is chosen. SetBackground() below saves it as the selected one.
        app.OwnedBackgroundIds.Add(entry->Id());
        SaveSystem::Save(app);
    }
    SetBackground(*entry, false);
}

void BackgroundManager::SetBackground(const Background& source, bool animation) {
    m_currentBackgroundId = source.Id();
    AppSaveData& app = SaveSystem::LoadApp();
    app.SelectedBackgroundId = source.Id();
    SaveSystem::Save(app);

    BackgroundObject* created = source.GetBackgroundObject()(GetObject());
    Engine::Ref<BackgroundObject> previous = m_currentBackgroundObject;
    m_currentBackgroundObject = created;
    if (created) {
        created->GetObject()->SetAsLastSibling();
        if (animation && created->Fade()) {
            // The new scene starts invisible on top of the old one, which stays in place until the
            // fade ends so that no gap shows.
            created->Fade()->alpha = 0;
            // Held as a Ref and tested on completion, since the old scene may be gone before the
            // fade is over.
            Engine::Ref<Engine::Object> older =
                previous ? previous->GetObject() : static_cast<Engine::Object*>(nullptr);
            Engine::TweenAlpha(*created->Fade(), 1, k_fadeSeconds).OnComplete([older] {
                if (older)
                    Engine::Object::Destroy(older.Get());
            });
        } else if (previous) {
            // Shown at once, the new scene covers the old one entirely.
            Engine::Object::Destroy(previous->GetObject());
        }
    }
    EventDispatcher::PostEvent(EventID::OnBackgroundChanged);
}

} // namespace Halvane::Quillory
