#pragma once
// Device and app information in a browser page. The screen is the page's canvas; the network
// counts as reachable while the browser says it is online; the language is the browser's first;
// the identifier is made on the first request and kept in the persistent folder. Persistent data
// lives in the persistent folder (PersistentFolder.h), shipped assets in /assets, which
// FetchedResourceStore fills.
#include "Engine/Services/DeviceInfo.h"

namespace Engine {

class BrowserDeviceInfo : public DeviceInfo {
public:
    Vector2 ScreenSize() const override;
    float Dpi() const override;
    Rect SafeArea() const override;
    NetworkReachability Reachability() const override;
    std::filesystem::path PersistentDataPath() const override;
    std::filesystem::path AssetFolder() const override;
    std::string ProductName() const override;
    std::string Version() const override;
    std::string OperatingSystem() const override;
    std::string DeviceModel() const override;
    std::string DeviceUniqueIdentifier() const override;
    std::string SystemLanguage() const override;

private:
    mutable std::string m_identifier;
};

} // namespace Engine
