#pragma once
// One level: the quotation with its answers, and the letter grid that hides them. A level read
// from a file is checked with LevelValidator before the board uses it.
#include "Game/Puzzle/LetterGrid.h"
#include "Game/Puzzle/LevelInfo.h"
#include "Tessivar/Utils/JsonMember.h"

#include <tuple>

namespace Halvane::Quillory {

class LevelAsset {
public:
    Quillory::LevelInfo LevelInfo;
    Quillory::LetterGrid LetterGrid;

    LevelAsset() = default;
    LevelAsset(Quillory::LevelInfo levelInfo, Quillory::LetterGrid letterGrid);

    bool operator==(const LevelAsset&) const = default;

    static constexpr auto JsonMembers() {
        using Tessivar::Utils::JsonMember;
        return std::tuple{JsonMember{"level_info", &LevelAsset::LevelInfo},
                          JsonMember{"letter_grid", &LevelAsset::LetterGrid}};
    }
};

} // namespace Halvane::Quillory
