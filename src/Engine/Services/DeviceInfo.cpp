/*
 * Supplies what every DeviceInfo shares: clock readings and an identifier persisted in a file.
 * KeptIdentifier accepts the file's first line only when it is 32 lower-case hexadecimal digits;
 * otherwise it draws a new identifier and tries to write it. Nothing is cached here, so each call
 * reads the file again.
 */
#include "Engine/Services/DeviceInfo.h"

#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Services/WholeFile.h"

#include <cctype>
#include <ctime>
#include <random>

namespace Engine {

namespace {

bool IsIdentifier(std::string_view text) {
    if (text.size() != 32)
        return false;
    for (char c : text)
        if (!std::isxdigit(static_cast<unsigned char>(c)) ||
            std::isupper(static_cast<unsigned char>(c)))
            return false;
    return true;
}

std::string NewIdentifier() {
    constexpr char digits[] = "0123456789abcdef";
    std::random_device device;
    std::string identifier(32, '0');
    // 16 divides the generator's 32-bit range evenly, so no digit is favoured.
    for (char& c : identifier)
        c = digits[device() % 16];
    return identifier;
}

// The file's first line without the white space around it.
std::string FirstLine(const std::filesystem::path& file) {
    auto bytes = ReadWholeFile(file);
    std::string text = bytes ? std::string(bytes->begin(), bytes->end()) : "";
    // Without a newline find answers npos, and substr then keeps the whole text.
    text = text.substr(0, text.find('\n'));
    auto isSpace = [](unsigned char c) { return std::isspace(c) != 0; };
    while (!text.empty() && isSpace(text.back()))
        text.pop_back();
    std::size_t start = 0;
    while (start < text.size() && isSpace(text[start]))
        ++start;
    return text.substr(start);
}

} // namespace

LocalDateTime DeviceInfo::LocalNow() const {
    using namespace std::chrono;
    auto now = floor<milliseconds>(system_clock::now());
    std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // Shifting by the zone's offset makes the count read as local time: 12:00 UTC with tm_gmtoff
    // 7200 becomes 14:00.
    return LocalDateTime{(now + std::chrono::seconds(local.tm_gmtoff)).time_since_epoch()};
}

std::int64_t DeviceInfo::TickCountMilliseconds() const {
    return Engine::TickCountMilliseconds();
}

std::string DeviceInfo::KeptIdentifier(const std::filesystem::path& file) {
    std::string identifier = FirstLine(file);
    if (IsIdentifier(identifier))
        return identifier;
    identifier = NewIdentifier();
    if (!WriteWholeFile(file, identifier))
        Log::Warning("Could not store the device identifier in " + file.string());
    return identifier;
}

} // namespace Engine
