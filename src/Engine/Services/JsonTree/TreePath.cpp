/*
 * Turns outside text into checked tree paths and compares them. Parse cuts the text at its slashes
 * and grows a path from the root through Child, which runs CheckKey on each key, so a path built
 * this way holds only keys that passed. Child returns a new path and leaves its own object
 * unchanged. It extends the key list and the joined text together, which lets equality compare the
 * text alone.
 */
#include "Engine/Services/JsonTree/TreePath.h"

namespace Engine {

namespace {

// Length of the UTF-8 sequence that starts at text[at], 0 when it is malformed or overlong.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(at);
    std::size_t length = lead < 0x80                    ? 1
                         : lead >= 0xC2 && lead <= 0xDF ? 2
                         : lead >= 0xE0 && lead <= 0xEF ? 3
                         : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                        : 0;
    // A sequence cut off by the end of the text is refused here, which keeps the reads below in
    // bounds.
    if (length == 0 || at + length > text.size())
        return 0;
    for (std::size_t i = 1; i < length; ++i)
        if ((byte(at + i) & 0xC0) != 0x80)
            return 0;
    // Overlong forms, surrogates and code points past U+10FFFF.
    unsigned char second = length > 1 ? byte(at + 1) : 0;
    // For example, ED A0 80 would decode to the surrogate U+D800, and E0 80 80 would spell U+0000
    // in three bytes.
    if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F) ||
        (lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second > 0x8F))
        return 0;
    return length;
}

} // namespace

std::string TreePath::CheckKey(std::string_view key) {
    if (key.empty())
        return "a key is empty";
    if (key == "." || key == "..")
        return "\"" + std::string(key) + "\" is not a key";
    // The limit counts bytes, not characters: 128 two-byte letters just fit.
    if (key.size() > k_maxKeyBytes)
        return "a key is longer than " + std::to_string(k_maxKeyBytes) + " bytes";
    for (std::size_t at = 0; at < key.size();) {
        unsigned char c = static_cast<unsigned char>(key[at]);
        if (c < 0x20 || c == 0x7F)
            return "a key holds a control character";
        if (c == '/')
            return "a key holds \"/\"";
        std::size_t length = Utf8SequenceLength(key, at);
        if (length == 0)
            return "a key is not valid UTF-8";
        at += length;
    }
    return {};
}

std::optional<TreePath> TreePath::Parse(std::string_view text, std::string* why) {
    // Only the outer slashes are dropped: "/a/b/" gives the keys a and b, "/" gives the root, but
    // "a//b" has an empty key in the middle and fails.
    while (text.starts_with('/'))
        text.remove_prefix(1);
    while (text.ends_with('/'))
        text.remove_suffix(1);
    TreePath path;
    while (!text.empty()) {
        std::size_t slash = text.find('/');
        std::string_view key = text.substr(0, slash);
        auto child = path.Child(key);
        if (!child) {
            if (why) {
                // Child gives no reason, so the key is checked again; when the key itself is fit,
                // depth is the only cause left.
                std::string reason = CheckKey(key);
                *why = reason.empty()
                           ? "the path is deeper than " + std::to_string(k_maxDepth) + " keys"
                           : reason;
            }
            return std::nullopt;
        }
        path = std::move(*child);
        text = slash == std::string_view::npos ? std::string_view() : text.substr(slash + 1);
    }
    return path;
}

std::optional<TreePath> TreePath::Child(std::string_view key) const {
    if (!CheckKey(key).empty() || m_keys.size() >= k_maxDepth)
        return std::nullopt;
    TreePath child = *this;
    child.m_keys.emplace_back(key);
    // The root's text is empty, so the first key goes in without a slash before it.
    if (!child.m_text.empty())
        child.m_text += '/';
    child.m_text += key;
    return child;
}

bool TreePath::IsWithin(const TreePath& other) const {
    if (other.m_keys.size() > m_keys.size())
        return false;
    // Comparing whole keys keeps "ab" from counting as within "a", as a prefix test on the text
    // would. The root has no keys, so every path is within it.
    for (std::size_t i = 0; i < other.m_keys.size(); ++i)
        if (m_keys[i] != other.m_keys[i])
            return false;
    return true;
}

} // namespace Engine
