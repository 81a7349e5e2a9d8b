/*
 * Keeps the list of enabled layout groups and fitters and rebuilds stale layouts. Marking only
 * sets flags on a group and on the unbroken chain of groups above it; Run later finds the flagged
 * or changed groups and rebuilds each from its layout root. A rebuild walks the tree four times,
 * alternating bottom-up calculation with top-down placement, first for widths and then for
 * heights. The walks descend only below objects with a live group, so a plain object in between
 * starts a separate layout.
 */
#include "Engine/UI/LayoutSystem.h"

#include "Engine/Core/Object.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/UI/AspectRatioFitter.h"
#include "Engine/UI/ILayoutController.h"
#include "Engine/UI/ILayoutElement.h"
#include "Engine/UI/LayoutGroup.h"

#include <algorithm>

namespace Engine {

namespace {

// Pointers are not owned: a group adds itself in OnEnable and must take itself out in OnDisable.
std::vector<LayoutGroup*> s_groups;
std::vector<AspectRatioFitter*> s_fitters;

LayoutGroup* LiveGroup(const Object& object) {
    for (auto* g : object.GetComponents<LayoutGroup>())
        if (g->IsActiveAndEnabled())
            return g;
    return nullptr;
}

int Depth(const Object* o) {
    int depth = 0;
    for (; o->Parent(); o = o->Parent())
        ++depth;
    return depth;
}

template <class T, class F> void ForEachLive(Object& object, F&& f) {
    for (const auto& c : object.Components())
        if (c->IsActiveAndEnabled())
            if (auto* t = dynamic_cast<T*>(c.get()))
                f(*t);
}

// Children before parents; only through objects whose children a group lays out.
void Calculate(Object& object, bool horizontal) {
    // The children come first because a group sums up what they report; their totals must be
    // current when its own step runs.
    if (LiveGroup(object))
        for (const auto& child : object.Children())
            if (child->ActiveInHierarchy())
                Calculate(*child, horizontal);
    ForEachLive<ILayoutElement>(object, [horizontal](ILayoutElement& e) {
        horizontal ? e.CalculateLayoutInputHorizontal() : e.CalculateLayoutInputVertical();
    });
}

// Parents before children.
void Set(Object& object, bool horizontal) {
    // The object's own controllers run first, so a nested group already has its final size on this
    // axis when it places its children.
    ForEachLive<ILayoutController>(object, [horizontal](ILayoutController& c) {
        horizontal ? c.SetLayoutHorizontal() : c.SetLayoutVertical();
    });
    if (LiveGroup(object))
        for (const auto& child : object.Children())
            if (child->ActiveInHierarchy())
                Set(*child, horizontal);
}

void MarkClean(Object& object) {
    if (auto* group = LiveGroup(object)) {
        group->MarkClean();
        for (const auto& child : object.Children())
            if (child->ActiveInHierarchy())
                MarkClean(*child);
    }
}

Object& LayoutRootOf(Object& object) {
    Object* root = &object;
    // Climbs while the direct parent has a live group. For group A > group B > label, the root of
    // the label is A; a plain object between A and B would make it B.
    while (root->Parent() && LiveGroup(*root->Parent()))
        root = root->Parent();
    return *root;
}

template <class T> std::vector<T*> ByDepth(const std::vector<T*>& items) {
    std::vector<std::pair<int, T*>> keyed;
    keyed.reserve(items.size());
    for (T* item : items)
        keyed.emplace_back(Depth(item->GetObject()), item);
    // A stable sort keeps registration order among items of equal depth, so the visiting order is
    // the same from one frame to the next.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<T*> sorted;
    sorted.reserve(keyed.size());
    for (auto& [depth, item] : keyed)
        sorted.push_back(item);
    return sorted;
}

} // namespace

void LayoutSystem::MarkLayoutForRebuild(const RectTransform& rect) {
    Object* object = rect.GetObject();
    if (auto* own = LiveGroup(*object))
        own->SetDirty();
    for (Object* parent = object->Parent(); parent; parent = parent->Parent()) {
        auto* group = LiveGroup(*parent);
        // A parent without a live group ends the chain, since sizes below it do not feed any
        // layout further up.
        if (!group)
            break;
        group->SetDirty();
    }
}

void LayoutSystem::Rebuild(RectTransform& root) {
    Object& object = *root.GetObject();
    Calculate(object, true);
    Set(object, true);
    // Heights are calculated only after widths are set, so an element whose height depends on its
    // width, such as wrapped text, can use the final one.
    Calculate(object, false);
    Set(object, false);
    // This has to come last: each group's signature must record the size the steps above left it
    // with.
    MarkClean(object);
}

void LayoutSystem::ForceRebuild(RectTransform& rect) {
    Rebuild(LayoutRootOf(*rect.GetObject()).Transform());
}

void LayoutSystem::Run() {
    // ByDepth returns a copy, so groups that register or unregister during a rebuild do not
    // disturb the loop. NeedsRebuild is asked at each visit, so an inner group already covered by
    // its root's rebuild is skipped.
    for (LayoutGroup* group : ByDepth(s_groups))
        if (group->IsActiveAndEnabled() && group->NeedsRebuild())
            Rebuild(LayoutRootOf(*group->GetObject()).Transform());
    for (AspectRatioFitter* fitter : ByDepth(s_fitters))
        if (fitter->IsActiveAndEnabled())
            fitter->UpdateRect();
}

void LayoutSystem::Register(LayoutGroup* group) {
    s_groups.push_back(group);
}
void LayoutSystem::Unregister(LayoutGroup* group) {
    std::erase(s_groups, group);
}
void LayoutSystem::Register(AspectRatioFitter* fitter) {
    s_fitters.push_back(fitter);
}
void LayoutSystem::Unregister(AspectRatioFitter* fitter) {
    std::erase(s_fitters, fitter);
}

} // namespace Engine
