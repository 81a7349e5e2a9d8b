// The pictures the content build writes: compact category pictures, and level pictures that
// differ from one another within a category and describe their scenes.
#include "AssetFolder.h"
#include "NamedSeed.h"
#include "PictureWriter.h"

#include "Content/FixtureFolder.h"

#include "Media/BinaryFile.h"
#include "Media/ImageCodec.h"
#include "Media/PictureMeasures.h"
#include "Media/PictureRenderer.h"
#include "Media/Scenery.h"

#include <gtest/gtest.h>

using namespace Halvane::Quillory::Content;
namespace Media = Quillory::ContentMedia;

namespace {

// Runs the writer end to end: pictures go into asset folders, the folders are committed, and the
// resulting files are read back from disk and decoded. Category pictures are compared with a fresh
// rendering made from the same inputs, for size and for closeness. Level pictures are compared
// with one another, across destinations and within their category, and the description stored in
// each file is read to see what the scene shows.
TEST(PictureWriterTest, CategoryPicturesShowWhatTheirNamesCallUpInAThirdOfThePngBytes) {
    ContentTests::FixtureFolder fixture;
    const std::vector<CategoryPicture> categories = {
        {"love", {{"en", "Love"}, {"es", "Amor"}}},
        {"sea", {{"en", "The Sea"}, {"es", "El mar"}}},
        {"wisdom", {{"en", "Wisdom"}, {"es", "Sabiduría"}}},
    };
    AssetFolder assets(fixture.Root() / "assets");
    PictureWriter::WriteCategoryPictures(categories, assets, 7, 2);
    // The files are read from the folder on disk below, so the commit has to come first.
    assets.Commit();
    for (std::size_t i = 0; i < categories.size(); ++i) {
        const std::string& id = categories[i].id;
        const auto jpeg =
            Media::ReadBinaryFile(fixture.Root() / "assets" / "Image Categories" / (id + ".jpg"));
        // The expected motifs come from the English name alone, the first in each list.
        const Media::VerseText names[] = {{"en", categories[i].names[0].second}};
        // Theme, seed, size and motifs must all match what the writer used. The position in the
        // list picks the theme, and the id together with the 7 passed to the writer gives the
        // seed, so reordering categories changes their themes.
        const Media::Picture picture = Media::RenderPicture(
            Media::PictureThemeAt(i), NamedSeed(id, 7), PictureWriter::k_categoryPictureSize,
            PictureWriter::k_categoryPictureSize, Media::MotifsOfVerse(names));
        // Multiplying avoids a rounded division: a JPEG of 30000 bytes needs a PNG of at least
        // 90000.
        EXPECT_LE(3 * jpeg.size(), Media::EncodePng(picture).size()) << id;
        // JPEG is lossy, so the pixels may move, but by less than 2 levels of 255 on average.
        EXPECT_LT(Media::MeanDifference(Media::DecodeJpeg(jpeg), picture), 2.0) << id;
    }
}

TEST(PictureWriterTest, LevelPicturesGoToEveryDestinationAndDifferWithinTheirCategory) {
    ContentTests::FixtureFolder fixture;
    AssetFolder shipped(fixture.Root() / "assets");
    AssetFolder cloud(fixture.Root() / "cloud");
    // Four verses of one category, two with the same motif in different languages.
    const std::vector<std::pair<std::string, std::string>> verses = {
        {"en", "The LORD is my shepherd"},
        {"es", "Jehová es mi pastor"},
        {"en", "Thy word is a lamp unto my feet"},
        {"en", "Love is patient"},
    };
    std::vector<LevelPicture> pictures;
    for (std::size_t i = 0; i < verses.size(); ++i) {
        LevelPicture picture;
        // All four pictures share one category index and id, so what sets them apart has to come
        // from their names and verses.
        picture.categoryIndex = 1;
        picture.categoryId = "faith";
        picture.imageName = "verse_" + std::to_string(i);
        picture.verses = {verses[i]};
        // Two destinations per picture, in the shipped folder for the first two and in the cloud
        // folder for the rest: eight files from four pictures.
        for (const std::string code : {"en-kjv", "es-rv1909"})
            picture.destinations.emplace_back(i < 2 ? &shipped : &cloud,
                                              "images/" + code + "/faith/" + picture.imageName +
                                                  ".jpg");
        pictures.push_back(std::move(picture));
    }
    // The destinations hold plain pointers to the two folders, which must therefore stay alive
    // through this call.
    PictureWriter::WriteLevelPictures(pictures, 7, 2);
    shipped.Commit();
    cloud.Commit();
    std::vector<Media::Picture> decoded;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const auto root = fixture.Root() / (i < 2 ? "assets" : "cloud");
        const auto english =
            Media::ReadBinaryFile(root / "images/en-kjv/faith" / (pictures[i].imageName + ".jpg"));
        // The copies for both codes must match byte for byte, so checking the first one below
        // covers the second as well.
        EXPECT_EQ(english, Media::ReadBinaryFile(root / "images/es-rv1909/faith" /
                                                 (pictures[i].imageName + ".jpg")));
        decoded.push_back(Media::DecodeJpeg(english));
        EXPECT_EQ(decoded.back().width, PictureWriter::k_levelPictureSize);
        // The scene described in the file: the shepherd's verses show their sheep.
        const Media::SceneDescription scene =
            Media::ReadDescription(Media::DecodeJpegPreview(english).comment);
        EXPECT_FALSE(scene.layout.empty());
        // Verses 0 and 1 name the shepherd in English and in Spanish, and both must lead to the
        // sheep.
        if (i < 2) {
            EXPECT_NE(std::find(scene.shows.begin(), scene.shows.end(), Media::Motif::Sheep),
                      scene.shows.end())
                << i;
        }
    }
    for (std::size_t i = 0; i < decoded.size(); ++i) {
        // Starting at i + 1 takes each of the six pairs once and never compares a picture with
        // itself. Pair 0 and 1 shares the sheep motif, so there the motif alone cannot tell the
        // pictures apart.
        for (std::size_t j = i + 1; j < decoded.size(); ++j) {
            EXPECT_GE(
                Media::HashDistance(Media::AverageHash(decoded[i]), Media::AverageHash(decoded[j])),
                Media::k_nearIdenticalBits)
                << i << " and " << j;
        }
    }
}

} // namespace
