// JPEG and PNG encoding of rendered pictures, checked by decoding them again.
#include "Media/ImageCodec.h"
#include "Media/PictureMeasures.h"
#include "Media/PictureRenderer.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Quillory::ContentMedia;

namespace {

// Not square, so that swapped width and height would show.
const Picture& Sample() {
    // Rendered on the first call and then reused, so every test compares against the same pixels.
    // Both sides divide by 8, which gives the preview exact sizes.
    static const Picture picture = RenderPicture(PictureThemeAt(1), 5, 160, 96);
    return picture;
}

TEST(ImageCodecTest, PngKeepsEveryPixel) {
    const std::vector<uint8_t> png = EncodePng(Sample());
    ASSERT_GT(png.size(), 8u);
    // The PNG signature has eight bytes and its letters begin at index 1, after a non-ASCII byte;
    // the size check above keeps this access in range.
    EXPECT_EQ(png[1], 'P');
    const Picture decoded = DecodePng(png);
    EXPECT_EQ(decoded.width, 160);
    EXPECT_EQ(decoded.height, 96);
    // PNG is lossless, so the bytes must be equal; the JPEG tests can only bound the mean
    // difference.
    EXPECT_EQ(decoded.rgb, Sample().rgb);
}

TEST(ImageCodecTest, JpegIsCloseToThePictureAndQualityTradesSizeForFidelity) {
    const std::vector<uint8_t> fine = EncodeJpeg(Sample(), 95);
    const std::vector<uint8_t> coarse = EncodeJpeg(Sample(), 40);
    ASSERT_GT(fine.size(), 3u);
    EXPECT_EQ(fine[0], 0xFF); // start of image
    EXPECT_EQ(fine[1], 0xD8);
    EXPECT_LT(coarse.size(), fine.size());
    const Picture decoded = DecodeJpeg(fine);
    ASSERT_EQ(decoded.width, 160);
    ASSERT_EQ(decoded.height, 96);
    const double fineError = MeanDifference(decoded, Sample());
    EXPECT_LT(fineError, 3.0);
    EXPECT_LT(fineError, MeanDifference(DecodeJpeg(coarse), Sample()));
}

TEST(ImageCodecTest, AJpegCarriesItsCommentAndPreviewsAtAnEighth) {
    const auto jpeg = EncodeJpeg(Sample(), 85, "layout=hills-wide time=day");
    const JpegPreview preview = DecodeJpegPreview(jpeg);
    EXPECT_EQ(preview.comment, "layout=hills-wide time=day");
    // 160 / 8 = 20 and 96 / 8 = 12.
    EXPECT_EQ(preview.picture.width, 20);
    EXPECT_EQ(preview.picture.height, 12);
    EXPECT_LT(MeanDifference(preview.picture, Reduced(Sample(), 20, 12)), 4.0);
    EXPECT_EQ(DecodeJpegPreview(EncodeJpeg(Sample())).comment, "");
}

TEST(ImageCodecTest, BytesOfAnotherKindAreRefused) {
    const std::vector<uint8_t> png = EncodePng(Sample());
    // Half of the file still begins with a valid signature, so the decoder must notice the missing
    // data itself.
    const std::vector<uint8_t> truncated(png.begin(),
                                         png.begin() + static_cast<long>(png.size() / 2));
    EXPECT_THROW(DecodeJpeg(png), std::runtime_error);
    EXPECT_THROW(DecodePng(EncodeJpeg(Sample())), std::runtime_error);
    EXPECT_THROW(DecodePng(truncated), std::runtime_error);
    // Empty input must throw before a first byte is read.
    EXPECT_THROW(DecodeJpeg({}), std::runtime_error);
}

TEST(ImageCodecTest, APictureWithoutMatchingPixelsIsRefused) {
    Picture empty;
    // This copies the shared picture, so removing an element below leaves the one the other tests
    // use intact.
    Picture short_ = Sample();
    short_.rgb.pop_back();
    for (const Picture* picture : {&empty, &short_}) {
        EXPECT_THROW(EncodeJpeg(*picture), std::runtime_error);
        EXPECT_THROW(EncodePng(*picture), std::runtime_error);
    }
}

} // namespace
