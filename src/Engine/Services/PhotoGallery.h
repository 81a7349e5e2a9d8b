#pragma once
// The device's photo gallery: the permission to write pictures into it, the app's page of the
// system settings (where a denied permission is given back), and saving a picture into an album
// of the gallery. Saving encodes and writes off the main thread; the operation answers the
// saved file's path, or fails (no permission, a name that is no plain file name, a write
// error).
//
// The desktop gallery is the user's pictures folder (xdg-user-dir PICTURES, else ~/Pictures),
// an album a folder in it; writing there needs no permission, so the answer is always granted.
#include "Engine/Core/AsyncOperation.h"
#include "Engine/Render/Texture.h"
#include "Engine/Services/Service.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class GalleryPermission { Denied, Granted, ShouldAsk };

class PhotoGallery : public Service<PhotoGallery> {
public:
    virtual ~PhotoGallery() = default;
    static std::unique_ptr<PhotoGallery> CreateDefault();

    virtual GalleryPermission CheckPermission() = 0;
    // Asks the player; the operation answers what they chose.
    virtual AsyncOperation<GalleryPermission> RequestPermission() = 0;
    virtual void OpenSettings() = 0;
    // The format follows the file name's extension (".jpg" or ".png"). The picture must not
    // change until the operation is done.
    virtual AsyncOperation<std::filesystem::path> SaveImage(std::shared_ptr<const Texture> picture,
                                                            const std::string& album,
                                                            const std::string& fileName) = 0;

    // A name that stays one entry of its folder: not empty, not "." or "..", no '/', no
    // backslash, no control character.
    static bool IsPlainFileName(std::string_view name);
    // The picture encoded in the format its file name asks for (".jpg" or ".png"); throws
    // std::invalid_argument for another name and std::runtime_error when encoding fails.
    static std::vector<std::uint8_t> EncodeFor(const Texture& picture, const std::string& fileName);
};

} // namespace Engine
