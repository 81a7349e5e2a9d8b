/*
 * Builds the category list from the "CategoryList" table on first use and keeps it in a static
 * until Clear. Each row supplies an id, which also names the category's texture, and a required
 * score checked by ParseScore. Malformed rows throw with a line number counted from 1.
 */
#include "Game/Managers/CategoryManager.h"

#include "Game/Extensions/ODSReader.h"

#include "Engine/Render/Texture.h"
#include "Engine/Services/ResourceStore.h"

#include <charconv>
#include <stdexcept>

namespace Halvane::Quillory {
namespace {

// Accepts a whole decimal integer: "+250" gives 250, while "12a" throws because parsing stops
// before the end. The plus is skipped by hand since from_chars rejects it; a lone "+" is not
// skipped and so throws.
int ParseScore(const std::string& cell, size_t line) {
    const std::string text = ODSReader::Trim(cell);
    const char* begin = text.data();
    if (text.size() > 1 && text.front() == '+')
        ++begin; // a sign is allowed, as in any decimal integer
    int value = 0;
    const auto [end, error] = std::from_chars(begin, text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        throw std::runtime_error("CategoryList line " + std::to_string(line) +
                                 ": required score \"" + text + "\" is not a 32-bit integer");
    return value;
}

} // namespace

std::unique_ptr<std::vector<Category>> CategoryManager::m_categories;

const std::vector<Category>& CategoryManager::GetCategories() {
    if (m_categories)
        return *m_categories;
    // Stored before the text is loaded, so a missing table is remembered as an empty list.
    m_categories = std::make_unique<std::vector<Category>>();
    const Engine::ResourceStore& store = Engine::ResourceStore::Instance();
    const auto text = store.LoadText("CategoryList");
    if (!text)
        return *m_categories; // no content: no categories
    const auto rows = ODSReader::Read(*text);
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].size() < 2)
            throw std::runtime_error("CategoryList line " + std::to_string(i + 1) +
                                     ": expected an id and a required score");
        std::string id = ODSReader::Trim(rows[i][0]);
        const int requiredScore = ParseScore(rows[i][1], i + 1);
        auto texture = store.Load<Engine::Texture>("Image Categories/" + id);
        m_categories->emplace_back(std::move(texture), std::move(id), requiredScore);
    }
    return *m_categories;
}

// Destroys the vector, so references obtained from GetCategories must not be used afterwards.
void CategoryManager::Clear() {
    m_categories.reset();
}

} // namespace Halvane::Quillory
