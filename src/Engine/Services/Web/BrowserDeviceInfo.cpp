/*
 * Answers the engine's questions about screen, network, folders and language from the page's
 * script, the running engine or fixed values. Strings made by the script pass through Taken, which
 * copies and frees them. Only the identifier is cached here; whatever comes from the page is asked
 * for again at each call.
 */
#include "Engine/Services/Web/BrowserDeviceInfo.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Services/Web/PersistentFolder.h"

#include <cctype>
#include <cstdlib>
#include <emscripten.h>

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

// Takes over a string the script allocated: it is copied before the free, and null gives an empty
// string.
std::string Taken(char* text) {
    std::string taken = text ? text : "";
    std::free(text);
    return taken;
}

} // namespace

// While no Runtime exists the size is zero, and SafeArea, built from it, is an empty rectangle.
Vector2 BrowserDeviceInfo::ScreenSize() const {
    return Runtime::Exists() ? Runtime::Current().ScreenSize() : Vector2{};
}

// A pixel ratio of 1.5 gives 144.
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
    return "/assets";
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
    // The folder must be synced to outlast the page, so a write-out is requested as soon as the
    // identifier is obtained; later calls answer from m_identifier.
    if (m_identifier.empty()) {
        m_identifier = KeptIdentifier(PersistentDataPath() / k_identifierFile);
        PersistentFolder::Sync();
    }
    return m_identifier;
}

std::string BrowserDeviceInfo::SystemLanguage() const {
    std::string language = Taken(quillory_browser_language());
    // "en-US" is cut to "en"; without a separator find_first_of gives npos and the whole string
    // stays.
    language = language.substr(0, language.find_first_of("-_"));
    for (char& c : language)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return language;
}

} // namespace Engine
