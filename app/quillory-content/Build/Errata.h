#pragma once
// The typos of the Bible modules themselves (content/errata.tsv), mended as their verses are
// read. A mend whose wrong text the verse does not hold is a fault of the table: the module has
// changed, or the line is wrong.
#include "ContentSources.h"

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace Halvane::Quillory::Content {

class Errata {
public:
    explicit Errata(const ContentSources& sources);

    // The verse's text with its mends applied; throws SourceError for a mend that does not fit.
    std::string Mend(const std::string& translation, const VerseReference& chapter, int verse,
                     std::string text);

    // The mends applied so far, in the table's order.
    std::vector<const ErratumSource*> Applied() const;
    std::vector<const ErratumSource*> Unused() const;

private:
    using Key = std::tuple<std::string, std::string, int, int>;

    std::filesystem::path m_file;
    std::vector<const ErratumSource*> m_all;
    std::map<Key, std::vector<const ErratumSource*>> m_byVerse;
    std::set<const ErratumSource*> m_applied;
};

} // namespace Halvane::Quillory::Content
