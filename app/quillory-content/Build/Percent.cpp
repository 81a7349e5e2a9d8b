/*
 * Formats a share, multiplied by 100, with one decimal place: 1 of 8 is 0.125 and prints as "12.5
 * %".
 */
#include "Percent.h"

#include <cstdio>

namespace Halvane::Quillory::Content {

std::string Percent(double share) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f %%", 100.0 * share);
    return text;
}

std::string Percent(size_t part, size_t whole) {
    return Percent(whole == 0 ? 0.0 : static_cast<double>(part) / static_cast<double>(whole));
}

} // namespace Halvane::Quillory::Content
