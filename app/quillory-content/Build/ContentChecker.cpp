/*
 * Reads a finished asset folder back, tests it against the content rules and writes faults and
 * figures to a report. Check builds a Checker, whose Run loads the languages and the category
 * list, goes through the level files of every translation, and ends with category pictures,
 * quotes, single records and letter statistics. A fault found in the assets is counted and the
 * check moves on, so one run shows as many as possible. The LanguageEntry objects gather letter
 * counts while levels are checked, which is why CheckLetters comes last. Per-level findings also
 * feed ClimbCheck, WordingCheck and PictureCheck, which report once their range is complete.
 */
#include "ContentChecker.h"

#include "ClimbCheck.h"
#include "ContentSources.h"
#include "DifficultyCurve.h"
#include "LetterNormalizer.h"
#include "PictureCheck.h"
#include "SentenceRules.h"
#include "SourceTable.h"
#include "Utf8.h"
#include "WordRules.h"
#include "WordingCheck.h"

#include "Media/BinaryFile.h"
#include "Media/ImageCodec.h"

#include "Game/Common/ODSReader.h"
#include "Game/Puzzle/Alphabet.h"
#include "Game/Puzzle/LevelAsset.h"
#include "Game/Puzzle/LevelGridFill.h"
#include "Game/Puzzle/LevelValidator.h"
#include "Game/Puzzle/WordSearchGeneratorBuilder.h"
#include "Tessivar/Utils/JsonExtensions.h"
#include "Tessivar/Utils/MyEncryption.h"
#include "Tessivar/Utils/Utf16.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <stdexcept>

