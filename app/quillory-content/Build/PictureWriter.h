#pragma once
// The pictures of the content: a landscape per level (JPEG, 1024 × 1024) and per category
// (PNG). A category's pictures share the theme at its place in the category list; a level's
// scene comes from its verse reference, so the same verse shows the same picture in every
// translation while the levels of a category differ from each other.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Halvane::Quillory::Content {

class AssetFolder;

struct LevelPicture {
    size_t categoryIndex = 0;
    std::string categoryId;
    std::string imageName;
    // Where the picture goes: a folder and the path inside it, one for each translation.
    std::vector<std::pair<const AssetFolder*, std::filesystem::path>> destinations;
};

class PictureWriter {
public:
    static constexpr int k_levelPictureSize = 1024;
    static constexpr int k_categoryPictureSize = 512;
    static constexpr int k_jpegQuality = 85;

    static void WriteLevelPictures(const std::vector<LevelPicture>& pictures, std::uint32_t seed,
                                   unsigned jobs);
    // "Image Categories/" + id, for every category id in list order.
    static void WriteCategoryPictures(const std::vector<std::string>& categoryIds,
                                      const AssetFolder& assets, std::uint32_t seed, unsigned jobs);
};

} // namespace Halvane::Quillory::Content
