#pragma once
// The check of a category's level pictures in one translation, from the pictures themselves: no
// more than k_mostNearIdentical of its pairs of pictures look alike (their average hashes differ
// in fewer than 8 bits), and its scenes vary: at least k_fewestLayouts layouts (landscape and
// composition), k_fewestTimes times of day and k_fewestSeasons seasons, as the description in
// each picture's comment marker gives them. Across the translation, at least
// k_fewestShowingNamed of the levels show a thing their quotation names (a sheep, a lamp, a
// river: Motif.h), by the same descriptions.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace Halvane::Quillory::Content {

class PictureCheck {
public:
    static constexpr double k_mostNearIdentical = 0.05;
    static constexpr size_t k_fewestLayouts = 6;
    static constexpr size_t k_fewestTimes = 3;
    static constexpr size_t k_fewestSeasons = 3;
    static constexpr double k_fewestShowingNamed = 0.5;

    using Report = std::function<void(const std::string&)>;

    // language: the interface language of the translation, whose words name the things. The
    // shares and the variety are rules of whole categories, which a handful of levels cannot
    // meet.
    PictureCheck(std::string language, bool shareRules)
        : m_language(std::move(language)), m_shareRules(shareRules) {}

    // One level's picture file and quotation.
    void Level(const std::filesystem::path& picture, const std::string& quotation,
               const std::string& where, const Report& fail);
    // The rules of the category whose levels were seen since the last call.
    void FinishCategory(const std::string& name, const Report& figure, const Report& fail);
    // The share of levels showing a named thing, over every category seen.
    void Finish(const std::string& name, const Report& figure, const Report& fail) const;

private:
    std::string m_language;
    bool m_shareRules;
    std::vector<uint64_t> m_hashes;
    std::set<std::string> m_layouts, m_times, m_seasons;
    size_t m_naming = 0;       // levels whose quotation names a thing, in the category
    size_t m_showingNamed = 0; // of them, those whose picture shows one
    size_t m_levels = 0;
    size_t m_allShowingNamed = 0;
    size_t m_allLevels = 0;
};

} // namespace Halvane::Quillory::Content
