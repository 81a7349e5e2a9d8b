#pragma once
// A path in a JSON tree: a list of child keys, written with "/" between them; the root has none.
// Keys come from outside (URLs, stored documents), so every key is checked where a path is made:
// not empty, not "." or "..", valid UTF-8 without control characters or "/", and at most
// k_maxKeyBytes long; a path has at most k_maxDepth keys.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class TreePath {
public:
    static constexpr std::size_t k_maxKeyBytes = 256;
    static constexpr std::size_t k_maxDepth = 32;

    TreePath() = default; // the root

    // The path of a slash-separated text ("a/b", leading and trailing slashes ignored); none
    // when a key is unfit, with the reason in `why` when given.
    static std::optional<TreePath> Parse(std::string_view text, std::string* why = nullptr);
    // Empty when the key is fit, else the reason.
    static std::string CheckKey(std::string_view key);

    // The child path; none when the key is unfit or the path would grow too deep.
    std::optional<TreePath> Child(std::string_view key) const;

    const std::vector<std::string>& Keys() const { return m_keys; }
    bool IsRoot() const { return m_keys.empty(); }
    // The keys joined with "/"; empty for the root.
    const std::string& Text() const { return m_text; }
    // True when this path is other or lies below it.
    bool IsWithin(const TreePath& other) const;

    bool operator==(const TreePath& other) const { return m_text == other.m_text; }

private:
    std::vector<std::string> m_keys;
    std::string m_text;
};

} // namespace Engine
