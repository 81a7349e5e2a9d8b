#pragma once
// The category list of the shipped content ("CategoryList": id and required score a line, in
// order), read once per run together with every category's picture ("Image Categories/" + id).
#include "Game/Levels/Category.h"

#include <memory>
#include <string>
#include <vector>

namespace Halvane::Quillory {

class CategoryManager {
public:
    // The same list on every call. A malformed line (no id, fewer than two cells, a second
    // cell that is not a whole number) is a content fault: it is logged and skipped. A final
    // line break is not a line.
    static const std::vector<Category>& GetCategories();

    // Moves the category of this id to the front of the one shared list, the others keeping
    // their order; false when it is not there or already first. Every later reader sees the
    // new order.
    static bool MoveToFront(const std::string& id);

    // Forgets the list, so that the next call reads the content again.
    static void Clear();

private:
    static std::unique_ptr<std::vector<Category>> m_categories;
};

} // namespace Halvane::Quillory
