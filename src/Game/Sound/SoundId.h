#pragma once
// The sound effects. An effect's clip is the resource "Sounds/" + its name as written here.
#include <string_view>

namespace Halvane::Quillory {

enum class SoundId { ButtonClick, CollectCoin, Hint, CorrectWord, Victory, Wind, Note };

constexpr std::string_view SoundName(SoundId soundId) {
    switch (soundId) {
    case SoundId::ButtonClick:
        return "ButtonClick";
    case SoundId::CollectCoin:
        return "CollectCoin";
    case SoundId::Hint:
        return "Hint";
    case SoundId::CorrectWord:
        return "CorrectWord";
    case SoundId::Victory:
        return "Victory";
    case SoundId::Wind:
        return "Wind";
    case SoundId::Note:
        return "Note";
    }
    return {};
}

} // namespace Halvane::Quillory
