#pragma once
// Optionally scrolls a scroll view back to the start of its content whenever it is shown.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/ScrollView.h"

namespace Halvane::Quillory {

class ScrollRectHelper : public Engine::Component {
public:
    bool resetContentOnEnable = false;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    Engine::Ref<Engine::ScrollView> m_scrollRect;
};

} // namespace Halvane::Quillory
