/*
 * Scans the text once, gathering plain characters in a pending buffer and turning accepted tags
 * into style changes. An accepted tag first flushes the pending text under the old style and then
 * changes the state, so text keeps the style it was written in. A rejected tag changes nothing and
 * its characters join the pending text. Bold is a depth count, colours and underlines are stacks
 * whose top applies, and alpha is a single value that the latest tag replaces.
 */
#include "Engine/UI/RichText.h"

#include <cctype>

namespace Engine {

namespace {

// Counted from '<' to '>', so at most 127 characters lie between them; a longer tag is kept as
// text.
constexpr std::size_t k_longestTag = 128;

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    // The cast matters: tolower is undefined for a negative char, which a UTF-8 byte can be.
    c = char(std::tolower(static_cast<unsigned char>(c)));
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// Reads two characters unchecked, so callers check the length first. "80" gives 8 * 16 + 0 = 128,
// or about 0.502.
std::optional<float> HexByte(std::string_view two) {
    int hi = HexDigit(two[0]), lo = HexDigit(two[1]);
    if (hi < 0 || lo < 0)
        return std::nullopt;
    return (hi * 16 + lo) / 255.0f;
}

// The value after "name=", with optional quotes; none when the tag is not that.
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
    // The length test also rejects an empty value such as "color=" and keeps the index below in
    // range. A quoted empty value does pass, as an empty view.
    if (tag.size() <= name.size() + 1 || tag.substr(0, name.size()) != name ||
        tag[name.size()] != '=')
        return std::nullopt;
    std::string_view value = tag.substr(name.size() + 1);
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'')) {
        if (value.back() != value.front())
            return std::nullopt;
        value = value.substr(1, value.size() - 2);
    }
    return value;
}

class Parser {
public:
    std::vector<RichTextRun> Run(std::string_view text) {
        std::size_t i = 0;
        while (i < text.size()) {
            if (text[i] == '<') {
                // If another '<' comes before the next '>', this one is text: in "a < b <b>" the
                // first is kept and the second still gets its turn as a tag.
                std::size_t close = text.find('>', i + 1);
                std::size_t open = text.find('<', i + 1);
                if (close != std::string_view::npos && close - i <= k_longestTag &&
                    (open == std::string_view::npos || open > close) &&
                    Apply(text.substr(i + 1, close - i - 1))) {
                    i = close + 1;
                    continue;
                }
            }
            m_pending += text[i++];
        }
        Flush();
        return std::move(m_runs);
    }

private:
    // True when the tag was consumed. Values are checked before Flush, so a refusal leaves both
    // the runs and the style untouched.
    bool Apply(std::string_view tag) {
        if (tag == "b") {
            Flush();
            ++m_bold;
            return true;
        }
        if (tag == "/b")
            return Pop(m_bold);
        if (auto value = Attribute(tag, "color")) {
            auto c = RichText::ParseHexColor(*value);
            if (!c)
                return false;
            Flush();
            m_colors.push_back(*c);
            return true;
        }
        if (tag == "/color")
            return PopBack(m_colors);
        if (tag == "u") {
            Flush();
            m_underlines.push_back(std::nullopt);
            return true;
        }
        if (tag.size() > 2 && tag.substr(0, 2) == "u ") {
            auto value = Attribute(tag.substr(2), "color");
            auto c = value ? RichText::ParseHexColor(*value) : std::nullopt;
            if (!c)
                return false;
            Flush();
            m_underlines.push_back(c);
            return true;
        }
        if (tag == "/u")
            return PopBack(m_underlines);
        if (auto value = Attribute(tag, "alpha")) {
            if (value->size() != 3 || (*value)[0] != '#')
                return false;
            auto a = HexByte(value->substr(1));
            if (!a)
                return false;
            // No stack here: the value holds until the next alpha tag or the end of the text, and
            // "/alpha" is not a tag.
            Flush();
            m_alpha = a;
            return true;
        }
        if (tag.size() > 7 && tag.substr(0, 7) == "sprite ") {
            auto name = Attribute(tag.substr(7), "name");
            if (!name || name->empty())
                return false;
            // The text before the picture must become a run first, or the picture would come out
            // ahead of it.
            Flush();
            RichTextRun run = Style();
            run.sprite = std::string(*name);
            m_runs.push_back(std::move(run));
            return true;
        }
        return false;
    }

    bool Pop(int& depth) {
        if (depth == 0)
            return false;
        Flush();
        --depth;
        return true;
    }
    template <class Stack> bool PopBack(Stack& stack) {
        if (stack.empty())
            return false;
        Flush();
        stack.pop_back();
        return true;
    }

    RichTextRun Style() const {
        RichTextRun run;
        run.bold = m_bold > 0;
        if (!m_colors.empty())
            run.color = m_colors.back();
        run.alpha = m_alpha;
        run.underline = !m_underlines.empty();
        if (run.underline)
            run.underlineColor = m_underlines.back();
        return run;
    }

    // Text in the style of the previous run is appended to it, so "a<b></b>b" yields the single
    // run "ab". A sprite run is never extended, as its text stays empty.
    void Flush() {
        if (m_pending.empty())
            return;
        RichTextRun run = Style();
        run.text = std::move(m_pending);
        // A moved-from string has unspecified contents, so it is emptied before reuse.
        m_pending.clear();
        if (!m_runs.empty() && m_runs.back().sprite.empty() && m_runs.back().SameStyle(run))
            m_runs.back().text += run.text;
        else
            m_runs.push_back(std::move(run));
    }

    std::vector<RichTextRun> m_runs;
    std::string m_pending;
    int m_bold = 0;
    std::vector<Color> m_colors;
    std::vector<std::optional<Color>> m_underlines;
    std::optional<float> m_alpha;
};

} // namespace

std::optional<Color> RichText::ParseHexColor(std::string_view hex) {
    if ((hex.size() != 7 && hex.size() != 9) || hex[0] != '#')
        return std::nullopt;
    float channels[4] = {0, 0, 0, 1};
    // Seven characters fill three channels and leave alpha at 1; nine fill all four.
    for (std::size_t k = 0; k * 2 + 1 < hex.size(); ++k) {
        auto v = HexByte(hex.substr(1 + k * 2, 2));
        if (!v)
            return std::nullopt;
        channels[k] = *v;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::vector<RichTextRun> RichText::Parse(std::string_view text) {
    return Parser().Run(text);
}

std::vector<RichTextRun> RichText::Plain(std::string_view text) {
    if (text.empty())
        return {};
    RichTextRun run;
    run.text = std::string(text);
    return {run};
}

} // namespace Engine
