#pragma once
// The levels of one category in one translation: the sealed level file
// "Questions/" + translation code + "/" + category id + "_" + translation code, decrypted and
// parsed once and then served from a cache that holds one translation at a time. Levels that
// would break the board are left out (LevelValidator logs each).
#include "Game/Puzzle/LevelAsset.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Halvane::Quillory {

class QuestionManager {
public:
    using LevelList = std::shared_ptr<const std::vector<LevelAsset>>;

    // The same list for repeated calls with the same codes; none when the file is missing or
    // cannot be opened (the log says why) or parsed (nothing is cached then, so a later call
    // tries again).
    // Another translation code empties the cache.
    static LevelList GetQuestions(const std::string& translationCode,
                                  const std::string& categoryId);

    // Forgets every cached list and the current translation.
    static void Clear();

private:
    static LevelList Load(const std::string& translationCode, const std::string& categoryId);

    static std::optional<std::string> m_translationCode;
    static std::map<std::string, LevelList> m_lists; // by category id
};

} // namespace Halvane::Quillory
