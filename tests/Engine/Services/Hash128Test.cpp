#include "Engine/Services/Hash128.h"

#include <gtest/gtest.h>

namespace {

// Expected digits from the xxhsum tool (xxhsum -H2), which writes the canonical form.
TEST(Hash128Test, MatchesTheCanonicalXxh3Digits) {
    struct Case {
        const char* text;
        const char* digits;
    };
    const Case cases[] = {
        {"", "99aa06d3014798d86001c324468d497f"},
        {"app_data", "012e03658573b4dfdc14b09206c5cebb"},
        {"game_progress+en-niv+abc", "9d09e6764885de529f93f56d86cef9a8"},
        {"images/en-kjv/abc/1.jpg", "7b8abff43cf9a14ac7947b3b63f05224"},
        {"\xC3\x91\x61nd\xC3\xBA \xE2\x9C\x93", "66d017d944cad7b884e10a1fbb7497bb"}, // "Ñandú ✓"
    };
    for (const Case& c : cases)
        EXPECT_EQ(Engine::Hash128::Compute(c.text).ToString(), c.digits) << '"' << c.text << '"';
}

} // namespace
