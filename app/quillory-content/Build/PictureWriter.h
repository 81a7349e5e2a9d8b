#pragma once
// The pictures of the content: a landscape per level and per category (JPEG; 1024 × 1024 and
// 512 × 512). A category's pictures share the theme at its place in the category list. A
// level's scene comes from its verse reference and shows what the verse speaks of in any of
// its translations, so the same verse shows the same picture in every translation; the
// pictures of a category are set apart so that no two look alike (PictureSet.h). Each level
// picture carries the description of its scene in its comment marker (Scenery.h), which the
// content check reads.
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
    // The verse's text in every translation that has the level: (interface language, text).
    std::vector<std::pair<std::string, std::string>> verses;
    // Where the picture goes: a folder and the path inside it, one for each translation.
    std::vector<std::pair<const AssetFolder*, std::filesystem::path>> destinations;
};

struct CategoryPicture {
    std::string id;
    // The category's name in every interface language: (language, name).
    std::vector<std::pair<std::string, std::string>> names;
};

class PictureWriter {
public:
    static constexpr int k_levelPictureSize = 1024;
    static constexpr int k_categoryPictureSize = 512;
    static constexpr int k_jpegQuality = 85;
    // Category pictures are smooth gradients in the main, which JPEG keeps well at a fraction
    // of the bytes of a PNG.
    static constexpr int k_categoryJpegQuality = 90;

    static void WriteLevelPictures(const std::vector<LevelPicture>& pictures, std::uint32_t seed,
                                   unsigned jobs);
    // "Image Categories/" + id, for every category in list order: its theme's scene, with
    // what its names call up (the sea for "The Sea", flowers for "Gardens").
    static void WriteCategoryPictures(const std::vector<CategoryPicture>& categories,
                                      const AssetFolder& assets, std::uint32_t seed, unsigned jobs);
};

} // namespace Halvane::Quillory::Content
