/*
 * Turns the curated sources into the finished asset folders. Run reads the verses on the calling
 * thread, makes the levels of the translation and category groups in parallel, then writes
 * pictures, level files and tables. The groups carry the data between the stages: ReadVerses fills
 * their verses, MakeLevels adds levels and skip lines, and the writing steps read both. The groups
 * point into the loaded ContentSources, which therefore has to stay alive and unchanged
 * throughout. Both folders are committed at the very end.
 */
#include "ContentBuilder.h"

#include "AnswerWordPicker.h"
#include "AssetFolder.h"
#include "BibleLibrary.h"
#include "BuildProgress.h"
#include "CategoryPlanner.h"
#include "ContentSources.h"
#include "Errata.h"
#include "LevelBuilder.h"
#include "LocalizationWriter.h"
#include "MediaWriter.h"
#include "NamedSeed.h"
#include "ParallelFor.h"
#include "PictureWriter.h"
#include "QuotationReader.h"
#include "ScoreLimitsWriter.h"
#include "SourceTable.h"
#include "VerseCleaner.h"

#include "Engine/Core/Log.h"
#include "Game/Common/SystemRandom.h"
#include "Tessivar/Utils/JsonExtensions.h"
#include "Tessivar/Utils/MyEncryption.h"

#include <map>
#include <memory>
#include <set>
#include <stdexcept>

