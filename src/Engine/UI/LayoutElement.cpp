/*
 * Stores size overrides and marks the layout dirty whenever one is set or the component is
 * switched on or off, so groups re-read them when next rebuilt.
 */
#include "Engine/UI/LayoutElement.h"

#include "Engine/UI/LayoutSystem.h"

namespace Engine {

void LayoutElement::Change(float& field, float value) {
    field = value;
    LayoutSystem::MarkLayoutForRebuild(Transform());
}

void LayoutElement::SetIgnoreLayout(bool ignore) {
    m_ignoreLayout = ignore;
    LayoutSystem::MarkLayoutForRebuild(Transform());
}

void LayoutElement::OnEnable() {
    LayoutSystem::MarkLayoutForRebuild(Transform());
}
void LayoutElement::OnDisable() {
    LayoutSystem::MarkLayoutForRebuild(Transform());
}

} // namespace Engine
