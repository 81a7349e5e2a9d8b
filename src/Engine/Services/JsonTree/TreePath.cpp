/*
 * Builds checked paths one key at a time: Parse cuts a text at its slashes and hands each piece to
 * Child, which applies CheckKey and the depth limit before extending a copy. Child grows the key
 * list and the joined text together, so they must stay in step: equality compares the text,
 * IsWithin the keys.
 */
#include "Engine/Services/JsonTree/TreePath.h"

#include "Engine/Core/Utf8.h"

namespace Engine {

std::string TreePath::CheckKey(std::string_view key) {
    if (key.empty())
        return "a key is empty";
    if (key == "." || key == "..")
        return "\"" + std::string(key) + "\" is not a key";
    if (key.size() > k_maxKeyBytes)
        return "a key is longer than " + std::to_string(k_maxKeyBytes) + " bytes";
    // Moves by whole UTF-8 sequences; a length of 0 must return, or the loop would never advance.
    for (std::size_t at = 0; at < key.size();) {
        unsigned char c = static_cast<unsigned char>(key[at]);
        if (c < 0x20 || c == 0x7F)
            return "a key holds a control character";
        if (c == '/')
            return "a key holds \"/\"";
        std::size_t length = Utf8::SequenceLength(key, at);
        if (length == 0)
            return "a key is not valid UTF-8";
        at += length;
    }
    return {};
}

std::optional<TreePath> TreePath::Parse(std::string_view text, std::string* why) {
    while (text.starts_with('/'))
        text.remove_prefix(1);
    while (text.ends_with('/'))
        text.remove_suffix(1);
    TreePath path;
    // Outer slashes are gone by now, so "/" gives the root, but "a//b" yields an empty key and
    // fails.
    while (!text.empty()) {
        std::size_t slash = text.find('/');
        std::string_view key = text.substr(0, slash);
        auto child = path.Child(key);
        if (!child) {
            if (why) {
                // Child gives no reason, so the key is checked again; if it is fit, depth was the
                // cause.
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
    if (!child.m_text.empty())
        child.m_text += '/';
    child.m_text += key;
    return child;
}

bool TreePath::IsWithin(const TreePath& other) const {
    if (other.m_keys.size() > m_keys.size())
        return false;
    // Comparing whole keys keeps "ab" from counting as within "a".
    for (std::size_t i = 0; i < other.m_keys.size(); ++i)
        if (m_keys[i] != other.m_keys[i])
            return false;
    return true;
}

} // namespace Engine
