/*
 * Builds a card with a scrolling list whose names and scores are worked out from the row index.
 * One component on the viewport is both the cell source and the data source of the list: it hands
 * out rows, takes them back into a pool and rewrites a row for a new index. Rows keep the width
 * they are made with, so the width must be set before the list is first filled.
 */
#include "GalleryLeaderboard.h"

#include "Game/Common/AmountText.h"
#include "Scenes/Kit/Kit.h"

#include "Engine/Core/RectTransform.h"
#include "Engine/UI/RectMask.h"
#include "Engine/UI/RecyclingScrollList.h"
#include "Engine/UI/ScrollView.h"

#include <string>
#include <vector>

namespace Quillory::Gallery {

using namespace Engine;
using namespace Halvane::Quillory;

namespace {

constexpr int k_rows = 100;
constexpr float k_rowHeight = 84;
const char* const k_names[] = {"Amara",  "Benji", "Chloé", "Dario", "Elif", "Farah", "Gus",
                               "Hana",   "Ivo",   "Jana",  "Kofi",  "Lena", "Mateo", "Nour",
                               "Oskar",  "Priya", "Quinn", "Rosa",  "Sami", "Tomás", "Uma",
                               "Viktor", "Wren",  "Yara",  "Zeno"};

std::string Score(int rank) {
    // Falls strictly with rank: a step takes off 731, and the remainder, 0 to 96, can give back at
    // most 96. Rank 1 gives 98450 - 731 - 1 = 97718; rank 100 gives 98450 - 73100 - 9 = 25341.
    return AmountText(98450 - rank * 731 - (rank * rank) % 97);
}

class LeaderboardDemo : public Component, public IRecyclingItemSource, public IRecyclingDataSource {
public:
    float rowWidth = 300;

    // The index is ignored because ProvideData fills any row for any index. The row returned last
    // is reused first; if its reference has gone null, it is dropped and a new row is made.
    Object* GetObject(int) override {
        if (!m_pool.empty()) {
            Object* cell = m_pool.back().Get();
            m_pool.pop_back();
            if (cell)
                return cell;
        }
        return MakeRow();
    }

    void ReturnObject(RectTransform& trans) override {
        trans.GetObject()->SetActive(false);
        // The qualifier is needed: this class's own GetObject(int) hides the base method that
        // returns the component's object.
        trans.GetObject()->SetParent(Component::GetObject());
        m_pool.emplace_back(trans.GetObject());
    }

    void ProvideData(RectTransform& transform, int idx) override {
        Object* row = transform.GetObject();
        int rank = idx + 1;
        // A reused row still shows its former index, so whatever varies must be set on both
        // branches, here even the clear colour of odd rows.
        row->GetComponent<Image>()->color =
            idx % 2 == 0 ? Style::Palette::RowStripe : Color(1, 1, 1, 0);
        auto* badge = row->Find("Badge")->GetComponent<Image>();
        badge->color = rank <= 3 ? Style::Palette::Coin : Style::Palette::Chip;
        row->Find("Badge/Rank")->GetComponent<Label>()->SetText(std::to_string(rank));
        // With 25 names and 100 rows, the names repeat from index 25 on.
        row->Find("Name")->GetComponent<Label>()->SetText(k_names[idx % std::size(k_names)]);
        row->Find("Score")->GetComponent<Label>()->SetText(Score(rank));
    }

private:
    // ProvideData finds the children by the names given here, so a rename has to be made in both
    // places.
    Object* MakeRow() {
        Object* row =
            Kit::Node(Component::GetObject(), "Row", Place::Rect(0, 0, rowWidth, k_rowHeight));
        Kit::Shape(row, Color(1, 1, 1, 0), 20)->raycastTarget = false;
        Object* badge = Kit::Node(row, "Badge", Place::Centred(40, k_rowHeight / 2, 52, 52));
        Kit::Shape(badge, Style::Palette::Coin, 26)->raycastTarget = false;
        Kit::Text(badge, "Rank", Place::Rect(0, 0, 52, 52), "", Style::Face::Title, 28,
                  Style::Palette::PrimaryText);
        Kit::Text(row, "Name", Place::Rect(78, 0, rowWidth - 78 - 120, k_rowHeight), "",
                  Style::Face::BodyBold, 32, Style::Palette::PrimaryText,
                  HorizontalAlignment::Left);
        Kit::Text(row, "Score", Place::Rect(rowWidth - 136, 0, 116, k_rowHeight), "",
                  Style::Face::Title, 30, Style::Palette::SecondaryText,
                  HorizontalAlignment::Right);
        return row;
    }

    std::vector<Ref<Object>> m_pool;
};

} // namespace

void BuildLeaderboard(Object* parent, Rect rect) {
    Object* card = Kit::Card(parent, "Leaderboard", Place::Rect(rect));
    Kit::Text(card, "Title", Place::Rect(0, 24, rect.width, 60), "Leaderboard", Style::Face::Title,
              42, Style::Palette::PrimaryText);
    // Starts below the title, which ends at 84, and leaves 24 free at the bottom: a card 600 high
    // gets a view of 476, between five and six rows.
    Rect viewRect{12, 100, rect.width - 24, rect.height - 124};
    Object* viewport = Kit::Node(card, "Viewport", Place::Rect(viewRect));
    viewport->AddComponent<RectMask>();
    // A clear image so that drags anywhere on the list reach the scroll view.
    viewport->AddComponent<Image>()->color = Color(1, 1, 1, 0);
    Object* content = Kit::Node(viewport, "Content", Place::Rect(0, 0, viewRect.width, 0));
    auto* scroll = viewport->AddComponent<ScrollView>();
    scroll->content = &content->Transform();
    scroll->viewport = &viewport->Transform();

    auto* source = viewport->AddComponent<LeaderboardDemo>();
    source->rowWidth = viewRect.width;
    auto* list = viewport->AddComponent<RecyclingScrollList>();
    list->cellSize = {viewRect.width, k_rowHeight};
    list->SetItemSource(source);
    list->SetDataSource(source);
    list->SetTotalCount(k_rows);
    // Comes last, once the cell size, both sources and the count are set.
    list->RefillCells(0);
}

} // namespace Quillory::Gallery
