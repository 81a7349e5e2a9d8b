/*
 * Answers what size an object wants by asking its enabled layout elements and letting the highest
 * priority win. Groups also use it to leave out children that opt out of layout.
 */
#include "Engine/UI/LayoutUtility.h"

#include "Engine/Core/Object.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/UI/ILayoutElement.h"
#include "Engine/UI/LayoutElement.h"

#include <algorithm>

namespace Engine {

namespace {

template <class Read> float Property(const RectTransform& rect, Read read) {
    float best = 0;
    int bestPriority = -1000000;
    for (const auto& c : rect.GetObject()->Components()) {
        if (!c->IsActiveAndEnabled())
            continue;
        auto* element = dynamic_cast<const ILayoutElement*>(c.get());
        if (!element)
            continue;
        float value = read(*element);
        int priority = element->LayoutPriority();
        // A negative value abstains, and the negated test rejects NaN too. If one element reports
        // 80 at priority 0 and another 50 at priority 1, the result is 50; if the second reports
        // -1, it stays 80. Equal priorities take the larger value, and with no answer at all the
        // result is 0.
        if (!(value >= 0) || priority < bestPriority)
            continue;
        best = priority > bestPriority ? value : std::max(best, value);
        bestPriority = priority;
    }
    return best;
}

} // namespace

float LayoutUtility::MinSize(const RectTransform& rect, int axis) {
    return Property(
        rect, [axis](const ILayoutElement& e) { return axis == 0 ? e.MinWidth() : e.MinHeight(); });
}

float LayoutUtility::PreferredSize(const RectTransform& rect, int axis) {
    float preferred = Property(rect, [axis](const ILayoutElement& e) {
        return axis == 0 ? e.PreferredWidth() : e.PreferredHeight();
    });
    // The two sizes may come from different elements, so they can contradict each other: minimum
    // 100 with preferred 60 yields 100.
    return std::max(MinSize(rect, axis), preferred);
}

float LayoutUtility::FlexibleSize(const RectTransform& rect, int axis) {
    return Property(rect, [axis](const ILayoutElement& e) {
        return axis == 0 ? e.FlexibleWidth() : e.FlexibleHeight();
    });
}

bool LayoutUtility::IgnoresLayout(const RectTransform& rect) {
    for (auto* e : rect.GetObject()->GetComponents<LayoutElement>())
        if (e->IsActiveAndEnabled() && e->IgnoreLayout())
            return true;
    return false;
}

} // namespace Engine
