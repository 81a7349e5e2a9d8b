#pragma once
// One quotation of the loading screen and the daily notifications: the verse and its reference
// line. Its JSON form has the members "Verse" and "Author".
#include "Tessivar/Utils/JsonMember.h"

#include <string>
#include <tuple>

namespace Halvane::Quillory {

class Quote {
public:
    std::string Verse;
    std::string Author;

    Quote() = default;
    Quote(std::string verse, std::string author)
        : Verse(std::move(verse)), Author(std::move(author)) {}

    bool operator==(const Quote&) const = default;

    static constexpr auto JsonMembers() {
        using Tessivar::Utils::JsonMember;
        return std::tuple{JsonMember{"Verse", &Quote::Verse}, JsonMember{"Author", &Quote::Author}};
    }
};

} // namespace Halvane::Quillory
