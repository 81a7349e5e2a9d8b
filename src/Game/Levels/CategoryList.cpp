/*
 * Feeds the scroll list with category cells. Awake registers this object as item and data source,
 * and Start fixes the order and does the first fill. From then on ProvideData reads the shared
 * list through m_categories, while GetObject and ReturnObject pass cells through m_pool.
 */
#include "Game/Levels/CategoryList.h"

#include "Engine/Core/Object.h"
#include "Game/Levels/CategoryManager.h"
#include "Game/Save/SaveSystem.h"

namespace Halvane::Quillory {

void CategoryList::Awake() {
    m_parts.loopScroll->SetItemSource(this);
    m_parts.loopScroll->SetDataSource(this);
}

void CategoryList::Start() {
    // The move comes before the fill, so the first cells already show the new order.
    CategoryManager::MoveToFront(SaveSystem::LoadApp().LastCategoryPlayedId);
    m_categories = &CategoryManager::GetCategories();
    m_parts.loopScroll->SetTotalCount(int(m_categories->size()));
    m_parts.loopScroll->RefillCells(0);
}

void CategoryList::OnEnable() {
    m_parts.loopScroll->RefreshCells();
}

Engine::Object* CategoryList::GetObject(int) {
    while (!m_pool.empty() && !m_pool.top())
        m_pool.pop();
    // A new cell goes through the pool too, so both cases share the steps below.
    if (m_pool.empty())
        m_pool.push(&m_parts.categoryObjectPrefab(Component::GetObject())->Transform());
    Engine::Object* cell = m_pool.top()->GetObject();
    m_pool.pop();
    cell->SetActive(true);
    return cell;
}

void CategoryList::ReturnObject(Engine::RectTransform& trans) {
    trans.GetObject()->SetActive(false);
    trans.GetObject()->SetParent(Component::GetObject());
    m_pool.push(&trans);
}

void CategoryList::ProvideData(Engine::RectTransform& transform, int idx) {
    // m_categories is null until Start has run; a request before that leaves the cell unchanged.
    if (!m_categories || idx < 0 || idx >= int(m_categories->size()))
        return;
    if (auto* cell = transform.GetObject()->GetComponent<CategoryObject>()) {
        cell->SetView(m_parts.view.Get());
        cell->SetCategory((*m_categories)[std::size_t(idx)]);
    }
}

} // namespace Halvane::Quillory
