/*
 * Writes the word meanings of each translation as asset tables, with the licence texts they call
 * for. For each translation, UsesOf gathers the verses around every answer, and the finder of its
 * language picks a meaning from the word and those uses. The rows are split by source, so that
 * GCIDE's text stays in a file of its own, and a line of figures goes to the report. The finders
 * are built on first need and shared by later translations. The licences come last, once it is
 * known whether the English dictionaries were loaded.
 */
#include "MeaningsWriter.h"

#include "EnglishMeanings.h"
#include "SourceTable.h"
#include "SpanishOldForms.h"
#include "Utf8.h"

#include "Game/Puzzle/WordMeanings.h"

#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace Halvane::Quillory::Content {
namespace {

// The verses of the translation that use each answer, by the answer in lower case.
std::map<std::string, std::vector<WordInVerse>> UsesOf(const TranslationAnswers& translation) {
    std::map<std::string, std::vector<WordInVerse>> uses;
    for (const LevelInfo* level : translation.levels) {
        // The verse is put together again by filling in its placeholders: "{0} is my {1}" with
        // Lord and shepherd becomes "Lord is my shepherd". A placeholder that does not occur is
        // passed over.
        std::string verse = level->FormattedQuestion;
        for (size_t i = 0; i < level->AnswerWordListOrginal.size(); ++i) {
            const std::string placeholder = "{" + std::to_string(i) + "}";
            if (const size_t at = verse.find(placeholder); at != std::string::npos)
                verse.replace(at, placeholder.size(), level->AnswerWordListOrginal[i]);
        }
        // A second loop, because each use has to see the verse with all its words filled in. The
        // key is in lower case while the use keeps the written spelling, so "Lord" and "lord"
        // share one list. The map's order also makes the written rows sorted by word.
        for (const std::string& answer : level->AnswerWordListOrginal)
            uses[Utf8::ToLower(answer)].push_back(WordInVerse::Of(verse, answer));
    }
    return uses;
}

std::vector<SourceRow> Rows(const std::filesystem::path& file, size_t cells) {
    // A missing table counts as an empty one, so a table of the editors is optional.
    if (!std::filesystem::exists(file))
        return {};
    const SourceTable table = SourceTable::Read(file);
    for (const SourceRow& row : table.Rows())
        table.ExpectCells(row, cells, cells);
    return table.Rows();
}

std::string ReadWhole(const std::filesystem::path& file) {
    std::ifstream stream(file);
    // Failing here stops the build rather than letting GCIDE's notice go out without the licence
    // it refers to.
    if (!stream)
        throw std::runtime_error("cannot read " + file.string() +
                                 " (the GNU GPL's text, which Debian's base-files installs)");
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

std::string GcideCopying() {
    return "The meanings in the files gcide_<translation>.txt are taken from GCIDE, the GNU\n"
           "version of the Collaborative International Dictionary of English, as Debian's\n"
           "package dict-gcide gives it. They are distributed under GCIDE's licence:\n\n"
           "GCIDE is free software; you can redistribute it and/or modify it under the terms of\n"
           "the GNU General Public License as published by the Free Software Foundation; either\n"
           "version 2, or (at your option) any later version.\n\n"
           "GCIDE is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY;\n"
           "without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR\n"
           "PURPOSE. See the GNU General Public License, below, for more details.\n\n" +
           ReadWhole(MeaningsWriter::k_gplText);
}

} // namespace

void MeaningsWriter::Write(const std::filesystem::path& sources,
                           const std::vector<TranslationAnswers>& translations,
                           const AssetFolder& assets, std::ostream& report) {
    // Worked out before the loop, where the name sources stands for the counts by origin and hides
    // this folder.
    const std::filesystem::path tables = sources / "meanings";
    // The English dictionaries are read once, and only when a translation needs them.
    std::unique_ptr<WordNet> wordNet;
    std::unique_ptr<Gcide> gcide;
    std::unique_ptr<EnglishOldForms> englishOldForms;
    // Declared after the objects it is built from, so it is destroyed before them. It is also the
    // one tested for first use, as all four are set together.
    std::unique_ptr<EnglishMeanings> english;
    std::unique_ptr<SpanishOldForms> spanish;
    for (const TranslationAnswers& translation : translations) {
        std::vector<std::vector<std::string>> own, fromGcide;
        size_t answers = 0, old = 0;
        std::map<MeaningSource, size_t> sources;
        for (const auto& [word, uses] : UsesOf(translation)) {
            ++answers;
            std::optional<WordMeaning> meaning;
            if (translation.language == "en") {
                if (!english) {
                    wordNet = std::make_unique<WordNet>();
                    gcide = std::make_unique<Gcide>();
                    std::vector<OldFormRow> oldForms;
                    for (const SourceRow& row : Rows(tables / "oldforms-en.tsv", 4))
                        oldForms.push_back(
                            {row.cells[0], row.cells[1], row.cells[2], row.cells[3]});
                    englishOldForms =
                        std::make_unique<EnglishOldForms>(*wordNet, *gcide, std::move(oldForms));
                    std::map<std::string, std::string> editors;
                    for (const SourceRow& row : Rows(tables / "en.tsv", 2))
                        editors.emplace(row.cells[0], row.cells[1]);
                    english = std::make_unique<EnglishMeanings>(*wordNet, *gcide, *englishOldForms,
                                                                editors);
                }
                meaning = english->Find(word, uses);
            } else if (translation.language == "es") {
                if (!spanish)
                    spanish = std::make_unique<SpanishOldForms>();
                meaning = spanish->Meaning(word, uses);
            }
            // A word without a meaning gets no row but still counts as an answer in the report. In
            // a language with no finder this holds for all words, and the table comes out empty.
            if (!meaning)
                continue;
            old += !meaning->modern.empty();
            // The origin decides both the count and the file: a GCIDE meaning goes to fromGcide,
            // any other to own. Both kinds of row hold the word, its modern form (empty if it is
            // no old form) and the text.
            ++sources[meaning->source];
            (meaning->source == MeaningSource::Gcide ? fromGcide : own)
                .push_back({word, meaning->modern, meaning->text});
        }
        // Written even without rows, because MeaningCoverage reports a missing main file as a
        // failure. The GCIDE file may be absent, and it is then read as empty.
        assets.WriteTable(WordMeanings::MeaningsFile(translation.code) + ".txt", own);
        if (!fromGcide.empty())
            assets.WriteTable(WordMeanings::GcideFile(translation.code) + ".txt", fromGcide);
        // Looking up an origin that gave no meaning adds it with a count of 0, so the line shows
        // all four.
        report << "meanings: " << translation.code << ": " << answers << " answers, "
               << own.size() + fromGcide.size() << " with a meaning ("
               << sources[MeaningSource::WordNet] << " from WordNet, "
               << sources[MeaningSource::Gcide] << " from GCIDE, " << sources[MeaningSource::Rules]
               << " by the tool's rules, " << sources[MeaningSource::Editors]
               << " from the editors' table), " << old << " old forms with their modern form\n";
    }
    // gcide is set only once an English answer has been looked up. wordNet was created just before
    // it, so it can be used here without a test of its own.
    if (gcide) {
        assets.Write(std::string(k_folder) + "/GCIDE-COPYING.txt", GcideCopying());
        assets.Write(std::string(k_folder) + "/WordNet-LICENSE.txt",
                     "The meanings in the files meanings_<translation>.txt are taken in part from "
                     "WordNet 3.0,\nas Debian's package wordnet-base gives it, under this "
                     "licence:\n\n" +
                         wordNet->Licence());
    }
}

} // namespace Halvane::Quillory::Content
