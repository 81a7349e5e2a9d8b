#include "PictureWriter.h"

#include "AssetFolder.h"
#include "ParallelFor.h"

#include "Media/ImageCodec.h"
#include "Media/PictureRenderer.h"
#include "Media/PictureTheme.h"

namespace Halvane::Quillory::Content {
namespace {

namespace Media = ::Quillory::ContentMedia;

// FNV-1a: a seed that stays the same for the same name from build to build.
std::uint32_t SeedOf(const std::string& name, std::uint32_t seed) {
    std::uint32_t hash = 2166136261u ^ seed;
    for (unsigned char c : name) {
        hash ^= c;
        hash *= 16777619u;
    }
    return hash;
}

} // namespace

void PictureWriter::WriteLevelPictures(const std::vector<LevelPicture>& pictures,
                                       std::uint32_t seed, unsigned jobs) {
    ParallelFor(pictures.size(), jobs, [&](size_t i) {
        const LevelPicture& picture = pictures[i];
        const auto jpeg = Media::EncodeJpeg(
            Media::RenderPicture(Media::PictureThemeAt(picture.categoryIndex),
                                 SeedOf(picture.categoryId + "/" + picture.imageName, seed),
                                 k_levelPictureSize, k_levelPictureSize),
            k_jpegQuality);
        for (const auto& [folder, path] : picture.destinations)
            folder->Write(path, jpeg);
    });
}

void PictureWriter::WriteCategoryPictures(const std::vector<std::string>& categoryIds,
                                          const AssetFolder& assets, std::uint32_t seed,
                                          unsigned jobs) {
    ParallelFor(categoryIds.size(), jobs, [&](size_t i) {
        const auto png = Media::EncodePng(
            Media::RenderPicture(Media::PictureThemeAt(i), SeedOf(categoryIds[i], seed),
                                 k_categoryPictureSize, k_categoryPictureSize));
        assets.Write("Image Categories/" + categoryIds[i] + ".png", png);
    });
}

} // namespace Halvane::Quillory::Content
