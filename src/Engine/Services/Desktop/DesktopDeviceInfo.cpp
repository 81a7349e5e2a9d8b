/*
 * Answers questions about the machine from SDL, environment variables, the network interfaces and
 * small system files, asking again at nearly every call. Only the device identifier is remembered,
 * together with the folder it belongs to, and that folder comes from PersistentDataPath.
 * AssetFolder and LocalCloudFolder turn on the same setting, so the two folders stay a matching
 * pair. Most lookups fall back to a plain default or an empty string when their source has nothing
 * to say.
 */
#include "Engine/Services/Desktop/DesktopDeviceInfo.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Services/Desktop/ShippedFolders.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <pwd.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <fstream>

namespace Engine {

std::unique_ptr<DeviceInfo> DeviceInfo::CreateDefault() {
    return std::make_unique<DesktopDeviceInfo>();
}

namespace {

constexpr float k_defaultDpi = 96;
constexpr const char* k_identifierFile = "device-id";
constexpr const char* k_assetFolderSetting = "QUILLORY_ASSET_DIR";

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string Trim(std::string text) {
    // Taking unsigned char matters: std::isspace is undefined for the negative values a plain char
    // can hold in UTF-8 text.
    auto isSpace = [](unsigned char c) { return std::isspace(c) != 0; };
    while (!text.empty() && isSpace(text.back()))
        text.pop_back();
    std::size_t start = 0;
    while (start < text.size() && isSpace(text[start]))
        ++start;
    return text.substr(start);
}

// A file that cannot be opened gives an empty string, because getline then leaves the line empty.
std::string FirstLine(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return Trim(line);
}

// The value of PRETTY_NAME in os-release, without its quotes.
std::string DistributionName() {
    std::ifstream in("/etc/os-release");
    for (std::string line; std::getline(in, line);) {
        constexpr std::string_view key = "PRETTY_NAME=";
        if (line.starts_with(key)) {
            std::string value = line.substr(key.size());
            // At least two characters are needed, or size() - 2 would wrap round; a lone quote is
            // kept as it is.
            if (value.size() >= 2 && (value.front() == '"' || value.front() == '\''))
                value = value.substr(1, value.size() - 2);
            return value;
        }
    }
    return "";
}

} // namespace

Vector2 DesktopDeviceInfo::ScreenSize() const {
    return Runtime::Exists() ? Runtime::Current().ScreenSize() : Vector2{};
}

float DesktopDeviceInfo::Dpi() const {
    float dpi = 0;
    // SDL is asked only once its video part is running; a failed query or a zero answer also ends
    // in the default.
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) == 0 && dpi > 0)
        return dpi;
    return k_defaultDpi;
}

Rect DesktopDeviceInfo::SafeArea() const {
    Vector2 size = ScreenSize();
    // The origin is the bottom left corner. A 1000 x 800 window with insets left 10, right 20, top
    // 30 and bottom 40 gives {10, 40, 970, 730}.
    return {m_insets.left, m_insets.bottom, size.x - m_insets.left - m_insets.right,
            size.y - m_insets.top - m_insets.bottom};
}

NetworkReachability DesktopDeviceInfo::Reachability() const {
    if (m_reachability)
        return *m_reachability;
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0)
        return NetworkReachability::NotReachable;
    bool reachable = false;
    for (ifaddrs* i = interfaces; i && !reachable; i = i->ifa_next) {
        // An interface may be listed without an address, so the pointer is tested before its
        // family is read.
        bool hasAddress = i->ifa_addr &&
                          (i->ifa_addr->sa_family == AF_INET || i->ifa_addr->sa_family == AF_INET6);
        bool up = (i->ifa_flags & IFF_UP) && (i->ifa_flags & IFF_RUNNING);
        reachable = hasAddress && up && !(i->ifa_flags & IFF_LOOPBACK);
    }
    freeifaddrs(interfaces);
    return reachable ? NetworkReachability::ReachableViaLocalAreaNetwork
                     : NetworkReachability::NotReachable;
}

std::filesystem::path DesktopDeviceInfo::PersistentDataPath() const {
    // Relative values of XDG_DATA_HOME are to be ignored.
    std::filesystem::path base = Environment("XDG_DATA_HOME");
    // HOME comes next, then the user database; if both have nothing, the result is relative to the
    // working directory.
    if (base.empty() || base.is_relative()) {
        std::filesystem::path home = Environment("HOME");
        if (home.empty())
            if (const passwd* user = getpwuid(getuid()))
                home = user->pw_dir;
        base = home / ".local" / "share";
    }
    return base / "quillory";
}

std::filesystem::path DesktopDeviceInfo::AssetFolder() const {
    std::string folder = Environment(k_assetFolderSetting);
    return folder.empty() ? ShippedFolders::OfThisProgram().assets : std::filesystem::path(folder);
}

std::filesystem::path DesktopDeviceInfo::LocalCloudFolder() const {
    return Environment(k_assetFolderSetting).empty() ? ShippedFolders::OfThisProgram().cloudStorage
                                                     : DeviceInfo::LocalCloudFolder();
}

std::string DesktopDeviceInfo::ProductName() const {
    return QUILLORY_PRODUCT_NAME;
}
std::string DesktopDeviceInfo::Version() const {
    return QUILLORY_VERSION;
}

std::string DesktopDeviceInfo::OperatingSystem() const {
    utsname system{};
    std::string kernel = uname(&system) == 0 ? std::string(system.sysname) + " " + system.release
                                             : std::string("Linux");
    std::string distribution = DistributionName();
    return distribution.empty() ? kernel : kernel + " (" + distribution + ")";
}

std::string DesktopDeviceInfo::DeviceModel() const {
    const std::filesystem::path dmi = "/sys/devices/virtual/dmi/id";
    // The outer Trim removes the joining space when a part is missing, so two missing files give
    // an empty model and the machine's architecture is answered instead.
    std::string model = Trim(FirstLine(dmi / "sys_vendor") + " " + FirstLine(dmi / "product_name"));
    if (!model.empty())
        return model;
    utsname system{};
    return uname(&system) == 0 ? std::string(system.machine) : std::string("PC");
}

std::string DesktopDeviceInfo::DeviceUniqueIdentifier() const {
    std::filesystem::path folder = PersistentDataPath();
    // The folder is compared because it follows the environment, which can change between calls;
    // an empty identifier is never reused.
    if (folder == m_identifierFolder && !m_identifier.empty())
        return m_identifier;
    m_identifierFolder = folder;
    m_identifier = KeptIdentifier(folder / k_identifierFile);
    return m_identifier;
}

std::string DesktopDeviceInfo::SystemLanguage() const {
    // The first of these that is set names the language of messages.
    std::string locale;
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = Environment(name);
        if (!locale.empty())
            break;
    }
    // "de_DE.UTF-8" gives "de" and "fr:en" gives "fr"; "C.UTF-8" gives "C", which counts as no
    // language. The comparison comes before the lowering because those names are upper case.
    std::string language = locale.substr(0, locale.find_first_of(":_.@"));
    if (language == "C" || language == "POSIX")
        return "";
    for (char& c : language)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return language;
}

} // namespace Engine
