/*
 * Puts together the text parts of a support mail and packs them into one link. Subject and Body
 * read the device and save data when called, and MailtoLink escapes both, so callers pass plain
 * text and must not escape it beforehand.
 */
#include "Game/Sharing/ProblemReport.h"

#include "Engine/Core/Log.h"
#include "Engine/Services/DeviceInfo.h"
#include "Engine/Services/LinkOpener.h"
#include "Game/Save/SaveSystem.h"

namespace Halvane::Quillory {

std::string ProblemReport::Subject() {
    const Engine::DeviceInfo& device = Engine::DeviceInfo::Instance();
    return device.ProductName() + " - " + k_platform + " - Support (v" + device.Version() + ")";
}

std::string ProblemReport::Body(const std::string& message, const LevelInfo* level) {
    const Engine::DeviceInfo& device = Engine::DeviceInfo::Instance();
    std::string body = message + "\n\n";
    body += std::string(k_separator) + "\n";
    body += "Game: " + device.ProductName() + "\n";
    body += "Version: " + device.Version() + "\n";
    body += "OS: " + device.OperatingSystem() + "\n";
    body += "Model: " + device.DeviceModel() + "\n";
    body += "LanguageCode: " + SaveSystem::LoadApp().TranslationCode + "\n";
    if (level) {
        try {
            // Collected apart from the body and added in one piece, so an exception midway leaves
            // out all three level lines rather than a broken part of them.
            std::string lines = "CategoryID: " + level->CategoryId + "\n";
            lines += "Question: " + level->FormattedQuestion + "\n";
            lines += "Author: " + level->Author + "\n";
            body += lines;
        } catch (const std::exception& error) {
            Engine::Log::Exception(error);
        }
    }
    body += std::string(k_separator) + "\n\n";
    return body;
}

std::string ProblemReport::MailtoLink(const std::string& recipient, const std::string& subject,
                                      const std::string& body) {
    // Escaping keeps the link's own "?" and "&" distinct from the player's text: "a & b" becomes
    // "a%20%26%20b", and a line break becomes "%0A". The recipient is inserted as it is.
    return "mailto:" + recipient + "?subject=" + EscapeDataString(subject) +
           "&body=" + EscapeDataString(body);
}

std::string ProblemReport::EscapeDataString(std::string_view text) {
    return Engine::LinkOpener::EscapeDataString(text);
}

} // namespace Halvane::Quillory