namespace Halvane::Quillory::Content {
namespace {

namespace ContentMedia = ::Quillory::ContentMedia;

// At most limit bytes of the file.
std::optional<std::string> ReadFile(const std::filesystem::path& file,
                                    std::size_t limit = std::string::npos) {
    // A file that cannot be opened gives nullopt, while an empty one gives an empty string, so
    // callers can tell the two apart.
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        return std::nullopt;
    std::string text;
    char buffer[65536];
    // The byte count is tested, not the stream's state, because the last short read sets the fail
    // bit although it delivered data. A file of 70000 bytes arrives as 65536 and 4464 bytes, and
    // the next read of 0 ends the loop.
    while (text.size() < limit && stream.read(buffer, sizeof buffer).gcount() > 0)
        text.append(buffer, std::size_t(stream.gcount()));
    // Whole blocks are appended, so the text can run past the limit and is cut back to it here.
    if (text.size() > limit)
        text.resize(limit);
    return text;
}

std::string Fixed(double value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// The quotation as the player reads it once every word is found.
std::string Solved(const LevelInfo& info) {
    // Expects a format that PlaceholdersMatch has accepted, because the closing brace is searched
    // for without a test that it exists. With the answers "light" and "world", "the {0} of the
    // {1}" becomes "the light of the world".
    const std::string& format = info.FormattedQuestion;
    std::string text;
    for (size_t i = 0; i < format.size(); ++i) {
        // A doubled brace stands for a single one. The increment here steps over the first and the
        // loop's own step over the second.
        if ((format[i] == '{' || format[i] == '}') && i + 1 < format.size() &&
            format[i + 1] == format[i]) {
            text += format[i++];
            continue;
        }
        if (format[i] != '{') {
            text += format[i];
            continue;
        }
        const size_t close = format.find('}', i);
        size_t index = 0;
        std::from_chars(format.data() + i + 1, format.data() + close, index);
        // CheckLevel matched the placeholders against the normalized answers; this is the other
        // list, so its length is tested before the index is used.
        if (index < info.AnswerWordListOrginal.size())
            text += info.AnswerWordListOrginal[index];
        i = close;
    }
    return text;
}

// One language as the assets describe it, together with totals that grow while its levels are
// checked. ReadLanguages fills the description and CountLetters the totals.
struct LanguageEntry {
    std::string code;
    // Points into the Checker's m_sources and is set for each language that ReadLanguages returns.
    const LanguageSource* rules = nullptr;
    Alphabet alphabet;
    std::vector<std::string> translations;
    std::set<char16_t> letters; // of the alphabet
    // This and the next three members add up over all translations of the language; CheckLetters
    // compares them at the end. Letters are counted as UTF-16 units, like the cells of a grid.
    std::map<char16_t, size_t> quotationLetters;
    std::map<char16_t, size_t> fillerLetters;
    std::set<char16_t> answerLetters;
    // How many times a grid was filled at random, printed so that the number of filler letters can
    // be put in proportion.
    size_t fills = 0;
    std::set<std::string> categoryNames; // the ids its table Categories names
};

// One line of CategoryList.txt. The order of the file is kept, because Run adds up the scores of
// the categories that stand before each one.
struct CategoryEntry {
    std::string id;
    int requiredScore = 0;
};

// Holds the state of one check. Summary and totals are not reset, so an object is good for a
// single Run.
class Checker {
public:
    Checker(std::filesystem::path assets, std::filesystem::path cloud, const CheckOptions& options,
            std::ostream& report)
        : m_assets(std::move(assets)), m_cloud(std::move(cloud)), m_options(options),
          m_report(report), m_sources(ContentSources::Load(options.sources)) {}

    CheckSummary Run() {
        std::vector<LanguageEntry> languages = ReadLanguages();
        const std::vector<CategoryEntry> categories = ReadCategories();
        m_summary.categories = categories.size();
        for (LanguageEntry& language : languages) {
            for (const std::string& translation : language.translations) {
                ++m_summary.translations;
                // Wording and pictures are judged across a whole translation, so these objects
                // live through all its categories and give their verdict in Finish.
                const Spelling spelling(m_sources.spelling, translation);
                WordingCheck wording(*language.rules, spelling, m_options.wholeContentRules);
                PictureCheck pictures(language.code, m_options.wholeContentRules);
                // The points a player can have gathered before each category, starting anew for
                // each translation. If the first category gives 250 points and the second opens at
                // 300, the second is reported; the first must open at 0.
                int scoreBefore = 0;
                for (const CategoryEntry& category : categories) {
                    if (category.requiredScore > scoreBefore)
                        Fail(category.id + " opens at " + std::to_string(category.requiredScore) +
                             " points, but the categories before it give only " +
                             std::to_string(scoreBefore) + " in " + translation);
                    // A category whose level file cannot be opened counts as 0 points, so one
                    // unreadable file can also bring up later categories as out of reach.
                    scoreBefore +=
                        CheckCategory(language, translation, category.id, wording, pictures);
                }
                wording.Finish(translation, m_figure, m_fail);
                pictures.Finish(translation, m_figure, m_fail);
            }
        }
        CheckCategoryFaces(languages, categories);
        CheckQuotes(languages);
        CheckRecords();
        // Has to follow the loop over all translations, which fills the letter counts.
        for (LanguageEntry& language : languages)
            CheckLetters(language);
        return m_summary;
    }

private:
    // Counts and reports but does not stop anything; the caller decides whether it can go on with
    // what it has.
    void Fail(const std::string& message) {
        ++m_summary.failures;
        m_report << "check: " << message << "\n";
    }

    // Figures are indented and leave the failure count alone, unlike the lines of Fail.
    void Figure(const std::string& line) { m_report << "  " << line << "\n"; }

    std::optional<nlohmann::json> ReadJson(const std::filesystem::path& relative) {
        const auto text = ReadFile(m_assets / relative);
        if (!text) {
            Fail(relative.string() + " is missing");
            return std::nullopt;
        }
        // With exceptions switched off, malformed text yields a discarded value, so a broken file
        // ends as one reported fault instead of breaking off the check.
        auto json = nlohmann::json::parse(*text, nullptr, false);
        if (json.is_discarded() || !json.is_object()) {
            Fail(relative.string() + " is not a JSON object");
            return std::nullopt;
        }
        return json;
    }

    // A language with a fault in its record, file or alphabet is reported and left out, so its
    // levels, quotes and letters are not looked at. One that merely lists no translation is
    // reported but kept, and its quotes are still checked.
    std::vector<LanguageEntry> ReadLanguages() {
        std::vector<LanguageEntry> languages;
        const auto index = ReadJson("Localization/Languages.json");
        if (!index)
            return languages;
        for (const auto& record : index->value("languages", nlohmann::json::array())) {
            LanguageEntry language;
            language.code = record.value("code", "");
            try {
                language.rules = &m_sources.Language(language.code);
            } catch (const SourceError&) {
                Fail("language " + language.code + " is not in the content sources");
                continue;
            }
            const auto file = ReadJson("Localization/" + language.code + ".json");
            if (!file)
                continue;
            const auto metadata = file->value("metadata", nlohmann::json::object());
            const auto alphabets = metadata.value("Alphabet", nlohmann::json::array());
            if (alphabets.size() != 1) {
                Fail("language " + language.code + " has no single Alphabet record");
                continue;
            }
            language.alphabet.mainAlphabet = alphabets[0].value("mainAlphabet", "");
            language.alphabet.secondAlphabet = alphabets[0].value("secondAlphabet", "");
            // Split into UTF-16 units, because the answers and grid cells are compared with this
            // set unit by unit.
            for (char16_t letter :
                 Tessivar::Utils::Utf16::FromUtf8(language.alphabet.AlphabetText()))
                language.letters.insert(letter);
            const auto names = file->value("tables", nlohmann::json::object())
                                   .value("Categories", nlohmann::json::object());
            // An empty name or one that is not a string is passed over, so CheckCategoryFaces
            // reports it like a missing one.
            for (const auto& [id, text] : names.items()) {
                if (text.is_string() && !text.get<std::string>().empty())
                    language.categoryNames.insert(id);
            }
            const auto records = metadata.value("Translation", nlohmann::json::array());
            if (records.empty())
                Fail("language " + language.code + " has no translation");
            for (const auto& translation : records)
                language.translations.push_back(translation.value("translationCode", ""));
            languages.push_back(std::move(language));
        }
        return languages;
    }

    std::vector<CategoryEntry> ReadCategories() {
        std::vector<CategoryEntry> categories;
        const auto text = ReadFile(m_assets / "CategoryList.txt");
        if (!text) {
            Fail("CategoryList.txt is missing");
            return categories;
        }
        for (const ODSReader::Row& row : ODSReader::Read(*text)) {
            int score = 0;
            // A row without a second cell gives an empty text, on which from_chars reports an
            // error, so the number can be parsed before the row's length is tested. The reference
            // keeps the resulting temporary string alive for the comparison with end.
            const std::string& cell = row.size() >= 2 ? row[1] : std::string();
            const auto [end, error] =
                std::from_chars(cell.data(), cell.data() + cell.size(), score);
            // The number has to take up the whole cell: "300x" parses as 300 but is refused,
            // because end stops at the x. The malformed line is dropped and reading goes on.
            if (row.size() < 2 || row[0].empty() || error != std::errc() ||
                end != cell.data() + cell.size()) {
                Fail("CategoryList.txt has a malformed line");
                continue;
            }
            categories.push_back({row[0], score});
        }
        return categories;
    }

    // Opens a sealed level file in three steps: read, decrypt, parse. Each step has its own
    // message, so the report tells a missing file from an unreadable one and from one with the
    // wrong content.
    std::optional<std::vector<LevelAsset>> OpenLevels(const std::filesystem::path& relative) {
        // A byte past the largest sealed file is enough to tell it is larger.
        const auto sealed =
            ReadFile(m_assets / relative, Tessivar::Utils::MyEncryption::k_maxSealedBytes + 1);
        if (!sealed) {
            Fail(relative.string() + " is missing");
            return std::nullopt;
        }
        const auto opened = Tessivar::Utils::MyEncryption::OpenText(
            std::span(reinterpret_cast<const std::uint8_t*>(sealed->data()), sealed->size()));
        if (!opened.text) {
            Fail(relative.string() + " cannot be read: " + opened.problem);
            return std::nullopt;
        }
        std::vector<LevelAsset> levels;
        if (!Tessivar::Utils::JsonExtensions::TryParseJson(*opened.text, levels)) {
            Fail(relative.string() + " holds no list of levels");
            return std::nullopt;
        }
        return levels;
    }

    // Checks one category of one translation; returns the score its levels give.
    int CheckCategory(LanguageEntry& language, const std::string& translation,
                      const std::string& category, WordingCheck& wording, PictureCheck& pictures) {
        // Has to give the same path as the one ContentBuilder::Run writes to: the translation's
        // folder under Questions, then category and translation joined by an underscore.
        const std::string name = category + "_" + translation;
        const auto levels =
            OpenLevels(std::filesystem::path("Questions") / translation / (name + ".bytes"));
        if (!levels)
            return 0;
        m_summary.levels += levels->size();
        if (levels->size() < m_options.minimumLevels)
            Fail(name + " has " + std::to_string(levels->size()) + " levels, fewer than " +
                 std::to_string(m_options.minimumLevels));
        int score = 0;
        ClimbCheck climb(levels->size(), m_options.wholeContentRules);
        // The lowest values start at the top of their range, SIZE_MAX here and a full grid of 1
        // below, so that the first level replaces them.
        size_t words = 0, fewestWords = SIZE_MAX, mostWords = 0;
        double density = 0, lowestDensity = 1;
        size_t earlyWords = 0, earlyBackward = 0;
        std::map<std::string, int> uses;
        std::set<std::set<std::string>> answerSets;
        for (size_t i = 0; i < levels->size(); ++i) {
            const LevelAsset& level = (*levels)[i];
            const std::string where = name + " level " + std::to_string(i) + ": ";
            // A level for which CheckLevel returns false gives no points and enters neither the
            // climb nor the counts of words and answers.
            if (!CheckLevel(level, i, levels->size(), language, translation, category, where,
                            wording, pictures))
                continue;
            const LevelInfo& info = level.LevelInfo;
            const auto& answers = info.AnswerWordListNormalized;
            score += info.Score;
            climb.Level(i, level.LetterGrid.Size, answers.size(), where, m_fail);
            // Comparing sets makes the order of the answers irrelevant: "light, world" and "world,
            // light" are the same level to a player.
            if (!answerSets.insert({answers.begin(), answers.end()}).second)
                Fail(where + "has the answers of an earlier level");
            for (const std::string& answer : answers) {
                // Equality reports an overused answer once, at the first use past the limit, and
                // stays silent for later ones.
                if (++uses[answer] == WordRules::k_maxUsesPerCategory + 1)
                    Fail(name + ": " + answer + " is an answer more than " +
                         std::to_string(WordRules::k_maxUsesPerCategory) + " times");
            }
            words += answers.size();
            fewestWords = std::min(fewestWords, answers.size());
            mostWords = std::max(mostWords, answers.size());
            const double share = DifficultyCurve::Density(level.LetterGrid);
            density += share;
            lowestDensity = std::min(lowestDensity, share);
            // Indices 0 to 4, which the figures call levels 1-5. IsBackward adds 1 for an answer
            // that runs backwards and 0 for any other.
            if (i < 5) {
                earlyWords += answers.size();
                for (const AnswerPosition& answer : level.LetterGrid.Answers)
                    earlyBackward += DifficultyCurve::IsBackward(answer.NormalizedDelta());
            }
        }
        // The figures below take the first and last level and divide by their number, so an empty
        // list has to leave here. Its shortage has already been put to the minimum above.
        if (levels->empty())
            return score;
        const auto mostUsed =
            std::max_element(uses.begin(), uses.end(),
                             [](const auto& a, const auto& b) { return a.second < b.second; });
        // Counts distinct answers used exactly that often: with "light" and "world" used twice and
        // "love" three times, usedTimes(2) gives 2 and usedTimes(3) gives 1.
        auto usedTimes = [&](int times) {
            return std::to_string(std::count_if(
                uses.begin(), uses.end(), [&](const auto& use) { return use.second == times; }));
        };
        const double count = static_cast<double>(levels->size());
        Figure(name + ": " + std::to_string(levels->size()) + " levels, " +
               std::to_string(fewestWords) + "-" + std::to_string(mostWords) + " words (" +
               Fixed(static_cast<double>(words) / count, 1) + " a level), grids " +
               std::to_string(levels->front().LetterGrid.Size) + "-" +
               std::to_string(levels->back().LetterGrid.Size) + ", density " +
               Fixed(lowestDensity, 2) + " or more (" + Fixed(density / count, 2) +
               " a level), backwards in levels 1-5: " + std::to_string(earlyBackward) + " of " +
               std::to_string(earlyWords) + ", " + std::to_string(uses.size()) +
               " distinct answers (" + usedTimes(2) + " twice, " + usedTimes(3) +
               " three times; most repeated " + mostUsed->first + " ×" +
               std::to_string(mostUsed->second) + "), " + std::to_string(score) + " points");
        climb.Finish(name, m_figure, m_fail);
        pictures.FinishCategory(name, m_figure, m_fail);
        return score;
    }

    // Returns false for the two faults that leave a level unfit for further checks, an invalid
    // level and placeholders that do not match. Other faults are reported and the level still
    // counts towards the category.
    bool CheckLevel(const LevelAsset& level, size_t index, size_t count, LanguageEntry& language,
                    const std::string& translation, const std::string& category,
                    const std::string& where, WordingCheck& wording, PictureCheck& pictures) {
        const LevelInfo& info = level.LevelInfo;
        // Comes first because the steps below take the grid and the answer lists as valid.
        if (!LevelValidator::Validate(level)) {
            Fail(where + "not a valid level");
            return false;
        }
        if (info.LevelIndex != static_cast<int>(index) || info.CategoryId != category ||
            info.TranslationCode != translation)
            Fail(where + "index, category or translation does not match its file");
        // Has to come before Solved, which relies on braces that close.
        if (!ContentChecker::PlaceholdersMatch(info.FormattedQuestion,
                                               info.AnswerWordListNormalized.size())) {
            Fail(where + "placeholders do not match its " +
                 std::to_string(info.AnswerWordListNormalized.size()) + " answers");
            return false;
        }
        const std::string quotation = Solved(info);
        if (!SentenceRules::IsWholeSentences(quotation))
            Fail(where + "\"" + quotation + "\" does not read as whole sentences");
        wording.Level(quotation, info.AnswerWordListOrginal, info.AnswerWordListNormalized, where,
                      m_fail);
        const auto& answers = info.AnswerWordListNormalized;
        // An empty result means that no answer has a second copy. The grid is tested before any
        // filler is added, so what is found here comes from the answers' own letters.
        if (const std::string twice = LevelGridFill::FindExtraCopy(level.LetterGrid, answers);
            !twice.empty())
            Fail(where + twice + " can be traced more than once in its own letters");
        if (DifficultyCurve::Density(level.LetterGrid) < DifficultyCurve::k_minDensity)
            Fail(where + "its answers fill less than a third of the grid");
        // The same point of the difficulty curve from which ClimbCheck::Level takes the number of
        // words, here used for the directions.
        if (!DifficultyCurve::Fits(DifficultyCurve::At(index, count), level.LetterGrid))
            Fail(where + "its words lie in directions its place in the category does not allow");
        const std::string picture = info.GetImageRelativePath();
        // Looks in the shipped folder first and in the cloud folder after that. Either place will
        // do, whatever the index of the level.
        if (std::filesystem::exists(m_assets / picture))
            pictures.Level(m_assets / picture, quotation, where, m_fail);
        else if (std::filesystem::exists(m_cloud / picture))
            pictures.Level(m_cloud / picture, quotation, where, m_fail);
        else
            Fail(where + "picture " + picture + " is missing");
        CountLetters(level, language, quotation, where);
        return true;
    }

    // Adds one level to the language's letter totals: the letters of its solved quotation, those
    // of its answers, and the fillers that land in its free cells.
    void CountLetters(const LevelAsset& level, LanguageEntry& language,
                      const std::string& quotation, const std::string& where) {
        const std::string letters =
            language.alphabet.mainAlphabet + language.alphabet.secondAlphabet;
        const LetterNormalizer normalizer(letters);
        // Goes character by character. One for which the normalizer gives no letter is not
        // counted, so the shares in CheckLetters are shares of letters and not of the whole text.
        for (char32_t c : Utf8::Decode(quotation)) {
            std::string character;
            Utf8::Append(character, c);
            if (const auto letter = normalizer.Normalize(character))
                ++language.quotationLetters[Tessivar::Utils::Utf16::FromUtf8(*letter).front()];
        }
        for (const std::string& answer : level.LevelInfo.AnswerWordListNormalized) {
            for (char16_t letter : Tessivar::Utils::Utf16::FromUtf8(answer)) {
                // Reported for each occurrence. The letter is still recorded below, which does no
                // harm, since CheckLetters asks about letters of the alphabet alone.
                if (!language.letters.contains(letter))
                    Fail(where + answer + " holds a letter outside the alphabet");
                language.answerLetters.insert(letter);
            }
        }
        const LetterGrid& grid = level.LetterGrid;
        // Fills the grid at least once even if the option is 0, so that a grid that cannot be
        // filled is found. More fills give steadier shares: 20 free cells filled 3 times make 60
        // letters.
        for (int fill = 0; fill < std::max(m_options.fillsPerLevel, 1); ++fill) {
            const auto filled = WordSearchGeneratorBuilder::FillRandom(
                grid, level.LevelInfo.AnswerWordListNormalized, language.alphabet.AlphabetText());
            if (!filled) {
                // One failed fill is enough for a verdict, so the remaining ones are dropped and
                // the level is reported once.
                Fail(where + "free cells cannot be filled from the alphabet");
                return;
            }
            ++language.fills;
            for (size_t cell = 0; cell < grid.Characters.Cells().size(); ++cell) {
                // The level's own grid tells which cells were free; the filled copy has its cells
                // in the same order, so the same index yields the letter put there.
                if (grid.Characters.Cells()[cell] == LetterGrid::EmptyCharacter)
                    ++language.fillerLetters[filled->Characters.Cells()[cell]];
            }
        }
    }

    // Every letter of the alphabet stands in an answer and comes up as a filler; the table shows
    // how often, next to the letters of the quotations.
    void CheckLetters(const LanguageEntry& language) {
        size_t quotationTotal = 0, fillerTotal = 0;
        for (const auto& [letter, count] : language.quotationLetters)
            quotationTotal += count;
        for (const auto& [letter, count] : language.fillerLetters)
            fillerTotal += count;
        // Both totals are divisors below. They stay at 0 when, for example, none of the language's
        // level files could be opened.
        if (fillerTotal == 0 || quotationTotal == 0)
            return;
        Figure("filler letters of " + language.code + " (" + std::to_string(fillerTotal) +
               " free cells in " + std::to_string(language.fills) +
               " fills): letter, share in the quotations, share as filler");
        std::vector<char16_t> letters(language.letters.begin(), language.letters.end());
        // Most frequent letters first, and those that occur in no quotation after all others. The
        // count tests come before at(), which would throw for a missing letter.
        std::sort(letters.begin(), letters.end(), [&](char16_t a, char16_t b) {
            return language.quotationLetters.count(a) && language.quotationLetters.count(b)
                       ? language.quotationLetters.at(a) > language.quotationLetters.at(b)
                       : language.quotationLetters.count(a) > language.quotationLetters.count(b);
        });
        for (char16_t letter : letters) {
            const std::string name = Tessivar::Utils::Utf16::ToUtf8(std::u16string(1, letter));
            // Looked up with find, since a letter may be missing from either map; it then stands
            // in the table with 0 %.
            const auto quoted = language.quotationLetters.find(letter);
            const auto filled = language.fillerLetters.find(letter);
            const double quotedShare = quoted == language.quotationLetters.end()
                                           ? 0
                                           : 100.0 * static_cast<double>(quoted->second) /
                                                 static_cast<double>(quotationTotal);
            const double filledShare = filled == language.fillerLetters.end()
                                           ? 0
                                           : 100.0 * static_cast<double>(filled->second) /
                                                 static_cast<double>(fillerTotal);
            Figure("  " + name + "  " + Fixed(quotedShare, 2) + " %  " + Fixed(filledShare, 2) +
                   " %");
            // The table is printed for any content, but the rules below need a whole one: a
            // handful of levels can easily leave rare letters without an answer or a filler.
            if (!m_options.wholeContentRules)
                continue;
            if (!language.answerLetters.contains(letter))
                Fail("language " + language.code + ": no answer holds " + name +
                     ", so the grids should not show it");
            if (filled == language.fillerLetters.end())
                Fail("language " + language.code + ": " + name + " never comes up as a filler");
            // Common letters within a third of their share of the text; rare ones never common.
            const bool common = quotedShare >= 1.0;
            // A letter with 10 % of the quotations has to make up 7 to 14 % of the fillers. For a
            // letter below 1 % the upper bound alone counts: at 0.5 % it is 1 %, and at 0.05 % the
            // floor of 0.25 % applies, because twice so small a share would leave no room for
            // chance.
            if ((common && (filledShare < quotedShare * 0.7 || filledShare > quotedShare * 1.4)) ||
                (!common && filledShare > std::max(2 * quotedShare, 0.25)))
                Fail("language " + language.code + ": " + name + " comes up as a filler in " +
                     Fixed(filledShare, 2) + " % of the cells, but stands for " +
                     Fixed(quotedShare, 2) + " % of the letters of the quotations");
        }
    }

    // What the category list shows of each category: its picture and its name in every language.
    void CheckCategoryFaces(const std::vector<LanguageEntry>& languages,
                            const std::vector<CategoryEntry>& categories) {
        size_t complete = 0;
        for (const CategoryEntry& category : categories) {
            const std::string picture = "Image Categories/" + category.id + ".jpg";
            // One flag for the picture and all names, so that a category with several faults is
            // reported several times but missing just once from the complete ones.
            bool faults = false;
            if (!std::filesystem::exists(m_assets / picture)) {
                Fail(picture + " is missing");
                faults = true;
            } else {
                // Being there is not enough: the picture is decoded too, and a runtime_error from
                // reading or decoding is turned into a reported fault.
                try {
                    ContentMedia::DecodeJpegPreview(
                        ContentMedia::ReadBinaryFile(m_assets / picture));
                } catch (const std::runtime_error& error) {
                    Fail(picture + " cannot be read: " + error.what());
                    faults = true;
                }
            }
            for (const LanguageEntry& language : languages) {
                if (!language.categoryNames.contains(category.id)) {
                    Fail("category " + category.id + " has no name in " + language.code);
                    faults = true;
                }
            }
            complete += faults ? 0 : 1;
        }
        std::string codes;
        for (const LanguageEntry& language : languages)
            codes += (codes.empty() ? "" : ", ") + language.code;
        Figure(std::to_string(complete) + " of " + std::to_string(categories.size()) +
               " categories with their picture and a name in " + codes);
    }

    // The quotations of the loading screen and the notifications, by the rules of their language.
    void CheckQuotes(const std::vector<LanguageEntry>& languages) {
        for (const LanguageEntry& language : languages) {
            const std::string file = "quote_" + language.code + ".txt";
            const auto text = ReadFile(m_assets / "Quotes" / file);
            if (!text) {
                Fail("Quotes/" + file + " is missing");
                continue;
            }
            // ContentBuilder takes the quotes from the language's first translation, so they are
            // judged by the spelling of that one. A language without translations gets an empty
            // code.
            const Spelling spelling(m_sources.spelling,
                                    language.translations.empty() ? "" : language.translations[0]);
            const WordingCheck wording(*language.rules, spelling, m_options.wholeContentRules);
            for (const ODSReader::Row& row : ODSReader::Read(*text)) {
                // Both cells are needed, the quotation and its reference. The first malformed line
                // ends the file, so a wrongly written table gives one fault and not one per row.
                if (row.size() < 2 || row[0].empty() || row[1].empty()) {
                    Fail(file + " has a malformed line");
                    break;
                }
                if (!SentenceRules::IsWholeSentences(row[0]))
                    Fail(file + ": \"" + row[0] + "\" does not read as whole sentences");
                wording.Quote(row[0], file + ": ", m_fail);
            }
        }
    }

    void CheckRecords() {
        // The content is not used; ReadJson itself reports a file that is missing or is no JSON
        // object.
        ReadJson("GameConfig.json");
        if (!std::filesystem::exists(m_assets / "BadWords.txt"))
            Fail("BadWords.txt is missing");
    }

    std::filesystem::path m_assets;
    std::filesystem::path m_cloud;
    // A copy, whereas the report is held by reference and has to outlive the Checker.
    CheckOptions m_options;
    std::ostream& m_report;
    // Must not be replaced while LanguageEntry objects are in use, because their rules point into
    // it.
    ContentSources m_sources;
    CheckSummary m_summary;
    // The helper checks take a plain callback and know nothing of this class. Both callbacks
    // capture this, so a Checker must not be copied or moved: the copy would report to the old
    // object.
    const std::function<void(const std::string&)> m_fail = [this](const std::string& message) {
        Fail(message);
    };
    const std::function<void(const std::string&)> m_figure = [this](const std::string& line) {
        Figure(line);
    };
};

} // namespace

CheckSummary ContentChecker::Check(const std::filesystem::path& assets,
                                   const std::filesystem::path& cloud, const CheckOptions& options,
                                   std::ostream& report) {
    // The temporary Checker lives until the end of the statement, and the summary is returned by
    // value, so nothing refers to it afterwards.
    return Checker(assets, cloud, options, report).Run();
}

// Accepts a text in which each number from 0 to count - 1 stands in braces exactly once, in any
// order, and other braces are doubled. For a count of 2, "{1} and {0}" passes, while "{0} and {0}"
// fails because 0 is seen twice and 1 not at all.
bool ContentChecker::PlaceholdersMatch(std::string_view text, size_t count) {
    std::vector<int> seen(count, 0);
    for (size_t i = 0; i < text.size(); ++i) {
        // The closing brace of a placeholder does not arrive here, because the end of the loop
        // steps past it. What does arrive has to be the first of a doubled pair.
        if (text[i] == '}') {
            if (i + 1 >= text.size() || text[i + 1] != '}')
                return false;
            ++i;
            continue;
        }
        if (text[i] != '{')
            continue;
        // Tested before the number is read, so "{{0}}" is literal text and counts as no
        // placeholder.
        if (i + 1 < text.size() && text[i + 1] == '{') {
            ++i;
            continue;
        }
        const size_t close = text.find('}', i);
        if (close == std::string_view::npos)
            return false;
        size_t index = 0;
        const auto [end, error] = std::from_chars(text.data() + i + 1, text.data() + close, index);
        // The number has to reach right up to the brace: "{0 }" fails because end stops at the
        // space, and "{-1}" because an unsigned number takes no sign. Refusing an index of count
        // or more also keeps the access to seen within its bounds.
        if (error != std::errc() || end != text.data() + close || close == i + 1 || index >= count)
            return false;
        ++seen[index];
        i = close;
    }
    // With a count of 0 the list is empty and the result is true, so a text without placeholders
    // matches a level without answers.
    return std::all_of(seen.begin(), seen.end(), [](int n) { return n == 1; });
}

} // namespace Halvane::Quillory::Content
