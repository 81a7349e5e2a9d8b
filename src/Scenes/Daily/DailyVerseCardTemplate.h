#pragma once
// The "Daily verse" card: a light pill as wide as its place, the day's state on it.
#include "Game/Daily/DailyVerseCard.h"

namespace Halvane::Quillory {

class DailyVerseCardTemplate {
public:
    static DailyVerseCard* Create(Engine::Object* place);
};

} // namespace Halvane::Quillory
