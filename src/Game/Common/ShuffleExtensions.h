#pragma once
// In-place shuffle of a list or a text buffer (any sized random-access range), drawing from
// SystemRandom under one hold of its lock.
//
// The exchange pattern is fixed: for each position p from the first to the one before last, the
// element at p is exchanged with one drawn from p + 1 … n − 2, and in the last pass always with
// n − 1. An element thus never stays where it is in the pass that visits it: two elements are
// always exchanged and (a, b, c) always becomes (b, c, a).
#include "Game/Common/SystemRandom.h"

#include <algorithm>
#include <iterator>
#include <ranges>

namespace Halvane::Quillory {

class ShuffleExtensions {
public:
    template <std::ranges::random_access_range Range>
    requires std::ranges::sized_range<Range>
    static void Shuffle(Range&& items) {
        const int count = int(std::ranges::size(items));
        if (count < 2)
            return;
        auto random = SystemRandom::SysRand();
        const auto first = std::ranges::begin(items);
        for (int i = 1; i < count; ++i)
            std::ranges::iter_swap(first + (i - 1), first + random.Next(i, count - 1));
    }
};

} // namespace Halvane::Quillory
