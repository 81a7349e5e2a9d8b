/*
 * Checks picture file names and encodes a picture by its name's extension; EncodeFor does not call
 * IsPlainFileName, so a caller needing both must use both.
 */
#include "Engine/Services/PhotoGallery.h"

#include "Engine/Render/Texture.h"

#include <cctype>
#include <stdexcept>

namespace Engine {

bool PhotoGallery::IsPlainFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..")
        return false;
    // Unsigned, so UTF-8 bytes above 0x7F are not negative and taken for control characters.
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7F || c == '/' || c == '\\')
            return false;
    return true;
}

std::vector<std::uint8_t> PhotoGallery::EncodeFor(const Texture& picture,
                                                  const std::string& fileName) {
    std::string extension = std::filesystem::path(fileName).extension().string();
    // Lower-cased so that "A.JPG" is also encoded as JPEG; a name without an extension ends in the
    // exception.
    for (char& c : extension)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    std::optional<std::vector<std::uint8_t>> bytes;
    if (extension == ".jpg" || extension == ".jpeg")
        bytes = picture.EncodeJpeg(100);
    else if (extension == ".png")
        bytes = picture.EncodePng();
    else
        throw std::invalid_argument(fileName + ": the gallery keeps .jpg and .png pictures");
    if (!bytes)
        throw std::runtime_error(fileName + ": the picture could not be encoded");
    return *bytes;
}

} // namespace Engine
