/*
 * Builds the quotation as rich text and fits it to its panel. Setup takes the format text and the
 * answer words and clears their state; the solved and hinted calls then change one word's state,
 * and each change rebuilds the whole text through UpdateUI. There WordText turns each word into
 * markup, Compose puts the pieces into the format, and Fit picks the size. When the component is
 * inactive, or the width changes later, LateUpdate does the fitting instead.
 */
#include "Game/Board/QuestionPanelManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/RectTransform.h"
#include "Game/Accessibility/AccessibilityOptions.h"
#include "Game/Board/WordMark.h"
#include "Tessivar/Utils/Utf16.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace Halvane::Quillory {

namespace {

// The first half of a pair of UTF-16 units that together make one character.
bool IsSurrogateLead(char16_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}

// The word's first letter and the rest, in UTF-8.
std::pair<std::string, std::string> SplitFirst(const std::string& word) {
    const std::u16string units = Tessivar::Utils::Utf16::FromUtf8(word);
    // A character made of two units must not be cut in half, so the first part is then two units
    // long. The min below keeps the start in range for an empty word, where substr would otherwise
    // throw.
    const std::size_t first = units.size() > 1 && IsSurrogateLead(units[0]) ? 2 : 1;
    using Tessivar::Utils::Utf16;
    return {Utf16::ToUtf8(std::u16string_view(units).substr(0, first)),
            Utf16::ToUtf8(std::u16string_view(units).substr(std::min(first, units.size())))};
}

// Moves the colour 30% of the way to black, so a channel of 1 becomes 0.7.
Engine::Color Darkened(Engine::Color c) {
    return Engine::Color::Lerp(c, Engine::Color::Black(), 0.3f);
}

} // namespace

void QuestionPanelManager::Awake() {
    // The options decide both the marks in the text and the range of sizes, so a change needs the
    // text rebuilt as well as refitted.
    Listen(AccessibilityOptions::Changed(), [this] { UpdateUI(); });
}

void QuestionPanelManager::Setup(const LevelAsset& asset) {
    const LevelInfo& info = asset.LevelInfo;
    m_formatted = info.FormattedQuestion;
    m_words = info.AnswerWordListOrginal;
    // These three lists run parallel to m_words and are indexed without further checks, so they
    // must be resized together with it.
    m_solvedMark.assign(m_words.size(), false);
    m_hintedMark.assign(m_words.size(), false);
    m_colors.assign(m_words.size(), Engine::Color::White());
    if (m_parts.authorText)
        m_parts.authorText->SetText(info.Author);

    bool faulty = false;
    // This pass over the plain words only looks for faults, and its text is dropped. UpdateUI
    // composes without asking for faults, which keeps the error from being logged at every change.
    Compose(m_formatted, m_words, &faulty);
    if (faulty)
        Engine::Log::Error("Level " + std::to_string(info.LevelIndex) + " of " + info.CategoryId +
                               " (" + info.TranslationCode +
                               "): the quotation has a placeholder without an answer word, or an "
                               "empty answer word; it is shown as written: " +
                               m_formatted,
                           this);
    UpdateUI();
}

void QuestionPanelManager::UpdateUI_SetSolved(int index, Engine::Color colour) {
    if (index < 0 || index >= int(m_words.size()))
        return;
    m_solvedMark[index] = true;
    m_colors[index] = colour;
    UpdateUI();
}

// A word already solved stays whole, because WordText tests the solved mark first, but it takes
// the new colour.
void QuestionPanelManager::UpdateUI_SetHinted(int index, Engine::Color colour) {
    if (index < 0 || index >= int(m_words.size()))
        return;
    m_hintedMark[index] = true;
    m_colors[index] = colour;
    UpdateUI();
}

void QuestionPanelManager::UpdateUI() {
    std::vector<std::string> pieces;
    pieces.reserve(m_words.size());
    // An empty word must stay an empty piece: wrapped in tags it would no longer be empty, and
    // Compose would not keep its placeholder as written.
    for (int i = 0; i < int(m_words.size()); ++i)
        pieces.push_back(m_words[i].empty() ? std::string() : WordText(i));
    if (m_parts.text)
        m_parts.text->SetText(Compose(m_formatted, pieces));
    // Cleared before the check, so that an inactive panel is still fitted by a later LateUpdate.
    m_fitted = false;
    if (IsActiveAndEnabled())
        Fit();
}

// Words neither found nor hinted still hold the white set by Setup, which is no colour of a line,
// and are left out.
void QuestionPanelManager::Recolour(const std::function<Engine::Color(Engine::Color)>& recolour) {
    for (std::size_t i = 0; i < m_words.size(); ++i)
        if (m_solvedMark[i] || m_hintedMark[i])
            m_colors[i] = recolour(m_colors[i]);
    UpdateUI();
}

void QuestionPanelManager::LateUpdate() {
    if (!m_parts.text)
        return;
    const float width = m_parts.text->Transform().LocalRect().width;
    // A new width breaks the lines differently, so the old fit no longer holds.
    if (!m_fitted || width != m_fittedWidth)
        Fit();
}

