#include "Engine/Services/Web/BrowserDeviceInfo.h"

#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Services/Web/PersistentFolder.h"
#include "Engine/Services/WholeFile.h"

#include <cctype>
#include <cstdlib>
#include <ctime>
#include <emscripten.h>
#include <random>

namespace Engine {

std::unique_ptr<DeviceInfo> DeviceInfo::CreateDefault() {
    return std::make_unique<BrowserDeviceInfo>();
}

extern "C" {
// BrowserDeviceInfo.js
int quillory_browser_online();
double quillory_browser_pixel_ratio();
char* quillory_browser_language();
char* quillory_browser_agent();
}

namespace {

constexpr const char* k_identifierFile = "device-id";

std::string Taken(char* text) {
    std::string taken = text ? text : "";
    std::free(text);
    return taken;
}

bool IsIdentifier(const std::string& text) {
    if (text.size() != 32)
        return false;
    for (char c : text)
        if (!std::isxdigit(static_cast<unsigned char>(c)) ||
            std::isupper(static_cast<unsigned char>(c)))
            return false;
    return true;
}

} // namespace

Vector2 BrowserDeviceInfo::ScreenSize() const {
    return Runtime::Exists() ? Runtime::Current().ScreenSize() : Vector2{};
}

float BrowserDeviceInfo::Dpi() const {
    // A CSS pixel is a 96th of an inch.
    return float(96 * quillory_browser_pixel_ratio());
}

Rect BrowserDeviceInfo::SafeArea() const {
    Vector2 screen = ScreenSize();
    return {0, 0, screen.x, screen.y};
}

NetworkReachability BrowserDeviceInfo::Reachability() const {
    return quillory_browser_online() ? NetworkReachability::ReachableViaLocalAreaNetwork
                                     : NetworkReachability::NotReachable;
}

std::filesystem::path BrowserDeviceInfo::PersistentDataPath() const {
    return PersistentFolder::k_path;
}

std::filesystem::path BrowserDeviceInfo::AssetFolder() const {
    return QUILLORY_ASSET_DIR;
}

std::string BrowserDeviceInfo::ProductName() const {
    return QUILLORY_PRODUCT_NAME;
}

std::string BrowserDeviceInfo::Version() const {
    return QUILLORY_VERSION;
}

std::string BrowserDeviceInfo::OperatingSystem() const {
    return "Web (" + Taken(quillory_browser_agent()) + ")";
}

std::string BrowserDeviceInfo::DeviceModel() const {
    return "Browser";
}

std::string BrowserDeviceInfo::DeviceUniqueIdentifier() const {
    if (!m_identifier.empty())
        return m_identifier;
    std::filesystem::path file = PersistentDataPath() / k_identifierFile;
    auto stored = ReadWholeFile(file);
    std::string identifier = stored ? std::string(stored->begin(), stored->end()) : "";
    if (!IsIdentifier(identifier)) {
        std::random_device device; // the browser's crypto.getRandomValues
        constexpr char digits[] = "0123456789abcdef";
        identifier.assign(32, '0');
        for (char& c : identifier)
            c = digits[device() % 16];
        if (WriteWholeFile(file, identifier))
            PersistentFolder::Sync();
        else
            Log::Warning("Could not store the device identifier in " + file.string());
    }
    m_identifier = identifier;
    return identifier;
}

std::string BrowserDeviceInfo::SystemLanguage() const {
    std::string language = Taken(quillory_browser_language());
    language = language.substr(0, language.find_first_of("-_"));
    for (char& c : language)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return language;
}

LocalDateTime BrowserDeviceInfo::LocalNow() const {
    using namespace std::chrono;
    auto now = floor<milliseconds>(system_clock::now());
    std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    return LocalDateTime{(now + std::chrono::seconds(local.tm_gmtoff)).time_since_epoch()};
}

std::int64_t BrowserDeviceInfo::TickCountMilliseconds() const {
    return Engine::TickCountMilliseconds();
}

} // namespace Engine
