/*
 * Gives a test its own folder and points the data and asset locations at it through environment
 * variables. The constructor makes the folder, sets the variables and then resets the services, so
 * that whatever they set up next happens under the new paths. The destructor goes the other way:
 * services, then files, and the variables last, when m_environment is destroyed after the
 * destructor's body.
 */
#include "Support/ServiceTestFolder.h"

#include "Engine/Services/AdSdk.h"
#include "Engine/Services/AudioDevice.h"
#include "Engine/Services/Clipboard.h"
#include "Engine/Services/CloudFileStorage.h"
#include "Engine/Services/DeviceInfo.h"
#include "Engine/Services/HttpClient.h"
#include "Engine/Services/JsonTree/JsonTreeDatabase.h"
#include "Engine/Services/LinkOpener.h"
#include "Engine/Services/LocalNotifications.h"
#include "Engine/Services/Localization/Localization.h"
#include "Engine/Services/PhotoGallery.h"
#include "Engine/Services/PreferenceStore.h"
#include "Engine/Services/ResourceStore.h"
#include "Engine/Services/ShareSheet.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace ServiceTests {

ServiceTestFolder::ServiceTestFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quillory-services-XXXXXX");
    // mkdtemp replaces the X characters in place, so pattern holds the real name only after this
    // call.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder");
    m_root = pattern;
    std::filesystem::create_directories(Assets());
    m_environment.Set("XDG_DATA_HOME", Data().string());
    m_environment.Set("QUILLORY_ASSET_DIR", Assets().string());
    ResetServices();
}

ServiceTestFolder::~ServiceTestFolder() {
    ResetServices();
    std::error_code error;
    // The error_code overload reports a failed removal instead of throwing out of a destructor.
    std::filesystem::remove_all(m_root, error);
}

void ServiceTestFolder::ResetServices() {
    // The ones that use others go first.
    Engine::AdSdk::Reset();
    Engine::Localization::Reset();
    Engine::JsonTreeDatabase::Reset();
    Engine::LocalNotifications::Reset();
    Engine::CloudFileStorage::Reset();
    Engine::PhotoGallery::Reset();
    Engine::HttpClient::Reset();
    Engine::AudioDevice::Reset();
    Engine::LinkOpener::Reset();
    Engine::ShareSheet::Reset();
    Engine::Clipboard::Reset();
    Engine::PreferenceStore::Reset();
    Engine::ResourceStore::Reset();
    Engine::DeviceInfo::Reset();
}

void ServiceTestFolder::WriteAsset(const std::string& relativePath,
                                   std::string_view content) const {
    auto file = Assets() / relativePath;
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of the statement, so the content is in the file when
    // the method returns. A file already there is overwritten.
    std::ofstream(file, std::ios::binary) << content;
}

void ServiceTestFolder::WriteAsset(const std::string& relativePath,
                                   const std::vector<std::uint8_t>& content) const {
    // The view carries its length, so zero bytes in the content don't cut it short.
    WriteAsset(relativePath,
               std::string_view(reinterpret_cast<const char*>(content.data()), content.size()));
}

} // namespace ServiceTests
