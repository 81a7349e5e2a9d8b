#pragma once
// Device and app information on a desktop computer. The screen is the engine's window; its safe
// area is the whole window unless a test simulates insets. The network counts as reachable when
// a network interface other than loopback is up, unless a test overrides it.
//
// Folders: persistent data in $XDG_DATA_HOME/quillory (~/.local/share/quillory when unset);
// shipped assets in $QUILLORY_ASSET_DIR with the local cloud storage beside it, or, when unset,
// the folders found from the executable's place (ShippedFolders).
#include "Engine/Services/DeviceInfo.h"

#include <optional>

namespace Engine {

struct SafeAreaInsets {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
};

class DesktopDeviceInfo : public DeviceInfo {
public:
    Vector2 ScreenSize() const override;
    float Dpi() const override;
    Rect SafeArea() const override;
    NetworkReachability Reachability() const override;
    std::filesystem::path PersistentDataPath() const override;
    std::filesystem::path AssetFolder() const override;
    std::filesystem::path LocalCloudFolder() const override;
    std::string ProductName() const override;
    std::string Version() const override;
    std::string OperatingSystem() const override;
    std::string DeviceModel() const override;
    std::string DeviceUniqueIdentifier() const override;
    std::string SystemLanguage() const override;

    // Test hooks: pretend the window has unsafe borders, or that the network is (un)reachable.
    void SimulateSafeAreaInsets(SafeAreaInsets insets) { m_insets = insets; }
    void OverrideReachability(std::optional<NetworkReachability> reachability) {
        m_reachability = reachability;
    }

private:
    SafeAreaInsets m_insets;
    std::optional<NetworkReachability> m_reachability;
    mutable std::filesystem::path m_identifierFolder;
    mutable std::string m_identifier;
};

} // namespace Engine
