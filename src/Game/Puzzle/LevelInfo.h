#pragma once
// The quotation of a level, its answer words and the level's identity.
#include "Tessivar/Utils/JsonMember.h"

#include <string>
#include <tuple>
#include <vector>

namespace Halvane::Quillory {

class LevelInfo {
public:
    // Composite format text: {i} stands where answer word i is written.
    std::string FormattedQuestion;
    // The answer words as the quotation writes them, in answer order.
    std::vector<std::string> AnswerWordListOrginal;
    // The same words spelled with the grid's letters; the grid and the fill use this list.
    std::vector<std::string> AnswerWordListNormalized;
    std::string Author;
    std::string CategoryId;
    std::string TranslationCode;
    // 0-based position of the level within its category.
    int LevelIndex = 0;
    // Base name of the level's picture, without folder or extension.
    std::string ImageFileName;
    // Granted when the level is solved for the first time.
    int Score = 0;

    // "images/" + TranslationCode + "/" + CategoryId + "/" + ImageFileName + ".jpg"
    std::string GetImageRelativePath() const;

    bool operator==(const LevelInfo&) const = default;

    static constexpr auto JsonMembers() {
        using Tessivar::Utils::JsonMember;
        return std::tuple{
            JsonMember{"formatted_question", &LevelInfo::FormattedQuestion},
            JsonMember{"answer_word_list_orginal", &LevelInfo::AnswerWordListOrginal},
            JsonMember{"answer_word_list_normalized", &LevelInfo::AnswerWordListNormalized},
            JsonMember{"author", &LevelInfo::Author},
            JsonMember{"category_id", &LevelInfo::CategoryId},
            JsonMember{"translation_code", &LevelInfo::TranslationCode},
            JsonMember{"level_index", &LevelInfo::LevelIndex},
            JsonMember{"image_file_name", &LevelInfo::ImageFileName},
            JsonMember{"score", &LevelInfo::Score}};
    }
};

} // namespace Halvane::Quillory
