#pragma once
// Overrides the layout sizes of the object it sits on (priority 1, above what labels and
// images report). Negative values leave a size to the other elements.
#include "Engine/Core/Component.h"
#include "Engine/UI/ILayoutElement.h"

namespace Engine {

class LayoutElement : public Component, public ILayoutElement {
public:
    float MinWidth() const override { return m_min[0]; }
    float MinHeight() const override { return m_min[1]; }
    float PreferredWidth() const override { return m_preferred[0]; }
    float PreferredHeight() const override { return m_preferred[1]; }
    float FlexibleWidth() const override { return m_flexible[0]; }
    float FlexibleHeight() const override { return m_flexible[1]; }
    int LayoutPriority() const override { return 1; }
    bool IgnoreLayout() const { return m_ignoreLayout; }

    void SetMinSize(int axis, float value) { Change(m_min[axis & 1], value); }
    void SetPreferredSize(int axis, float value) { Change(m_preferred[axis & 1], value); }
    void SetFlexibleSize(int axis, float value) { Change(m_flexible[axis & 1], value); }
    void SetIgnoreLayout(bool ignore);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Change(float& field, float value);
    float m_min[2] = {-1, -1};
    float m_preferred[2] = {-1, -1};
    float m_flexible[2] = {-1, -1};
    bool m_ignoreLayout = false;
};

} // namespace Engine
