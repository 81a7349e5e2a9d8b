#pragma once
// The check of the word meanings in a built assets folder, read as the game reads them
// (WordMeanings): every English answer has a meaning; every answer that is an old form, in
// either language, has its modern form (EnglishOldForms::LooksOld and SpanishOldForms::LooksOld
// tell, on the dictionaries alone, without the content's own table of old forms); a Spanish entry
// is an old form's; every entry is an answer's; the licence texts stand beside the files.
#include "EnglishOldForms.h"
#include "SpanishOldForms.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>

namespace Halvane::Quillory::Content {

class MeaningCoverage {
public:
    MeaningCoverage();
    ~MeaningCoverage();

    // answers: the translation's answers as their verses write them. Calls fail once per broken
    // rule; returns the line of figures.
    std::string Check(const std::filesystem::path& assets, const std::string& translation,
                      const std::string& language, const std::set<std::string>& answers,
                      const std::function<void(const std::string&)>& fail);

private:
    // The dictionaries, read when a translation of their language is first checked.
    std::unique_ptr<WordNet> m_wordNet;
    std::unique_ptr<Gcide> m_gcide;
    std::unique_ptr<EnglishOldForms> m_english;
    std::unique_ptr<SpanishOldForms> m_spanish;
};

} // namespace Halvane::Quillory::Content
