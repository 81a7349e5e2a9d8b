/*
 * Parses the category content into one shared vector on first use and hands out references to it.
 * MoveToFront reorders that same vector in place, so holders of a reference see the change. Clear
 * drops it, and the next GetCategories call parses again.
 */
#include "Game/Levels/CategoryManager.h"

#include "Game/Common/ODSReader.h"

#include "Engine/Core/Log.h"
#include "Engine/Render/Texture.h"
#include "Engine/Services/ResourceStore.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace Halvane::Quillory {
namespace {

// Only a text that is a number to its last character counts: "+50" gives 50, while "50x", a lone
// "+" or a value beyond int gives none.
std::optional<int> ParseScore(const std::string& text) {
    const char* begin = text.data();
    if (text.size() > 1 && text.front() == '+')
        ++begin; // a sign is allowed, as in any decimal integer
    int value = 0;
    const auto [end, error] = std::from_chars(begin, text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace

std::unique_ptr<std::vector<Category>> CategoryManager::m_categories;

const std::vector<Category>& CategoryManager::GetCategories() {
    if (m_categories)
        return *m_categories;
    // Stored before reading, so missing content is remembered as an empty list and not looked up
    // again until Clear.
    m_categories = std::make_unique<std::vector<Category>>();
    const Engine::ResourceStore& store = Engine::ResourceStore::Instance();
    const auto text = store.LoadText("CategoryList");
    if (!text)
        return *m_categories; // no content: no categories
    const auto rows = ODSReader::ReadLines(*text);
    for (size_t i = 0; i < rows.size(); ++i) {
        std::string id = rows[i].empty() ? std::string() : ODSReader::Trim(rows[i][0]);
        const auto requiredScore =
            rows[i].size() < 2 ? std::nullopt : ParseScore(ODSReader::Trim(rows[i][1]));
        if (id.empty() || !requiredScore) {
            Engine::Log::Error("CategoryList line " + std::to_string(i + 1) +
                               " is skipped: expected an id, a tab and a required score that is "
                               "a 32-bit integer");
            continue;
        }
        // The picture path needs the id, so it is built before the id is moved into the category.
        auto texture = store.Load<Engine::Texture>("Image Categories/" + id);
        m_categories->emplace_back(std::move(texture), std::move(id), *requiredScore);
    }
    return *m_categories;
}

bool CategoryManager::MoveToFront(const std::string& id) {
    GetCategories();
    auto found = std::find_if(m_categories->begin(), m_categories->end(),
                              [&id](const Category& c) { return c.Id() == id; });
    if (found == m_categories->end() || found == m_categories->begin())
        return false;
    // Shifts the categories before the found one back by one place: A, B, C, D with C found
    // becomes C, A, B, D.
    std::rotate(m_categories->begin(), found, found + 1);
    return true;
}

// References from GetCategories end here; a caller must fetch the list again afterwards.
void CategoryManager::Clear() {
    m_categories.reset();
}

} // namespace Halvane::Quillory
