#include "ContentChecker.h"

#include "Game/Gameplay/LevelAsset.h"
#include "Game/Gameplay/LevelValidator.h"
#include "Game/Gameplay/WordSearchGeneratorBuilder.h"
#include "Game/Localizations/Alphabet.h"
#include "Game/Extensions/ODSReader.h"
#include "Tessivar/Utils/JsonExtensions.h"
#include "Tessivar/Utils/MyEncryption.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

namespace Halvane::Quillory::Content {
namespace {

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        return std::nullopt;
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

struct TranslationEntry {
    std::string code;
    Alphabet alphabet;
};

class Checker {
public:
    Checker(std::filesystem::path assets, std::filesystem::path cloud, std::ostream& report)
        : m_assets(std::move(assets)), m_cloud(std::move(cloud)), m_report(report) {}

    CheckSummary Run() {
        const std::vector<TranslationEntry> translations = ReadTranslations();
        const std::vector<std::string> categories = ReadCategories();
        m_summary.translations = translations.size();
        m_summary.categories = categories.size();
        for (const TranslationEntry& translation : translations) {
            for (const std::string& category : categories)
                CheckLevels(translation, category);
        }
        CheckRecords();
        return m_summary;
    }

private:
    void Fail(const std::string& message) {
        ++m_summary.failures;
        m_report << "check: " << message << "\n";
    }

    std::optional<nlohmann::json> ReadJson(const std::filesystem::path& relative) {
        const auto text = ReadFile(m_assets / relative);
        if (!text) {
            Fail(relative.string() + " is missing");
            return std::nullopt;
        }
        auto json = nlohmann::json::parse(*text, nullptr, false);
        if (json.is_discarded() || !json.is_object()) {
            Fail(relative.string() + " is not a JSON object");
            return std::nullopt;
        }
        return json;
    }

    std::vector<TranslationEntry> ReadTranslations() {
        std::vector<TranslationEntry> translations;
        const auto index = ReadJson("Localization/Languages.json");
        if (!index)
            return translations;
        for (const auto& language : index->value("languages", nlohmann::json::array())) {
            const std::string code = language.value("code", "");
            const auto file = ReadJson("Localization/" + code + ".json");
            if (!file)
                continue;
            const auto metadata = file->value("metadata", nlohmann::json::object());
            const auto alphabets = metadata.value("Alphabet", nlohmann::json::array());
            if (alphabets.size() != 1) {
                Fail("language " + code + " has no single Alphabet record");
                continue;
            }
            Alphabet alphabet;
            alphabet.mainAlphabet = alphabets[0].value("mainAlphabet", "");
            alphabet.secondAlphabet = alphabets[0].value("secondAlphabet", "");
            const auto records = metadata.value("Translation", nlohmann::json::array());
            if (records.empty())
                Fail("language " + code + " has no translation");
            for (const auto& record : records)
                translations.push_back({record.value("translationCode", ""), alphabet});
        }
        return translations;
    }

    std::vector<std::string> ReadCategories() {
        std::vector<std::string> categories;
        const auto text = ReadFile(m_assets / "CategoryList.txt");
        if (!text) {
            Fail("CategoryList.txt is missing");
            return categories;
        }
        for (const ODSReader::Row& row : ODSReader::Read(*text)) {
            int score = 0;
            const std::string& cell = row.size() >= 2 ? row[1] : std::string();
            const auto [end, error] =
                std::from_chars(cell.data(), cell.data() + cell.size(), score);
            if (row.size() < 2 || row[0].empty() || error != std::errc() ||
                end != cell.data() + cell.size()) {
                Fail("CategoryList.txt has a malformed line");
                continue;
            }
            categories.push_back(row[0]);
        }
        return categories;
    }

