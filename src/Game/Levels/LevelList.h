#pragma once
// The grid of a category's levels: two columns on phones, three on tablets, square tiles. It
// lists the solved levels, filled up to whole rows, and four rows more (never more than the
// category has), and opens on the current level.
#include "Engine/Core/Component.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/RecyclingScrollList.h"
#include "Game/Levels/LevelObject.h"
#include "Game/Levels/QuestionManager.h"

#include <cstdint>
#include <functional>
#include <stack>
#include <vector>

namespace Halvane::Quillory {

class LevelList : public Engine::Component,
                  public Engine::IRecyclingItemSource,
                  public Engine::IRecyclingDataSource {
public:
    using CellTemplate = std::function<LevelObject*(Engine::Object* parent)>;
    struct Parts {
        Engine::Ref<Engine::RecyclingScrollList> loopScroll;
        CellTemplate levelObjectPrefab;
    };
    explicit LevelList(Parts parts) : m_parts(std::move(parts)) {}

    // The number of levels listed for n levels of which unlockedCount are solved, in c columns.
    static int ListedCount(int n, int unlockedCount, int c);

    void SetLevels(const QuestionManager::LevelList& list, std::int32_t unlockedCount);
    const std::vector<LevelAsset>& Levels() const { return m_levelList; }

    Engine::Object* GetObject(int index) override;
    void ReturnObject(Engine::RectTransform& trans) override;
    void ProvideData(Engine::RectTransform& transform, int idx) override;

    using Engine::Component::GetObject;

protected:
    void Awake() override;

private:
    const Parts m_parts;
    std::vector<LevelAsset> m_levelList;
    std::int32_t m_unlockedCount = 0;
    std::stack<Engine::Ref<Engine::RectTransform>> m_pool;
};

} // namespace Halvane::Quillory