void QuestionPanelManager::Fit() {
    Engine::Label* label = m_parts.text.Get();
    if (!label)
        return;
    Engine::RectTransform& rect = label->Transform();
    const float panelHeight = rect.ParentRect().height;
    const bool large = AccessibilityOptions::IsOn(AccessibilityOption::LargeLetters);
    const SizeRange sizes = large ? largeTextSizes : textSizes;
    // The text's rectangle fills the panel, and grows downwards from its top edge.
    rect.pivot.y = 1;
    // Takes back the growth of an earlier fit; otherwise the text would be measured against a
    // rectangle that is already too tall.
    rect.sizeDelta.y = 0;
    label->SetFontSizeRange(sizes.min, sizes.max);
    label->SetAutoSizing(true);
    label->ForceUpdate();
    // Automatic sizing stops at the smallest size, so only there can the text still be too tall.
    // With a panel 200 high and a text needing 260, the rectangle grows by 60.
    if (label->FontSize() <= sizes.min && label->PreferredHeight() > panelHeight) {
        // Even the smallest size does not fit (a long passage, or large letters): the text
        // grows and the panel scrolls.
        label->SetAutoSizing(false);
        label->SetFontSize(sizes.min);
        rect.sizeDelta.y += label->PreferredHeight() - panelHeight;
    }
    if (Engine::ScrollView* view = m_parts.scroll.Get()) {
        // Movement left from an earlier scroll would carry the text away from the top again.
        view->StopMovement();
        view->SetNormalizedPosition({0, 1}); // from the top
    }
    m_fitted = true;
    // Read after the resizing, so that LateUpdate compares with the width this fit really used.
    m_fittedWidth = rect.LocalRect().width;
}

// Wraps a word in bold, colour and underline tags. The hidden letters stay in the text at zero
// alpha so that they keep their width, and the alpha is set back to FF after them so that the text
// that follows is visible. A hinted first letter takes the word's own colour from the outer tag;
// an untouched one gets firstLetterColor from an inner tag.
std::string QuestionPanelManager::WordText(int index) const {
    const std::string& word = m_words[index];
    std::string inner;
    if (m_solvedMark[index]) {
        inner = word;
    } else {
        const auto [first, rest] = SplitFirst(word);
        if (m_hintedMark[index])
            inner = first + "<alpha=#00>" + rest + "<alpha=#FF>";
        else
            inner = "<color=#" + HexOf(firstLetterColor) + ">" + first + "</color><alpha=#00>" +
                    rest + "<alpha=#FF>";
    }
    std::string mark;
    if ((m_solvedMark[index] || m_hintedMark[index]) && WordMark::Shown())
        mark = "<sprite name=\"" + WordMark::SpriteName(index) + "\">";
    // The mark follows the closing tags, which leaves it outside the bold and the underline.
    return "<b><color=#" + HexOf(Darkened(m_colors[index])) + "><u color=#" +
           HexOf(underlineColor) + ">" + inner + "</u></color></b>" + mark;
}

std::string QuestionPanelManager::HexOf(Engine::Color colour) {
    static constexpr char k_digits[] = "0123456789ABCDEF";
    std::string hex;
    for (float channel : {colour.r, colour.g, colour.b, colour.a}) {
        // Clamping keeps the value within 0 and 255, so both halves are valid digits: 0.5 gives
        // 127.5, rounded to 128, written as 80.
        const int value = int(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
        hex += k_digits[value >> 4];
        hex += k_digits[value & 15];
    }
    return hex;
}

// Walks the format once and copies pieces straight to the output without scanning them again, so a
// brace inside a word is never taken for a placeholder.
std::string QuestionPanelManager::Compose(std::string_view format,
                                          const std::vector<std::string>& pieces, bool* faulty) {
    std::string out;
    out.reserve(format.size() + 64 * pieces.size());
    bool fault = false;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        // Tested before placeholders, so that {{0}} comes out as {0} and is not replaced.
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
            out += c;
            ++i;
            continue;
        }
        if (c == '}') {
            out += c;
            fault = true;
            continue;
        }
        if (c != '{') {
            out += c;
            continue;
        }
        std::size_t end = i + 1;
        while (end < format.size() && std::isdigit(static_cast<unsigned char>(format[end])))
            ++end;
        // At least one digit is needed, and at most nine are taken: 999999999 fits an unsigned
        // long, so stoul cannot throw for overflow.
        const bool closed =
            end > i + 1 && end < format.size() && format[end] == '}' && end - (i + 1) <= 9;
        // The size of the list stands for no valid index and fails the range test that follows.
        const std::size_t index =
            closed ? std::stoul(std::string(format.substr(i + 1, end - i - 1))) : pieces.size();
        if (index < pieces.size() && !pieces[index].empty()) {
            out += pieces[index];
            // Stops on the closing brace; the loop's own step moves past it.
            i = end;
        } else {
            // Kept as written: the brace now, the rest as ordinary text.
            out += c;
            fault = true;
        }
    }
    if (faulty)
        *faulty = fault;
    return out;
}

} // namespace Halvane::Quillory