    void CheckLevels(const TranslationEntry& translation, const std::string& category) {
        const std::string name = category + "_" + translation.code;
        const std::filesystem::path relative =
            std::filesystem::path("Questions") / translation.code / (name + ".bytes");
        const auto sealed = ReadFile(m_assets / relative);
        if (!sealed) {
            Fail(relative.string() + " is missing");
            return;
        }
        std::vector<std::uint8_t> json;
        std::vector<LevelAsset> levels;
        if (!Tessivar::Utils::MyEncryption::DecryptBytes(
                std::span(reinterpret_cast<const std::uint8_t*>(sealed->data()), sealed->size()),
                json) ||
            !Tessivar::Utils::JsonExtensions::TryParseJson(
                Tessivar::Utils::MyEncryption::BytesToString(json), levels)) {
            Fail(relative.string() + " cannot be opened");
            return;
        }
        for (size_t i = 0; i < levels.size(); ++i)
            CheckLevel(levels[i], i, translation, category, name);
        m_summary.levels += levels.size();
    }

    void CheckLevel(const LevelAsset& level, size_t index, const TranslationEntry& translation,
                    const std::string& category, const std::string& name) {
        const LevelInfo& info = level.LevelInfo;
        const std::string where = name + " level " + std::to_string(index) + ": ";
        if (!LevelValidator::Validate(level)) {
            Fail(where + "not a valid level");
            return;
        }
        if (info.LevelIndex != static_cast<int>(index) || info.CategoryId != category ||
            info.TranslationCode != translation.code)
            Fail(where + "index, category or translation does not match its file");
        if (!ContentChecker::PlaceholdersMatch(info.FormattedQuestion,
                                               info.AnswerWordListNormalized.size()))
            Fail(where + "placeholders do not match its " +
                 std::to_string(info.AnswerWordListNormalized.size()) + " answers");
        if (!WordSearchGeneratorBuilder::FillRandom(level.LetterGrid, info.AnswerWordListNormalized,
                                                    translation.alphabet.AlphabetText()))
            Fail(where + "free cells cannot be filled from the alphabet");
        const std::string picture = info.GetImageRelativePath();
        if (!std::filesystem::exists(m_assets / picture) &&
            !std::filesystem::exists(m_cloud / picture))
            Fail(where + "picture " + picture + " is missing");
    }

    void CheckRecords() {
        ReadJson("GameConfig.json");
        if (!std::filesystem::exists(m_assets / "BadWords.txt"))
            Fail("BadWords.txt is missing");
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(m_assets / "Quotes", error)) {
            for (const ODSReader::Row& row : ODSReader::Read(ReadFile(entry.path()).value_or(""))) {
                if (row.size() < 2 || row[0].empty() || row[1].empty()) {
                    Fail(entry.path().filename().string() + " has a malformed line");
                    break;
                }
            }
        }
        if (error)
            Fail("Quotes is missing");
    }

    std::filesystem::path m_assets;
    std::filesystem::path m_cloud;
    std::ostream& m_report;
    CheckSummary m_summary;
};

} // namespace

CheckSummary ContentChecker::Check(const std::filesystem::path& assets,
                                   const std::filesystem::path& cloud, std::ostream& report) {
    return Checker(assets, cloud, report).Run();
}

bool ContentChecker::PlaceholdersMatch(std::string_view text, size_t count) {
    std::vector<int> seen(count, 0);
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '}') {
            if (i + 1 >= text.size() || text[i + 1] != '}')
                return false;
            ++i;
            continue;
        }
        if (text[i] != '{')
            continue;
        if (i + 1 < text.size() && text[i + 1] == '{') {
            ++i;
            continue;
        }
        const size_t close = text.find('}', i);
        if (close == std::string_view::npos)
            return false;
        size_t index = 0;
        const auto [end, error] = std::from_chars(text.data() + i + 1, text.data() + close, index);
        if (error != std::errc() || end != text.data() + close || close == i + 1 || index >= count)
            return false;
        ++seen[index];
        i = close;
    }
    return std::all_of(seen.begin(), seen.end(), [](int n) { return n == 1; });
}

} // namespace Halvane::Quillory::Content
