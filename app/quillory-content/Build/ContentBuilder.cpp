#include "ContentBuilder.h"

#include "AnswerWordPicker.h"
#include "AssetFolder.h"
#include "BibleLibrary.h"
#include "ContentSources.h"
#include "LevelBuilder.h"
#include "LocalizationWriter.h"
#include "MediaWriter.h"
#include "ParallelFor.h"
#include "PictureWriter.h"
#include "SourceTable.h"
#include "VerseCleaner.h"

#include "Game/Extensions/SystemRandom.h"
#include "Tessivar/Utils/JsonExtensions.h"
#include "Tessivar/Utils/MyEncryption.h"

#include <map>
#include <memory>
#include <stdexcept>

namespace Halvane::Quillory::Content {
namespace {

struct Verse {
    const CategorySource* category = nullptr;
    VerseReferenceSource source;
    std::string text;
    std::string author;
    std::string imageName;
};

// One translation's verses of one category, in file order.
struct CategoryVerses {
    const TranslationSource* translation = nullptr;
    const CategorySource* category = nullptr;
    std::vector<Verse> verses;
};

// "1 Corinthians 13:4" → "1_corinthians_13_4": stable while references are added or moved.
std::string ImageName(const std::string& reference) {
    std::string name;
    for (char c : reference) {
        if (c >= 'A' && c <= 'Z')
            name += static_cast<char>(c - 'A' + 'a');
        else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
            name += c;
        else if (!name.empty() && name.back() != '_')
            name += '_';
    }
    return name;
}

std::vector<CategoryVerses> ReadVerses(const ContentSources& sources, const BibleLibrary& bible) {
    for (const TranslationSource& translation : sources.translations)
        bible.Require(translation.module, translation.package);
    std::vector<CategoryVerses> all;
    for (const TranslationSource& translation : sources.translations) {
        for (const CategorySource& category : sources.categories) {
            CategoryVerses group{&translation, &category, {}};
            for (const VerseReferenceSource& reference : category.references) {
                Verse verse{&category, reference, {}, {}, ImageName(reference.reference)};
                try {
                    verse.text =
                        VerseCleaner::Clean(bible.RawVerse(translation.module, reference.reference),
                                            reference.reference.ends_with(":1"));
                    verse.author =
                        bible.LocalizedReference(reference.reference, translation.language);
                } catch (const std::invalid_argument& error) {
                    throw SourceError(category.referencesFile.string() + ":" +
                                      std::to_string(reference.lineNumber) + ": " + error.what());
                }
                group.verses.push_back(std::move(verse));
            }
            all.push_back(std::move(group));
        }
    }
    return all;
}

std::map<std::string, AnswerWordPicker> MakePickers(const ContentSources& sources) {
    std::map<std::string, AnswerWordPicker> pickers;
    for (const LanguageSource& language : sources.languages) {
        pickers.emplace(language.code, AnswerWordPicker(LetterNormalizer(language.mainAlphabet +
                                                                         language.secondAlphabet),
                                                        language.stopWords));
    }
    return pickers;
}

struct LevelTask {
    const CategoryVerses* group = nullptr;
    const Verse* verse = nullptr;
    std::optional<LevelAsset> level;
    std::string skipReason;
};

void BuildLevel(LevelTask& task, const AnswerWordPicker& picker) {
    const Verse& verse = *task.verse;
    if (verse.text.empty()) {
        task.skipReason = "the translation has no text for this verse";
        return;
    }
    const auto question = picker.Pick(verse.text);
    if (!question) {
        task.skipReason =
            "fewer than " + std::to_string(AnswerWordPicker::k_minWords) + " usable answer words";
        return;
    }
    LevelInfo info;
    info.Author = verse.author;
    info.CategoryId = verse.category->id;
    info.TranslationCode = task.group->translation->code;
    info.ImageFileName = verse.imageName;
    task.level = LevelBuilder::Build(*question, std::move(info));
    if (!task.level)
        task.skipReason = "no grid could be made for its answers";
}

std::vector<std::uint8_t> Seal(const std::vector<LevelAsset>& levels, const std::string& name) {
    std::string json;
    std::vector<std::uint8_t> sealed;
    if (!Tessivar::Utils::JsonExtensions::TryToJson(levels, json) ||
        !Tessivar::Utils::MyEncryption::EncryptBytes(
            Tessivar::Utils::MyEncryption::StringToBytes(json), sealed))
        throw std::runtime_error(name + ": the level list could not be sealed");
    return sealed;
}

std::vector<std::vector<std::string>> Quotes(const ContentSources& sources,
                                             const std::vector<CategoryVerses>& verses,
                                             const std::string& language) {
    const TranslationSource* defaultTranslation = sources.TranslationsOf(language).front();
    std::vector<std::vector<std::string>> rows;
    for (const CategoryVerses& group : verses) {
        if (group.translation != defaultTranslation)
            continue;
        for (const Verse& verse : group.verses) {
            if (!verse.text.empty() && verse.text.size() <= ContentBuilder::k_longestQuote)
                rows.push_back({verse.text, verse.author});
        }
    }
    return rows;
}

} // namespace

std::filesystem::path ContentBuilder::CloudFolderBeside(const std::filesystem::path& out) {
    return std::filesystem::absolute(out).lexically_normal().parent_path() / "cloud-storage";
}

BuildSummary ContentBuilder::Run(const BuildOptions& options, std::ostream& report) {
    if (options.seed)
        SystemRandom::Seed(*options.seed);
    const ContentSources sources = ContentSources::Load(options.sources);
    const BibleLibrary bible;
    const std::vector<CategoryVerses> verses = ReadVerses(sources, bible);
    const auto pickers = MakePickers(sources);

    std::vector<LevelTask> tasks;
    for (const CategoryVerses& group : verses) {
        for (const Verse& verse : group.verses)
            tasks.push_back({&group, &verse, std::nullopt, {}});
    }
    ParallelFor(tasks.size(), options.jobs, [&](size_t i) {
        BuildLevel(tasks[i], pickers.at(tasks[i].group->translation->language));
    });

    AssetFolder assets(options.out);
    AssetFolder cloud(options.cloud.empty() ? CloudFolderBeside(options.out) : options.cloud);
    BuildSummary summary{sources.translations.size(), sources.categories.size(), 0, 0};
    // One picture per category and verse, written for every translation that has its level.
    std::map<std::pair<const CategorySource*, std::string>, LevelPicture> pictures;
    size_t next = 0;
    for (const CategoryVerses& group : verses) {
        std::vector<LevelAsset> levels;
        for (; next < tasks.size() && tasks[next].group == &group; ++next) {
            LevelTask& task = tasks[next];
            if (!task.level) {
                ++summary.skippedVerses;
                report << "skipped " << group.translation->code << " " << group.category->id << " "
                       << task.verse->source.reference << " ("
                       << group.category->referencesFile.string() << ":"
                       << task.verse->source.lineNumber << "): " << task.skipReason << "\n";
                continue;
            }
            LevelInfo& info = task.level->LevelInfo;
            info.LevelIndex = static_cast<int>(levels.size());
            LevelPicture& picture = pictures[{group.category, info.ImageFileName}];
            picture.categoryIndex = static_cast<size_t>(group.category - sources.categories.data());
            picture.categoryId = group.category->id;
            picture.imageName = info.ImageFileName;
            picture.verses.emplace_back(group.translation->language, task.verse->text);
            picture.destinations.emplace_back(info.LevelIndex < k_shippedPictures ? &assets
                                                                                  : &cloud,
                                              info.GetImageRelativePath());
            levels.push_back(std::move(*task.level));
        }
        const std::string& code = group.translation->code;
        const std::string name = group.category->id + "_" + code;
        if (levels.size() < options.minimumLevels)
            throw std::runtime_error(
                "category " + group.category->id + " has only " + std::to_string(levels.size()) +
                " levels in " + code + " (at least " + std::to_string(options.minimumLevels) +
                " are needed): add verse references to " + group.category->referencesFile.string());
        assets.Write(std::filesystem::path("Questions") / code / (name + ".bytes"),
                     Seal(levels, name));
        summary.levels += levels.size();
    }

    std::vector<LevelPicture> levelPictures;
    for (auto& [key, picture] : pictures)
        levelPictures.push_back(std::move(picture));
    const std::uint32_t pictureSeed = options.seed.value_or(0);
    PictureWriter::WriteLevelPictures(levelPictures, pictureSeed, options.jobs);

    std::vector<std::vector<std::string>> categoryList;
    std::vector<std::string> categoryIds;
    for (const CategorySource& category : sources.categories) {
        categoryList.push_back({category.id, std::to_string(category.requiredScore)});
        categoryIds.push_back(category.id);
    }
    PictureWriter::WriteCategoryPictures(categoryIds, assets, pictureSeed, options.jobs);
    assets.WriteTable("CategoryList.txt", categoryList);
    for (const LanguageSource& language : sources.languages)
        assets.WriteTable("Quotes/quote_" + language.code + ".txt",
                          Quotes(sources, verses, language.code));
    std::vector<std::vector<std::string>> badWords;
    for (const BadWordSource& word : sources.badWords)
        badWords.push_back({word.word, word.language});
    assets.WriteTable("BadWords.txt", badWords);
    assets.Write("GameConfig.json", sources.gameConfigJson);
    LocalizationWriter::Write(sources, assets);
    if (options.synthesizeAudio)
        MediaWriter::WriteSoundsAndMusic(assets, options.jobs);

    assets.Commit();
    cloud.Commit();
    return summary;
}

} // namespace Halvane::Quillory::Content