namespace Halvane::Quillory::Content {
namespace {

// One reference as read in one translation. Without a quotation it makes no level, and skipReason
// is the text MakeLevels reports for it.
struct Verse {
    const VerseReferenceSource* source = nullptr;
    std::optional<Quotation> quotation;
    std::string author;
    std::string imageName;
    std::string skipReason;
    bool opensOnPronoun = false;
};

// One translation's verses of one category, in file order, and the levels made of them.
struct CategoryVerses {
    // These two point at elements of the ContentSources lists. Quotes compares the translation by
    // address and Run derives the category's index from its address, so copies of the sources
    // would not do.
    const TranslationSource* translation = nullptr;
    const CategorySource* category = nullptr;
    std::vector<Verse> verses;
    std::vector<LevelAsset> levels;
    std::vector<std::string> skipped; // report lines
};

// "1 Corinthians 13:4" → "1_corinthians_13_4": stable while references are added or moved.
std::string ImageName(const std::string& reference) {
    std::string name;
    for (char c : reference) {
        // Plain ASCII ranges decide what is kept. A run of other bytes, those of an accented
        // letter included, becomes one underscore, and none is put at the front.
        if (c >= 'A' && c <= 'Z')
            name += static_cast<char>(c - 'A' + 'a');
        else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
            name += c;
        else if (!name.empty() && name.back() != '_')
            name += '_';
    }
    return name;
}

std::string Where(const CategorySource& category, const VerseReferenceSource& reference) {
    return category.referencesFile.string() + ":" + std::to_string(reference.lineNumber);
}

// Reads every reference in every translation (libsword: on this thread only). A quotation that
// holds more than one grim word is no quotation.
std::vector<CategoryVerses> ReadVerses(const ContentSources& sources, const BibleLibrary& bible,
                                       Errata& errata, BuildProgress& progress) {
    // Asks for the modules of all translations before the first verse is read, so that the long
    // reading stage does not begin until the last of them has been looked at.
    for (const TranslationSource& translation : sources.translations)
        bible.Require(translation.module, translation.package);
    size_t references = 0;
    for (const CategorySource& category : sources.categories)
        references += category.references.size();
    // One step per reference and translation, matching the single Step call in the inner loop: 300
    // references in 3 translations make 900 steps.
    progress.Begin("reading verses", references * sources.translations.size());
    std::vector<CategoryVerses> all;
    for (const TranslationSource& translation : sources.translations) {
        const LanguageSource& language = sources.Language(translation.language);
        const OpeningRules openings = language.Openings();
        const WordList grimWords(language.grimWords);
        const Spelling spelling(sources.spelling, translation.code);
        for (const CategorySource& category : sources.categories) {
            CategoryVerses group{&translation, &category, {}, {}, {}};
            for (const VerseReferenceSource& reference : category.references) {
                // The image name comes from the reference as the source writes it, not from its
                // localized form, so a verse has the same picture name in all translations and Run
                // can share one picture between them.
                Verse verse{&reference, std::nullopt, {}, ImageName(reference.reference), {}};
                try {
                    // A reference the module rejects stops the build, with its file and line put
                    // before the message. A verse that merely yields no quotation is skipped later
                    // instead.
                    bible.Validate(translation.module, reference.verses);
                } catch (const std::invalid_argument& error) {
                    throw SourceError(Where(category, reference) + ": " + error.what());
                }
                // Hands verse n to the reader, which may ask for neighbours of the reference as
                // well. The order matters: the raw text is cleaned, then mended, then respelled,
                // so an erratum has to match the cleaned text as it stands before Modernize.
                auto text = [&](int n) -> std::optional<std::string> {
                    const auto raw = bible.RawVerse(translation.module, reference.verses, n);
                    if (!raw)
                        return std::nullopt;
                    return spelling.Modernize(errata.Mend(translation.code, reference.verses, n,
                                                          VerseCleaner::CleanVerse(*raw, n == 1)));
                };
                verse.quotation =
                    QuotationReader::Read(reference.verses, text, openings, verse.skipReason);
                if (verse.quotation) {
                    const auto grim = grimWords.FoundIn(verse.quotation->text);
                    // One grim word is tolerated; from two on the quotation is dropped. The test
                    // also guarantees that grim[0] and grim[1] exist for the message.
                    if (grim.size() > 1) {
                        verse.skipReason = "it holds " + std::to_string(grim.size()) +
                                           " grim words (" + grim[0] + ", " + grim[1] + ")";
                        // With the quotation gone, the later stages treat this verse like one that
                        // could not be read: no level, no picture text and no row among the
                        // quotes.
                        verse.quotation.reset();
                    }
                }
                if (verse.quotation) {
                    // The author line is made from the quotation's own reference, so a quotation
                    // that grew to whole sentences names the verses it really holds.
                    verse.opensOnPronoun = openings.OpensOnPronoun(verse.quotation->text);
                    verse.author =
                        bible.LocalizedReference(verse.quotation->reference, translation.language);
                }
                // Kept even without a quotation, so that MakeLevels can report why the verse was
                // skipped.
                group.verses.push_back(std::move(verse));
                progress.Step();
            }
            all.push_back(std::move(group));
        }
    }
    progress.End();
    return all;
}

// Makes one picker per language, shared by all its translations. The map is complete before the
// parallel stage starts, and the workers then look pickers up without changing it.
std::map<std::string, AnswerWordPicker> MakePickers(const ContentSources& sources) {
    std::map<std::string, AnswerWordPicker> pickers;
    for (const LanguageSource& language : sources.languages) {
        pickers.emplace(language.code, AnswerWordPicker(LetterNormalizer(language.mainAlphabet +
                                                                         language.secondAlphabet),
                                                        language.Answers()));
    }
    return pickers;
}

// Turns the usable verses of a group into offers, lets CategoryPlanner choose and order them, and
// builds one level for each planned entry. It changes nothing but its own group, which is what
// lets Run call it for several groups at once.
void MakeLevels(CategoryVerses& group, const AnswerWordPicker& picker) {
    const std::string& code = group.translation->code;
    std::vector<VerseOffer> offers;
    // Skipped verses make no offer, so the two countings drift apart: if verse 0 has no quotation,
    // offer 0 is verse 1. Indices that come back from the planner have to pass through this list.
    std::vector<size_t> offered; // verse index of each offer
    // Stores the line in the group instead of writing it, because other groups may be at work at
    // the same time. Run prints the lines afterwards, in group order.
    auto skip = [&](const Verse& verse, const std::string& reason) {
        group.skipped.push_back("skipped " + code + " " + group.category->id + " " +
                                verse.source->reference + " (" +
                                Where(*group.category, *verse.source) + "): " + reason);
    };
    // Counts the quotations that open on a pronoun. With a limit of 2 the first two are offered
    // and the third and later ones skipped. An offer the planner refuses afterwards still counts
    // here.
    size_t pronounOpenings = 0;
    for (size_t i = 0; i < group.verses.size(); ++i) {
        const Verse& verse = group.verses[i];
        if (!verse.quotation) {
            skip(verse, verse.skipReason);
            continue;
        }
        // A quotation that opens on "he" or "they" leaves the reader asking who: few of them.
        if (verse.opensOnPronoun &&
            ++pronounOpenings > ContentBuilder::k_pronounOpeningsPerCategory) {
            skip(verse, "it opens on a pronoun, and the category has " +
                            std::to_string(ContentBuilder::k_pronounOpeningsPerCategory) +
                            " such quotations before it");
            continue;
        }
        VerseOffer offer{verse.quotation->text, picker.Candidates(verse.quotation->text), {}};
        // The source may name answers for a translation, keyed by its code. Where it names none,
        // chosen stays empty and the planner has just the candidates to go by.
        const auto chosen = verse.source->chosenAnswers.find(code);
        if (chosen != verse.source->chosenAnswers.end()) {
            try {
                // Answers that Find rejects stop the build. The quotation is added to the message,
                // since its wording in this translation is what the chosen answers were held
                // against.
                offer.chosen = picker.Find(offer.text, chosen->second);
            } catch (const std::invalid_argument& error) {
                throw SourceError(Where(*group.category, *verse.source) + ": " + code + ": " +
                                  error.what() + " (\"" + offer.text + "\")");
            }
        }
        offers.push_back(std::move(offer));
        offered.push_back(i);
    }
    // The planner numbers its refusals by offer, so the callback translates them back to verses
    // before recording the reason.
    const auto planned = CategoryPlanner::Plan(offers, [&](size_t offer, const std::string& why) {
        skip(group.verses[offered[offer]], why);
    });
    for (const PlannedLevel& level : planned) {
        // level.verse counts offers, not the verses of the group, hence the way through offered.
        const Verse& verse = group.verses[offered[level.verse]];
        LevelInfo info;
        info.Author = verse.author;
        info.CategoryId = group.category->id;
        info.TranslationCode = code;
        info.ImageFileName = verse.imageName;
        // The number of levels made so far is the zero-based place of this one in its file. Run
        // decides by it where the picture goes, and ContentChecker demands that it equal the
        // position.
        info.LevelIndex = static_cast<int>(group.levels.size());
        group.levels.push_back(LevelBuilder::Make(level.question, std::move(info), level.grid));
    }
}

// Writes the levels as JSON and encrypts the bytes. Both steps answer with a bool, and the second
// does not run if the first fails; either failure becomes an exception that names the file.
std::vector<std::uint8_t> Seal(const std::vector<LevelAsset>& levels, const std::string& name) {
    std::string json;
    std::vector<std::uint8_t> sealed;
    if (!Tessivar::Utils::JsonExtensions::TryToJson(levels, json) ||
        !Tessivar::Utils::MyEncryption::EncryptBytes(
            Tessivar::Utils::MyEncryption::StringToBytes(json), sealed))
        throw std::runtime_error(name + ": the level list could not be sealed");
    return sealed;
}

// The short quotations of the language's default translation that name whom they speak of, once
// each.
std::vector<std::vector<std::string>> Quotes(const ContentSources& sources,
                                             const std::vector<CategoryVerses>& groups,
                                             const std::string& language) {
    // The first translation listed for a language is its default. The language must have at least
    // one, because front() is taken without a test.
    const TranslationSource* defaultTranslation = sources.TranslationsOf(language).front();
    std::vector<std::vector<std::string>> rows;
    std::set<std::string> seen;
    for (const CategoryVerses& group : groups) {
        if (group.translation != defaultTranslation)
            continue;
        for (const Verse& verse : group.verses) {
            // The insert into seen stands last, so a text is recorded once it has passed the other
            // tests. A verse used in two categories gives one row, from the group that comes
            // first.
            if (verse.quotation && !verse.opensOnPronoun &&
                verse.quotation->text.size() <= ContentBuilder::k_longestQuote &&
                seen.insert(verse.quotation->text).second)
                rows.push_back({verse.quotation->text, verse.author});
        }
    }
    return rows;
}

// Lists the quotations that took in neighbouring verses, for an editor to read; returns how many.
size_t ReportGrownQuotations(const std::vector<CategoryVerses>& groups, std::ostream& report) {
    size_t grown = 0;
    for (const CategoryVerses& group : groups) {
        for (const Verse& verse : group.verses) {
            // If the quotation's reference still equals the verses asked for, the reader took in
            // no neighbours.
            if (!verse.quotation || verse.quotation->reference == verse.source->verses)
                continue;
            ++grown;
            report << "whole sentences: " << group.translation->code << " "
                   << verse.source->reference << " reads as " << verse.quotation->reference.Text()
                   << ": " << verse.quotation->text << "\n";
        }
    }
    return grown;
}

} // namespace

// The path is made absolute and normalized first, so that a bare relative name has a parent too:
// "assets" with /work as the current folder gives /work/cloud-storage.
std::filesystem::path ContentBuilder::CloudFolderBeside(const std::filesystem::path& out) {
    return std::filesystem::absolute(out).lexically_normal().parent_path() / "cloud-storage";
}

BuildSummary ContentBuilder::Run(const BuildOptions& options, std::ostream& report) {
    const std::uint32_t seed = options.seed.value_or(0);
    // Seeds the generator for what is drawn outside the groups; the workers below set seeds of
    // their own.
    SystemRandom::Seed(seed);
    BuildProgress progress(options.progress, options.progressOnTerminal);
    const ContentSources sources = ContentSources::Load(options.sources);
    const BibleLibrary bible;
    Errata errata(sources);
    std::vector<CategoryVerses> groups = ReadVerses(sources, bible, errata, progress);
    // The errata learn which of them were used while Mend runs, so both lists mean something only
    // after ReadVerses has finished.
    for (const ErratumSource* erratum : errata.Applied())
        report << "erratum: " << erratum->translation << " " << erratum->verse.Text() << " \""
               << erratum->wrong << "\" → \"" << erratum->right << "\"\n";
    for (const ErratumSource* erratum : errata.Unused())
        report << "erratum not used (no reference reads the verse): " << erratum->translation << " "
               << erratum->verse.Text() << "\n";

    const auto pickers = MakePickers(sources);
    progress.Begin("making levels (category lists)", groups.size());
    {
        // Generator runs that give up log it; here that is routine, so it is counted instead.
        Engine::LogCapture generatorLog;
        // Each call works on its own element of groups, so the vector must not grow or shrink
        // while the workers run. The calls to progress.Step come from several threads.
        ParallelFor(groups.size(), options.jobs, [&](size_t i) {
            // The seed is derived from the names of translation and category rather than from the
            // thread or the loop index. The draws for a category therefore stay the same whatever
            // the number of jobs and whichever groups stand before it.
            SystemRandom::ThreadSeed groupSeed(
                NamedSeed(groups[i].translation->code + "/" + groups[i].category->id, seed));
            MakeLevels(groups[i], pickers.at(groups[i].translation->language));
            progress.Step();
        });
        // The runs are recognised by the text of the log message, so a change of that wording in
        // the generator would bring this count down to 0.
        const int givenUp = generatorLog.Count(Engine::LogLevel::Error, "Max attempt!");
        if (givenUp > 0)
            report << "generator: " << givenUp << " runs gave up after "
                   << LevelBuilder::k_attemptsPerRun << " attempts\n";
    }
    progress.End();

    AssetFolder assets(options.out);
    AssetFolder cloud(options.cloud.empty() ? CloudFolderBeside(options.out) : options.cloud);
    // Filling the summary also writes the lines on grown quotations to the report, ahead of the
    // skipped verses. The two zeros, levels and skipped verses, are added up in the loop below.
    BuildSummary summary{sources.translations.size(),           sources.categories.size(), 0, 0,
                         ReportGrownQuotations(groups, report), errata.Applied().size()};
    // One picture per category and verse, written for every translation that has its level.
    std::map<std::pair<const CategorySource*, std::string>, LevelPicture> pictures;
    for (const CategoryVerses& group : groups) {
        for (const std::string& line : group.skipped)
            report << line << "\n";
        summary.skippedVerses += group.skipped.size();
        // The quotation of each level, by its picture's name: the picture shows what it speaks of.
        std::map<std::string, const std::string*> quotations;
        // The pointers lead into group.verses, which no longer changes. If two verses share an
        // image name, emplace keeps the first.
        for (const Verse& verse : group.verses)
            if (verse.quotation)
                quotations.emplace(verse.imageName, &verse.quotation->text);
        for (const LevelAsset& level : group.levels) {
            const LevelInfo& info = level.LevelInfo;
            // The first translation with a level for this verse creates the entry, and later ones
            // add to it: a verse with levels in three translations ends as one picture with three
            // texts and three destinations.
            LevelPicture& picture = pictures[{group.category, info.ImageFileName}];
            // The distance from the start of the list is the category's index, which holds because
            // group.category points into that same list.
            picture.categoryIndex = static_cast<size_t>(group.category - sources.categories.data());
            picture.categoryId = group.category->id;
            picture.imageName = info.ImageFileName;
            picture.verses.emplace_back(group.translation->language,
                                        *quotations.at(info.ImageFileName));
            // Decided for each translation by its own level index. The same picture can go to the
            // shipped folder for a translation where it is level 9 and to the cloud folder for one
            // where it is level 10.
            picture.destinations.emplace_back(info.LevelIndex < k_shippedPictures ? &assets
                                                                                  : &cloud,
                                              info.GetImageRelativePath());
        }
        const std::string& code = group.translation->code;
        const std::string name = group.category->id + "_" + code;
        // The skip lines of this group are already in the report, so whoever has to add references
        // can see there which verses were lost and why.
        if (group.levels.size() < options.minimumLevels)
            throw std::runtime_error("category " + group.category->id + " has only " +
                                     std::to_string(group.levels.size()) + " levels in " + code +
                                     " (at least " + std::to_string(options.minimumLevels) +
                                     " are needed): add verse references to " +
                                     group.category->referencesFile.string());
        assets.Write(std::filesystem::path("Questions") / code / (name + ".bytes"),
                     Seal(group.levels, name));
        summary.levels += group.levels.size();
    }

    // The pictures come out in the order of the map: categories as in the sources, then image
    // names. The order in which the workers finished has no influence on it.
    std::vector<LevelPicture> levelPictures;
    for (auto& [key, picture] : pictures)
        levelPictures.push_back(std::move(picture));
    progress.Begin("level pictures", levelPictures.size());
    PictureWriter::WriteLevelPictures(levelPictures, seed, options.jobs);
    progress.End();

    std::vector<std::vector<std::string>> categoryList;
    std::vector<CategoryPicture> categoryPictures;
    for (const CategorySource& category : sources.categories) {
        categoryList.push_back({category.id, std::to_string(category.requiredScore)});
        CategoryPicture picture{category.id, {}};
        for (const LanguageSource& language : sources.languages) {
            // A language without a name for the category adds nothing to the picture here;
            // ContentChecker reports the missing name.
            for (const LocalizedString& entry : language.strings) {
                if (entry.table == "Categories" && entry.key == category.id)
                    picture.names.emplace_back(language.code, entry.text);
            }
        }
        categoryPictures.push_back(std::move(picture));
    }
    progress.Begin("category pictures and tables");
    PictureWriter::WriteCategoryPictures(categoryPictures, assets, seed, options.jobs);
    assets.WriteTable("CategoryList.txt", categoryList);
    for (const LanguageSource& language : sources.languages)
        assets.WriteTable("Quotes/quote_" + language.code + ".txt",
                          Quotes(sources, groups, language.code));
    std::vector<std::vector<std::string>> badWords;
    for (const BadWordSource& word : sources.badWords)
        badWords.push_back({word.word, word.language});
    assets.WriteTable("BadWords.txt", badWords);
    assets.Write("GameConfig.json", sources.gameConfigJson);
    ScoreLimitsWriter::Write(assets, groups, sources.gameConfigJson);
    LocalizationWriter::Write(sources, assets);
    progress.End();
    if (options.synthesizeAudio) {
        progress.Begin("sounds and music");
        MediaWriter::WriteSoundsAndMusic(assets, options.jobs);
        progress.End();
    }

    // Nothing is committed until all steps above have passed, since an exception in any of them
    // leaves Run before this line.
    assets.Commit();
    cloud.Commit();
    return summary;
}

} // namespace Halvane::Quillory::Content
