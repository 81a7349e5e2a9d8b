#pragma once
// The cells of the background view, one per catalogue entry, kept in step with the choice: the
// selected one first, then the other owned ones, then the locked ones.
#include "Engine/Core/Component.h"
#include "Engine/Core/RectTransform.h"
#include "Game/Backgrounds/BackgroundSelector.h"

#include <any>
#include <functional>
#include <vector>

namespace Halvane::Quillory {

class BackgroundList : public Engine::Component {
public:
    struct Parts {
        // Builds one cell under its parent (the template of a cell).
        std::function<BackgroundSelector*(Engine::Object* parent)> backgroundObjectPrefab;
        Engine::Ref<Engine::RectTransform> content;
    };
    explicit BackgroundList(Parts parts) : m_parts(std::move(parts)) {}

    // Each cell's state from the save record.
    void UpdateStates(const std::any& = {});
    // The display order: the selected cell, the other owned ones (latest in the catalogue
    // first), then the locked ones in catalogue order.
    void Reorder();

protected:
    void Awake() override;
    void OnEnable() override { Reorder(); }

private:
    const Parts m_parts;
    std::vector<Engine::Ref<BackgroundSelector>> m_objects; // in catalogue order
    Engine::Subscription m_backgroundChanged;
};

} // namespace Halvane::Quillory
