/*
 * Checks and cleans player names with one shared scan, so that both answers follow the same rule:
 * a name passes exactly when stripping would remove nothing from it. The scan moves through the
 * UTF-8 bytes a character at a time and hands each one to one of two callbacks.
 */
#include "Tessivar/Utils/DisplayName.h"

#include "Engine/Core/Utf8.h"

namespace Tessivar::Utils {

namespace {

bool IsHidden(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029 || c == 0x061C ||
           c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069) || (c >= 0x200B && c <= 0x200D) || c == 0x2060 ||
           c == 0xFEFF;
}

// Calls keep(start, length) for each shown character and hidden() for each other one or each
// malformed byte.
template <class Keep, class Hidden> void Walk(std::string_view name, Keep keep, Hidden hidden) {
    for (std::size_t at = 0; at < name.size();) {
        std::size_t length = Engine::Utf8::SequenceLength(name, at);
        if (length == 0) {
            hidden();
            // Only one byte is skipped, so a valid character right after a broken one is still
            // found.
            ++at;
            continue;
        }
        if (IsHidden(Engine::Utf8::CodePoint(name, at, length)))
            hidden();
        else
            keep(at, length);
        at += length;
    }
}

} // namespace

bool DisplayName::IsAcceptable(std::string_view name) {
    bool acceptable = true;
    Walk(
        name, [](std::size_t, std::size_t) {}, [&] { acceptable = false; });
    return acceptable;
}

std::string DisplayName::Stripped(std::string_view name) {
    std::string kept;
    Walk(
        name, [&](std::size_t at, std::size_t length) { kept += name.substr(at, length); }, [] {});
    return kept;
}

} // namespace Tessivar::Utils
