// A frame that would draw what is on screen already is not drawn again; any change shows.
#include "UIFixture.h"

#include "Engine/Tweens/Tweens.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"

namespace {

class RedrawTest : public TestSupport::UIFixture {
protected:
    RedrawTest() : UIFixture(true) {
        image = Place(canvasObject, "Box", 100, 100, 200, 200)->AddComponent<Engine::Image>();
        label = Place(canvasObject, "Text", 100, 400, 600, 100)->AddComponent<Engine::Label>();
        label->SetText("Still");
        Frame();
        Frame();
    }
    // Frames presented during n more frames.
    long long Presented(int n) {
        long long before = ui->PresentedFrames();
        for (int i = 0; i < n; ++i)
            Frame();
        return ui->PresentedFrames() - before;
    }
    Engine::Image* image = nullptr;
    Engine::Label* label = nullptr;
};

} // namespace

TEST_F(RedrawTest, AStillScreenIsDrawnOnceAndEveryKindOfChangeDrawsAgain) {
    EXPECT_EQ(Presented(30), 0);

    image->color = Engine::Color(1, 0, 0, 1); // a field set directly
    EXPECT_EQ(Presented(5), 1);
    label->SetText("Moved"); // text
    EXPECT_EQ(Presented(5), 1);
    image->Transform().anchoredPosition.x += 1; // layout
    EXPECT_EQ(Presented(5), 1);
    EXPECT_TRUE(Engine::Color(1, 0, 0, 1) == backend->ReadPixel(250, 200))
        << "what shows is current";

    // A tween draws every frame while it moves, and nothing after it ends.
    Engine::TweenValue(0, 1, 0.5, [this](float v) { image->color.g = v; });
    EXPECT_GE(Presented(40), 25);
    EXPECT_EQ(Presented(10), 0);

    backend->RequestRedraw(); // the window was uncovered
    EXPECT_EQ(Presented(3), 1);
}
