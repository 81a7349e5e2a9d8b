#pragma once
// Gives a group of labels one common font size: the size at which the widest of them fits its
// box (used for the letters of the board).
#include "Engine/UI/Label.h"

#include <vector>

namespace Halvane::Quillory {

class TextAutoSizeHelper {
public:
    static void AutoSize(const std::vector<Engine::Label*>& textObjects);
};

} // namespace Halvane::Quillory
