#pragma once
// What the game may ask about the device it runs on and about the app itself.
#include "Engine/Math/Rect.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Services/Service.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>

namespace Engine {

enum class NetworkReachability {
    NotReachable,
    ReachableViaCarrierDataNetwork,
    ReachableViaLocalAreaNetwork
};

// A moment of the local wall clock, to the millisecond.
using LocalDateTime = std::chrono::local_time<std::chrono::milliseconds>;

class DeviceInfo : public Service<DeviceInfo> {
public:
    virtual ~DeviceInfo() = default;
    static std::unique_ptr<DeviceInfo> CreateDefault();

    // Screen in pixels; the safe area is the part free of notches and system bars, in screen
    // pixels with the origin at the bottom left.
    virtual Vector2 ScreenSize() const = 0;
    virtual float Dpi() const = 0;
    virtual Rect SafeArea() const = 0;

    virtual NetworkReachability Reachability() const = 0;
    bool IsNetworkReachable() const { return Reachability() != NetworkReachability::NotReachable; }

    // Where the app keeps what it writes, and the read-only folder of shipped assets.
    virtual std::filesystem::path PersistentDataPath() const = 0;
    virtual std::filesystem::path AssetFolder() const = 0;
    // The folder that stands in for the cloud file storage when no server is named.
    virtual std::filesystem::path LocalCloudFolder() const {
        return AssetFolder().parent_path() / "cloud-storage";
    }

    virtual std::string ProductName() const = 0;
    virtual std::string Version() const = 0;
    virtual std::string OperatingSystem() const = 0;
    virtual std::string DeviceModel() const = 0;
    // Random, made on the first request of an installation and kept from then on.
    virtual std::string DeviceUniqueIdentifier() const = 0;
    // The user's language as a lower-case code ("en"), empty when unknown.
    virtual std::string SystemLanguage() const = 0;

    // The C library's local time (its time zone), and the steady clock.
    virtual LocalDateTime LocalNow() const;
    virtual std::int64_t TickCountMilliseconds() const;

protected:
    // The identifier kept in file: read back, or made and written there when the file holds
    // none (a failed write is logged and the identifier still answered).
    static std::string KeptIdentifier(const std::filesystem::path& file);
};

} // namespace Engine
