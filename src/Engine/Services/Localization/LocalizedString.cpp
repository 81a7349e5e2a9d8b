/*
 * Fetches a text in the selected language and fills in its variables in one pass from left to
 * right.
 */
#include "Engine/Services/Localization/LocalizedString.h"

#include "Engine/Services/Localization/Localization.h"

namespace Engine {

std::string LocalizedString::GetLocalizedString() const {
    return Format(Localization::Instance().GetString(m_table, m_key), m_variables);
}

std::string LocalizedString::Format(std::string_view text, const Variables& variables) {
    std::string result;
    result.reserve(text.size());
    std::size_t position = 0;
    while (position < text.size()) {
        std::size_t open = text.find('{', position);
        // Without an opening brace this is npos too, so one test below covers both cases and
        // copies the rest as it is.
        std::size_t close = open == std::string_view::npos ? open : text.find('}', open + 1);
        if (close == std::string_view::npos) {
            result += text.substr(position);
            break;
        }
        result += text.substr(position, open - position);
        // In "Score: {score}" the braces are at 7 and 13, so the name is the 5 characters from 8.
        auto variable = variables.find(text.substr(open + 1, close - open - 1));
        if (variable != variables.end()) {
            result += std::to_string(variable->second);
            position = close + 1;
        } else {
            // Not a variable: keep the brace and look for one further on.
            result += '{';
            // Going on right after the brace lets "{a {score}" still fill in the inner name, after
            // "a {score" was not found.
            position = open + 1;
        }
    }
    return result;
}

} // namespace Engine
