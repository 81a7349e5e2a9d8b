/*
 * Checks Base64 in both directions on known pairs, and that decoding refuses text with a wrong
 * length, misplaced padding, foreign characters or leftover bits.
 */
#include "Game/Save/Base64.h"

#include <gtest/gtest.h>

using Halvane::Quillory::Base64;

namespace {
std::vector<std::uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}
} // namespace

TEST(Base64Test, EncodesAndDecodesTheStandardVectors) {
    const std::pair<const char*, const char*> vectors[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"\xff\xfe\xfd", "//79"},
    };
    for (auto [plain, encoded] : vectors) {
        EXPECT_EQ(Base64::Encode(Bytes(plain)), encoded);
        std::vector<std::uint8_t> decoded;
        ASSERT_TRUE(Base64::TryDecode(encoded, decoded)) << encoded;
        EXPECT_EQ(decoded, Bytes(plain)) << encoded;
    }
}

TEST(Base64Test, RejectsMalformedText) {
    // "Zh==" has a valid length and padding but leftover bits: 'h' is 33, 100001, whose low four
    // bits are not zero as in "Zg==", where 'g' is 32.
    for (const char* text : {"Zg=", "Zm9", "Z===", "Zg==Zg==", "Zm9v\n", "Zm 9",
                             "Zh==", "Zm9=", "*m9v", "====", "Zg=a"}) {
        std::vector<std::uint8_t> decoded;
        EXPECT_FALSE(Base64::TryDecode(text, decoded)) << text;
    }
}
