/*
 * Converts bytes to padded Base64 text and back. Encode packs up to three bytes into a 24-bit
 * group and cuts it into four 6-bit indexes of k_alphabet. TryDecode reverses this through ValueOf
 * and accepts only canonical text.
 */
#include "Game/Save/Base64.h"

namespace Halvane::Quillory {

namespace {

constexpr std::string_view k_alphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Gives -1 for '=' too, so padding anywhere but at the end makes TryDecode fail.
int ValueOf(char c) {
    auto position = k_alphabet.find(c);
    return position == std::string_view::npos ? -1 : int(position);
}

} // namespace

std::string Base64::Encode(const std::vector<std::uint8_t>& bytes) {
    std::string text;
    // Rounds up to whole groups: 4 bytes need (4 + 2) / 3 * 4 = 8 characters.
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        std::size_t count = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t group = std::uint32_t(bytes[i]) << 16;
        if (count > 1)
            group |= std::uint32_t(bytes[i + 1]) << 8;
        if (count > 2)
            group |= bytes[i + 2];
        // A group of count bytes fills count + 1 characters: the single byte 0x4D gives "TQ==".
        for (std::size_t k = 0; k < 4; ++k)
            text += k <= count ? k_alphabet[(group >> (18 - 6 * k)) & 63] : '=';
    }
    return text;
}

// Empty text succeeds with no bytes; after a failure, bytes may still hold the groups decoded
// before it.
bool Base64::TryDecode(std::string_view text, std::vector<std::uint8_t>& bytes) {
    bytes.clear();
    if (text.size() % 4 != 0)
        return false;
    for (std::size_t i = 0; i < text.size(); i += 4) {
        bool last = i + 4 == text.size();
        std::size_t padding = 0;
        if (last)
            padding = text[i + 3] == '=' ? (text[i + 2] == '=' ? 2 : 1) : 0;
        std::uint32_t group = 0;
        for (std::size_t k = 0; k < 4 - padding; ++k) {
            int value = ValueOf(text[i + k]);
            if (value < 0)
                return false;
            group = group << 6 | std::uint32_t(value);
        }
        // Realigns a short group: "TQ==" gives 0x4D0, shifted by 12 to 0x4D0000, hence the byte
        // 0x4D; "TR==" gives 0x4D1000 and is refused below.
        group <<= 6 * padding;
        // The bits below the last whole byte must be zero in canonical Base64.
        if (padding > 0 && (group & ((1u << (8 * padding)) - 1)) != 0)
            return false;
        for (std::size_t k = 0; k < 3 - padding; ++k)
            bytes.push_back(std::uint8_t(group >> (16 - 8 * k)));
    }
    return true;
}

} // namespace Halvane::Quillory
