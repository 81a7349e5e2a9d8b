/*
 * Checks the meaning files of one translation against its answers and returns a line of figures.
 * Check parses the files, then goes through the answers to see what each lacks, and finally
 * through the entries to find those that belong to no answer. Broken rules go to the caller's fail
 * function and the check carries on, except when the main file is missing, which ends it. The
 * dictionaries that tell old forms stay in the object, so one object should serve all translations
 * of a run.
 */
#include "MeaningCoverage.h"

#include "MeaningsWriter.h"

#include "Game/Puzzle/WordMeanings.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace Halvane::Quillory::Content {
namespace {

std::optional<std::string> ReadText(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    // None means the file could not be opened, while an empty file gives an empty string. Check
    // relies on the difference.
    if (!stream)
        return std::nullopt;
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

std::string Percent(size_t part, size_t whole) {
    char text[16];
    // An empty whole counts as fully covered, which also avoids dividing by zero: 0 of 0 gives
    // "100.0 %", 1 of 8 gives "12.5 %".
    std::snprintf(text, sizeof text, "%.1f %%",
                  whole == 0 ? 100.0
                             : 100.0 * static_cast<double>(part) / static_cast<double>(whole));
    return text;
}

} // namespace

MeaningCoverage::MeaningCoverage() = default;
MeaningCoverage::~MeaningCoverage() = default;

std::string MeaningCoverage::Check(const std::filesystem::path& assets,
                                   const std::string& translation, const std::string& language,
                                   const std::set<std::string>& answers,
                                   const std::function<void(const std::string&)>& fail) {
    const std::string file = WordMeanings::MeaningsFile(translation) + ".txt";
    const std::string gcideFile = WordMeanings::GcideFile(translation) + ".txt";
    const auto text = ReadText(assets / file);
    if (!text) {
        fail(file + " is missing");
        return "meanings of " + translation + ": none";
    }
    const auto gcideText = ReadText(assets / gcideFile);
    // The GCIDE file is optional, but where it exists its licence must lie in the assets too.
    if (gcideText &&
        !std::filesystem::exists(assets / MeaningsWriter::k_folder / "GCIDE-COPYING.txt"))
        fail(gcideFile + " stands without GCIDE's licence, " + MeaningsWriter::k_folder +
             "/GCIDE-COPYING.txt");
    // Both files are parsed into one set of meanings, so the malformed count below covers them
    // together and the message names both.
    const WordMeanings meanings = WordMeanings::Parse(*text, gcideText.value_or(""));
    if (meanings.MalformedLines() > 0)
        fail(file + " or " + gcideFile + " has " + std::to_string(meanings.MalformedLines()) +
             " malformed lines");

    const bool english = language == "en";
    if (english && !m_english) {
        m_wordNet = std::make_unique<WordNet>();
        m_gcide = std::make_unique<Gcide>();
        // EnglishOldForms is built on the two dictionaries, so they must be loaded first. The
        // empty table keeps the content's own rows from deciding what looks old.
        m_english =
            std::make_unique<EnglishOldForms>(*m_wordNet, *m_gcide, std::vector<OldFormRow>());
    }
    if (language == "es" && !m_spanish)
        m_spanish = std::make_unique<SpanishOldForms>();
    auto looksOld = [&](const std::string& word) {
        return english ? m_english->LooksOld(word) : m_spanish && m_spanish->LooksOld(word);
    };

    std::set<std::string> lowered;
    size_t withMeaning = 0, fromGcide = 0, old = 0, oldWithModern = 0;
    for (const std::string& answer : answers) {
        const std::string word = WordMeanings::Lower(answer);
        // The set drops answers that differ only in case, so "Thou" and "thou" count once. It also
        // serves the reverse check below.
        if (!lowered.insert(word).second)
            continue;
        const WordMeaningEntry* entry = meanings.Find(word);
        withMeaning += entry != nullptr;
        fromGcide += entry && entry->fromGcide;
        if (english && !entry)
            fail(translation + ": the answer " + word + " has no meaning");
        // An entry that names a modern form makes the word old even where the dictionaries do not
        // see it, so such a word enters both counts.
        const bool isOld = looksOld(word) || (entry && !entry->modern.empty());
        old += isOld;
        if (isOld && entry && !entry->modern.empty())
            ++oldWithModern;
        else if (isOld)
            fail(translation + ": the answer " + word + " is an old form without its modern form");
    }
    // The other direction: an entry left over from an answer no longer used is reported here.
    for (const auto& [word, entry] : meanings.Entries()) {
        if (!lowered.contains(word))
            fail(translation + ": the meanings name " + word + ", which is no answer");
        if (!english && entry.modern.empty())
            fail(translation + ": the meaning of " + word + " is no old form's");
    }
    const std::string oldForms = std::to_string(old) + " old forms, " +
                                 std::to_string(oldWithModern) + " with their modern form (" +
                                 Percent(oldWithModern, old) + ")";
    if (!english)
        return "meanings of " + translation + ": " + std::to_string(lowered.size()) + " answers, " +
               oldForms + "; no meaning for the other " +
               std::to_string(lowered.size() - withMeaning) + " (no dictionary of the language)";
    return "meanings of " + translation + ": " + std::to_string(lowered.size()) + " answers, " +
           std::to_string(withMeaning) + " with a meaning (" +
           Percent(withMeaning, lowered.size()) + "; " + std::to_string(withMeaning - fromGcide) +
           " from WordNet, the tool's rules and " + "the editors' table, " +
           std::to_string(fromGcide) + " from GCIDE), " + oldForms;
}

} // namespace Halvane::Quillory::Content
