// A nine-sliced shape at a fractional place and size is drawn whole: its slices meet without a
// seam in the software renderer, which copies each upright slice as a rectangle of its own.
#include "UIFixture.h"

#include "Engine/Render/ShapeSprites.h"
#include "Engine/UI/Image.h"

namespace {

class SlicedSeamTest : public TestSupport::UIFixture {
protected:
    SlicedSeamTest() : UIFixture(true) { ui->clearColor = Engine::Color::White(); }
};

} // namespace

TEST_F(SlicedSeamTest, SlicesOfARoundedShapeMeetWithoutASeam) {
    for (float offset : {0.25f, 0.5f, 0.75f}) {
        SCOPED_TRACE(offset);
        auto* object = Place(canvasObject, "Shape", 100 + offset, 100 + offset, 60.3f, 40.6f);
        auto* image = object->AddComponent<Engine::Image>();
        image->color = Engine::Color::Black();
        image->SetSprite(Engine::ShapeSprites::RoundedRect(9.7f));
        image->SetType(Engine::Image::Type::Sliced);
        Frame();
        // Every pixel well inside the shape is dark, across and down through all the slices.
        for (int x = 104; x <= 156; ++x)
            EXPECT_LT(backend->ReadPixel(x, 120).r, 0.2f) << "x " << x;
        for (int y = 104; y <= 136; ++y)
            EXPECT_LT(backend->ReadPixel(130, y).r, 0.2f) << "y " << y;
        Engine::Object::Destroy(object);
        Frame();
    }
}
