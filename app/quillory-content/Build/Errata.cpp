/*
 * Files the mends by verse, edits verse text as it is asked for and remembers which mends were
 * used. It holds pointers into the ContentSources given to the constructor, so that object must
 * outlive this one and its errata list must not change. Applied and Unused tell the whole story
 * only once the verses have gone through Mend. Mend records its work without a lock, so calls on
 * one object must not overlap.
 */
#include "Errata.h"

#include "SourceTable.h"

namespace Halvane::Quillory::Content {

Errata::Errata(const ContentSources& sources) : m_file(sources.errataFile) {
    for (const ErratumSource& erratum : sources.errata) {
        m_all.push_back(&erratum);
        // A mend is filed under the first verse of its reference, so Mend finds it only when asked
        // for that verse.
        m_byVerse[{erratum.translation, erratum.verse.book, erratum.verse.chapter,
                   erratum.verse.firstVerse}]
            .push_back(&erratum);
    }
}

std::string Errata::Mend(const std::string& translation, const VerseReference& chapter, int verse,
                         std::string text) {
    const auto found = m_byVerse.find({translation, chapter.book, chapter.chapter, verse});
    if (found == m_byVerse.end())
        return text;
    // Mends run in table order, each on the text the one before left, and each changes the first
    // match only. A line listed twice therefore throws the second time, unless the mended text
    // still holds the wrong one.
    for (const ErratumSource* erratum : found->second) {
        const size_t at = text.find(erratum->wrong);
        if (at == std::string::npos)
            throw SourceError(m_file.string() + ":" + std::to_string(erratum->lineNumber) + ": " +
                              erratum->verse.Text() + " in " + translation + " does not hold \"" +
                              erratum->wrong + "\"");
        text.replace(at, erratum->wrong.size(), erratum->right);
        m_applied.insert(erratum);
    }
    return text;
}

std::vector<const ErratumSource*> Errata::Applied() const {
    std::vector<const ErratumSource*> applied;
    // Walks m_all because m_applied is sorted by address, which says nothing about the table's
    // order.
    for (const ErratumSource* erratum : m_all) {
        if (m_applied.contains(erratum))
            applied.push_back(erratum);
    }
    return applied;
}

std::vector<const ErratumSource*> Errata::Unused() const {
    std::vector<const ErratumSource*> unused;
    for (const ErratumSource* erratum : m_all) {
        if (!m_applied.contains(erratum))
            unused.push_back(erratum);
    }
    return unused;
}

} // namespace Halvane::Quillory::Content
