#pragma once
// The problem report as an e-mail: its subject, its body (the player's message, then what
// the support needs to know: the game, the device, the translation and the level on the board)
// and the "mailto:" link that carries them, every text escaped so that any character reaches
// the mail program intact.
#include "Game/Puzzle/LevelInfo.h"

#include <string>
#include <string_view>

namespace Halvane::Quillory {

class ProblemReport {
public:
    // "<product> - Android - Support (v<version>)"
    static std::string Subject();
    // The message, an empty line, then the lines between two "--------"; level is the one on the
    // board, or none.
    static std::string Body(const std::string& message, const LevelInfo* level);
    // "mailto:" + recipient + "?subject=" + escaped subject + "&body=" + escaped body.
    static std::string MailtoLink(const std::string& recipient, const std::string& subject,
                                  const std::string& body);
    // RFC 3986 data-string escaping: every byte of the UTF-8 text other than letters, digits
    // and "-", ".", "_", "~" becomes "%" and two upper-case hex digits.
    static std::string EscapeDataString(std::string_view text);

    static constexpr const char* k_platform = "Android"; // the desktop build plays that part
    static constexpr const char* k_separator = "--------";
};

} // namespace Halvane::Quillory
