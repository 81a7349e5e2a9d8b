/*
 * Plans, paints and writes the JPEG pictures of levels and categories on several threads. Level
 * pictures take two passes: the first works out a seed and motifs for each picture and lets
 * SetApart adjust each category as a whole, the second paints from the finished plans. ParallelFor
 * joins its threads before it returns, so no picture is painted from a plan that is still
 * changing. Category pictures need no such comparison and are rendered in a single pass.
 */
#include "PictureWriter.h"

#include "NamedSeed.h"

#include "AssetFolder.h"
#include "ParallelFor.h"

#include "Media/ImageCodec.h"
#include "Media/Motif.h"
#include "Media/PictureRenderer.h"
#include "Media/PictureSet.h"
#include "Media/PictureTheme.h"

#include <algorithm>
#include <map>

namespace Halvane::Quillory::Content {
namespace {

namespace Media = ::Quillory::ContentMedia;

} // namespace

void PictureWriter::WriteLevelPictures(const std::vector<LevelPicture>& pictures,
                                       std::uint32_t seed, unsigned jobs) {
    // What each verse shows, then the seeds that set the pictures of a category apart: the
    // choice within a category runs in order, the categories side by side.
    std::map<size_t, std::vector<size_t>> byCategory;
    // Groups hold indices into pictures, in list order, so that each plan can be put back at its
    // picture's place.
    for (size_t i = 0; i < pictures.size(); ++i)
        byCategory[pictures[i].categoryIndex].push_back(i);
    // ParallelFor hands out numbers from zero, so the groups move from the map, whose keys may
    // have gaps, into a vector.
    std::vector<std::vector<size_t>> categories;
    for (auto& [index, members] : byCategory)
        categories.push_back(std::move(members));
    // Sized in advance, and each index belongs to one category, so the threads write to different
    // elements and need no lock.
    std::vector<Media::PicturePlan> plans(pictures.size());
    ParallelFor(categories.size(), jobs, [&](size_t c) {
        const std::vector<size_t>& members = categories[c];
        std::vector<Media::PicturePlan> set;
        for (size_t i : members) {
            const LevelPicture& picture = pictures[i];
            std::vector<Media::VerseText> texts;
            std::vector<Media::Motif> named;
            for (const auto& [language, text] : picture.verses) {
                texts.push_back({language, text});
                for (Media::Motif thing : Media::ThingsNamedIn(texts.back())) {
                    // Translations often name the same thing; it is listed once, in the order
                    // first found.
                    if (std::find(named.begin(), named.end(), thing) == named.end())
                        named.push_back(thing);
                }
            }
            // The seed is drawn from the category and image name, not from the position in the
            // list or the thread that does the work.
            set.push_back({NamedSeed(picture.categoryId + "/" + picture.imageName, seed),
                           Media::MotifsOfVerse(texts), std::move(named)});
        }
        Media::SetApart(Media::PictureThemeAt(pictures[members.front()].categoryIndex), set);
        // Entry k of the set belongs to members[k], so the set must keep its order through
        // SetApart.
        for (size_t k = 0; k < members.size(); ++k)
            plans[members[k]] = std::move(set[k]);
    });
    ParallelFor(pictures.size(), jobs, [&](size_t i) {
        const LevelPicture& picture = pictures[i];
        const Media::Scenery scene = Media::ComposeScenery(
            Media::PictureThemeAt(picture.categoryIndex), plans[i].seed, 1.0f, plans[i].motifs);
        const auto jpeg =
            Media::EncodeJpeg(Media::PaintScenery(scene, k_levelPictureSize, k_levelPictureSize),
                              k_jpegQuality, Media::Describe(scene));
        // The picture is painted and encoded once, and the same bytes go to every destination.
        for (const auto& [folder, path] : picture.destinations)
            folder->Write(path, jpeg);
    });
}

void PictureWriter::WriteCategoryPictures(const std::vector<CategoryPicture>& categories,
                                          const AssetFolder& assets, std::uint32_t seed,
                                          unsigned jobs) {
    // The position in this list chooses the theme, so its order must agree with the categoryIndex
    // of the level pictures.
    ParallelFor(categories.size(), jobs, [&](size_t i) {
        std::vector<Media::VerseText> names;
        for (const auto& [language, name] : categories[i].names)
            names.push_back({language, name});
        const auto jpeg = Media::EncodeJpeg(
            Media::RenderPicture(Media::PictureThemeAt(i), NamedSeed(categories[i].id, seed),
                                 k_categoryPictureSize, k_categoryPictureSize,
                                 Media::MotifsOfVerse(names)),
            k_categoryJpegQuality);
        assets.Write("Image Categories/" + categories[i].id + ".jpg", jpeg);
    });
}

} // namespace Halvane::Quillory::Content
