#pragma once
// Saves a level's picture into the gallery album "Quillory" after the gallery's write
// permission: a denied permission first opens the app's settings page (where it is given back)
// and is asked again at once; one not asked yet is requested and waited for. The callback
// (may be empty) answers whether the picture was saved; it runs on every outcome, errors
// included, on the main thread.
//
// The file is named after the picture, percent-encoded, and the local time of saving:
// lamb saved at 14:05:09 on 3 March is lamb_0303020509.jpg (month, day, 12-hour clock).
#include "Engine/Render/Texture.h"
#include "Engine/Services/DeviceInfo.h"

#include <functional>
#include <memory>
#include <string>

namespace Halvane::Quillory {

class SaveTextureOnDevice {
public:
    using Callback = std::function<void(bool success)>;
    static constexpr const char* ALBUM = "Quillory";
    // Seconds that ads are held back after the settings page sends the player out of the game.
    static constexpr float k_adDelaySeconds = 15;

    // Saves a copy of texture (the shown one stays untouched); fileName is the picture's name.
    static void SaveTexture(const std::shared_ptr<Engine::Texture>& texture,
                            const std::string& fileName, Callback callback);
    // The permission and the save of a picture that nothing else changes meanwhile; fileName
    // is complete but for ".jpg".
    static void Save(std::shared_ptr<const Engine::Texture> texture, const std::string& fileName,
                     Callback callback);

    // "<encoded name>_MMddhhmmss", without ".jpg".
    static std::string GalleryFileName(const std::string& imageName, Engine::LocalDateTime when);
};

} // namespace Halvane::Quillory
