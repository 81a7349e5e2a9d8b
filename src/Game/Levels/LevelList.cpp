/*
 * Lays out a category's levels as a grid and supplies its cells. SetLevels stores the solved count
 * and the listed levels, sizes the tiles and only then refills the scroll list, because
 * ProvideData works from those stored values. Cells go back to m_pool when returned and are reused
 * by GetObject.
 */
#include "Game/Levels/LevelList.h"

#include "Engine/Core/Object.h"
#include "Engine/Services/DeviceInfo.h"
#include "Engine/UI/ScrollView.h"
#include "Game/Layout/DeviceScreenTypeChecker.h"
#include "Game/Shell/Toast.h"

#include <algorithm>

namespace Halvane::Quillory {

namespace {
constexpr float k_toastSeconds = 2.5f;
}

// With 20 levels, 5 solved and 2 columns, the solved ones take 3 rows, so 6 + 8 = 14 are listed.
// With none solved it is 8, and n caps both. c must not be 0.
int LevelList::ListedCount(int n, int unlockedCount, int c) {
    const int solvedRows = (std::max(unlockedCount, 0) + c - 1) / c;
    return std::min(n, std::max(4 * c, solvedRows * c + 4 * c));
}

void LevelList::Awake() {
    m_parts.loopScroll->SetItemSource(this);
    m_parts.loopScroll->SetDataSource(this);
}

void LevelList::SetLevels(const QuestionManager::LevelList& list, std::int32_t unlockedCount) {
    m_unlockedCount = unlockedCount;
    const int c =
        DeviceScreenTypeChecker::GetDeviceScreenType() == DeviceScreenType::Tablet ? 3 : 2;
    const int n = list ? int(list->size()) : 0;
    const int listed = ListedCount(n, unlockedCount, c);
    m_levelList.clear();
    if (list)
        m_levelList.assign(list->begin(), list->begin() + listed);

    // Square tiles across the list's width.
    Engine::RecyclingScrollList& grid = *m_parts.loopScroll;
    grid.columns = c;
    if (Engine::ScrollView* view = grid.GetComponent<Engine::ScrollView>(); view && view->content) {
        // A content width of 320 with 20 of padding, a spacing of 10 and 2 columns leaves 290, so
        // tiles are 145 high; the floor of 1 keeps the height positive.
        const float width = view->content->LocalRect().width - grid.padding.Horizontal() -
                            grid.spacing.x * float(c - 1);
        grid.cellSize = {0, std::max(width / float(c), 1.0f)};
    }
    grid.SetTotalCount(listed);
    // Solved levels come first, so the solved count is also the index of the current level; when
    // it lies past the listed ones, the grid starts at the top.
    grid.RefillCells(unlockedCount < listed ? unlockedCount : 0);

    if (!Engine::DeviceInfo::Instance().IsNetworkReachable())
        Toast::Show(Toast::String_CheckInternet(), k_toastSeconds, true);
}

Engine::Object* LevelList::GetObject(int) {
    while (!m_pool.empty() && !m_pool.top())
        m_pool.pop();
    if (m_pool.empty())
        return m_parts.levelObjectPrefab(Component::GetObject())->GetObject();
    Engine::Object* cell = m_pool.top()->GetObject();
    m_pool.pop();
    cell->SetActive(true);
    return cell;
}

void LevelList::ReturnObject(Engine::RectTransform& trans) {
    trans.GetObject()->SetActive(false);
    trans.GetObject()->SetParent(Component::GetObject());
    m_pool.push(&trans);
}

void LevelList::ProvideData(Engine::RectTransform& transform, int idx) {
    if (idx < 0 || idx >= int(m_levelList.size()))
        return;
    // With 5 solved, index 5 gets the first flag, 6 and above get the second, and 0 to 4 get
    // neither.
    if (auto* cell = transform.GetObject()->GetComponent<LevelObject>())
        cell->SetLevel(m_levelList[std::size_t(idx)], idx == m_unlockedCount,
                       idx > m_unlockedCount);
}

} // namespace Halvane::Quillory
