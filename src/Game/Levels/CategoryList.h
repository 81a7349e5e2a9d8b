#pragma once
// The scrolling list of categories, in the order of the shared category list. The first time
// it starts in a run, the category played last moves to the front of that list (so the next
// level after a category's last one follows this order too). Each time the list is shown again
// its cells are filled anew, so locks and progress are current.
#include "Engine/Core/Component.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/RecyclingScrollList.h"
#include "Game/Levels/CategoryObject.h"

#include <functional>
#include <stack>
#include <vector>

namespace Halvane::Quillory {

class LevelOptionsView;

class CategoryList : public Engine::Component,
                     public Engine::IRecyclingItemSource,
                     public Engine::IRecyclingDataSource {
public:
    // Builds one cell under a parent.
    using CellTemplate = std::function<CategoryObject*(Engine::Object* parent)>;
    struct Parts {
        Engine::Ref<Engine::RecyclingScrollList> loopScroll;
        CellTemplate categoryObjectPrefab;
        Engine::Ref<LevelOptionsView> view;
    };
    explicit CategoryList(Parts parts) : m_parts(std::move(parts)) {}

    Engine::Object* GetObject(int index) override;
    void ReturnObject(Engine::RectTransform& trans) override;
    void ProvideData(Engine::RectTransform& transform, int idx) override;

    using Engine::Component::GetObject;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;

private:
    const Parts m_parts;
    const std::vector<Category>* m_categories = nullptr; // the shared list, not a copy
    std::stack<Engine::Ref<Engine::RectTransform>> m_pool;
};

} // namespace Halvane::Quillory
