#pragma once
// Writes the meanings of every answer of every translation into the assets folder, beside the
// level files (content/README.md, "Word meanings"):
//
//   Meanings/meanings_<translation>.txt   from WordNet, the tool's rules and the editors' table
//   Meanings/gcide_<translation>.txt      from GCIDE, under GCIDE's licence:
//   Meanings/GCIDE-COPYING.txt            GCIDE's licence notice and the GNU GPL, version 2
//   Meanings/WordNet-LICENSE.txt          WordNet's licence, which its copies carry
//
// Each line: the answer in lower case as its verse writes it, the modern form of an old form
// (empty otherwise), the sentence to show. The game reads them with WordMeanings.
#include "AssetFolder.h"

#include "Game/Puzzle/LevelInfo.h"

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace Halvane::Quillory::Content {

struct TranslationAnswers {
    std::string code;
    std::string language;
    std::vector<const LevelInfo*> levels;
};

class MeaningsWriter {
public:
    static constexpr const char* k_folder = "Meanings";
    static constexpr const char* k_gplText = "/usr/share/common-licenses/GPL-2";

    // sources: the content folder, for the editors' tables under meanings/. The report receives
    // a line of figures per translation.
    static void Write(const std::filesystem::path& sources,
                      const std::vector<TranslationAnswers>& translations,
                      const AssetFolder& assets, std::ostream& report);
};

} // namespace Halvane::Quillory::Content
