// Images: nine-slice geometry with the pixels-per-unit multiplier, shape margins, and missing
// pictures.
#include "Engine/UI/Image.h"
#include "Engine/Core/Log.h"
#include "Engine/Render/ShapeSprites.h"
#include "Engine/UI/RawImage.h"
#include "Engine/UI/UIFixture.h"

#include <algorithm>
#include <set>

namespace {

using Engine::Image;
using Engine::Rect;

// Distinct x positions of a mesh's vertices, in order.
std::vector<float> Columns(const Engine::Mesh& mesh) {
    // The set both sorts the positions and merges equal ones. Merging is by exact float equality,
    // so quads that share a column must compute the very same x to count once.
    std::set<float> xs;
    for (auto& v : mesh.Vertices())
        xs.insert(v.position.x);
    return {xs.begin(), xs.end()};
}

class ImageTest : public TestSupport::UIFixture {
protected:
    // Gives all four sides of a 64 × 64 sprite the same border and places it on a 200 × 100 image.
    // The multiplier goes through its setter, so refused values are tested on the same path as
    // good ones.
    Image* Sliced(float border, float multiplier) {
        auto texture = Engine::Texture::Create(64, 64);
        auto* image = Place(canvasObject, "Image", 0, 0, 200, 100)->AddComponent<Image>();
        image->SetSprite(Engine::Sprite::FromTexture(texture, {border, border, border, border}));
        image->SetType(Image::Type::Sliced);
        image->SetPixelsPerUnitMultiplier(multiplier);
        return image;
    }
};

TEST_F(ImageTest, SlicedBordersKeepTheirThicknessScaledByTheMultiplier) {
    // A border is drawn border / multiplier units thick: 16 / 2 = 8 puts the inner columns at 8
    // and 192. At 0.1 the two borders would need 320 of the 200 units, so both end at 100 and the
    // middle column vanishes. A refused multiplier leaves the result of multiplier 1.
    const struct {
        float border, multiplier;
        std::vector<float> columns;
    } cases[] = {
        {16, 1, {0, 16, 184, 200}},   {16, 2, {0, 8, 192, 200}}, {16, 0.5f, {0, 32, 168, 200}},
        {16, 0.1f, {0, 100, 200}},  // 160-unit borders do not fit: they shrink to meet
        {16, 0, {0, 16, 184, 200}}, // a zero multiplier is refused
        {16, NAN, {0, 16, 184, 200}},
    };
    for (const auto& c : cases) {
        Image* image = Sliced(c.border, c.multiplier);
        // The mesh is asked for directly with a rectangle and a scale, so no frame is needed. It
        // is held by reference and must be read before the image is destroyed below.
        const auto& mesh = image->CurrentMesh({0, 0, 200, 100}, 1);
        EXPECT_EQ(Columns(mesh), c.columns) << c.multiplier;
        Engine::Object::Destroy(image->GetObject());
    }
}

TEST_F(ImageTest, ASlicedImageWithoutItsMiddleDrawsOnlyItsBorders) {
    Image* image = Sliced(16, 1);
    // Three columns by three rows make nine quads, each of two triangles and so six indices.
    EXPECT_EQ(image->CurrentMesh({0, 0, 200, 100}, 1).Indices().size(), 9u * 6);
    image->SetFillCenter(false);
    // The mesh is fetched again because the fill setting changes what it holds.
    const auto& mesh = image->CurrentMesh({0, 0, 200, 100}, 1);
    ASSERT_EQ(mesh.Indices().size(), 8u * 6);
    // Steps one quad at a time, which relies on the six indices of a quad standing next to each
    // other.
    for (std::size_t i = 0; i < mesh.Indices().size(); i += 6) {
        // Every quad left touches an edge band: x or y within 16 of the rectangle's edge.
        float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
        for (std::size_t k = i; k < i + 6; ++k) {
            const auto p = mesh.Vertices()[std::size_t(mesh.Indices()[k])].position;
            minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
        }
        // The limits are 200 - 16 = 184 and 100 - 16 = 84. The middle quad would span 16 to 184 by
        // 16 to 84 and fail all four tests, while an edge or corner quad passes at least one.
        EXPECT_TRUE(maxX <= 16 || minX >= 184 || maxY <= 16 || minY >= 84)
            << minX << " " << maxX << " " << minY << " " << maxY;
    }
}

TEST_F(ImageTest, ShapeMarginsLieOutsideTheRectangle) {
    auto* image = Place(canvasObject, "Pill", 0, 0, 300, 80)->AddComponent<Image>();
    auto sprite = Engine::ShapeSprites::RoundedRect(40);
    image->SetSprite(sprite);
    image->SetType(Image::Type::Sliced);
    auto columns = Columns(image->CurrentMesh({0, 0, 300, 80}, 1));
    // The outermost vertices go past the 300-unit rectangle by the sprite's margin on both sides,
    // so the shape itself still fills the rectangle.
    EXPECT_EQ(columns.front(), -sprite->margin);
    EXPECT_EQ(columns.back(), 300 + sprite->margin);
    // Compares pointers: a radius of 40.2 must return the very sprite made for 40.
    EXPECT_EQ(Engine::ShapeSprites::RoundedRect(40.2f), sprite) << "shapes are cached";
}

TEST_F(ImageTest, MissingPicturesWarnAndDrawAsPlainColour) {
    // The capture has to exist before the load, or the warning would not be counted.
    Engine::LogCapture log;
    auto texture = Engine::Texture::Load("/nonexistent/picture.png");
    EXPECT_EQ(texture, nullptr);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "/nonexistent/picture.png"), 1);
    auto* image = Place(canvasObject, "Image", 0, 0, 10, 10)->AddComponent<Image>();
    // A null texture is passed on purpose: the sprite made from it must still give one mesh part,
    // with no texture, so that the image shows its colour.
    image->SetSprite(Engine::Sprite::FromTexture(texture));
    auto* raw = Place(canvasObject, "Raw", 0, 0, 10, 10)->AddComponent<Engine::RawImage>();
    raw->SetTexture(texture);
    EXPECT_EQ(image->CurrentMesh({0, 0, 10, 10}, 1).Parts().size(), 1u);
    EXPECT_EQ(image->CurrentMesh({0, 0, 10, 10}, 1).Parts()[0].texture, nullptr);
    // Draws both the image and the raw image with their null texture; getting through the frame is
    // the check.
    Frame();
    EXPECT_EQ(image->CurrentMesh({0, 0, 0, 10}, 1).Vertices().size(), 0u) << "zero width";
}

} // namespace
