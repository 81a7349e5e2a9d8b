// The top bar on a phone's and a tablet's width: what it holds at its ends keeps to the
// screen's margins, the coin bar's place in its middle is centred, and a title keeps clear of
// both ends (centred on the screen when it is centred).
#include "Scenes/Kit/TopBar.h"

#include "Scenes/SceneFixture.h"

#include "Engine/UI/Label.h"
#include "Scenes/Kit/Icons.h"

#include <algorithm>

using namespace Halvane::Quillory;

namespace {

// The left and right edges of an object as drawn.
struct Span {
    float left, right;
    float Middle() const { return (left + right) / 2; }
};
Span SpanOf(const Engine::Object* object) {
    auto c = object->Transform().WorldCorners();
    return {std::min({c[0].x, c[1].x, c[2].x, c[3].x}), std::max({c[0].x, c[1].x, c[2].x, c[3].x})};
}

class TopBarTest : public SceneTests::SceneFixture, public ::testing::WithParamInterface<int> {
protected:
    TopBarTest() : SceneFixture(GetParam(), 1920) {}
    float Width() const { return float(GetParam()); } // a 1920 pixels tall window: one unit a pixel
};

} // namespace

TEST_P(TopBarTest, ItsEndsKeepToTheMarginsAndItsTitleKeepsClearOfThem) {
    Kit::Subtree screen(canvasObject, "Screen", Place::Fill());
    Kit::TopBar puzzle(screen);
    Engine::Button* home = puzzle.StartButton("Home", Icons::Home);
    Engine::Object* coins = puzzle.CoinBarPlace(Kit::TopBar::At::Middle);
    Engine::Button* settings = puzzle.EndButton("Settings", Icons::Gear);

    Kit::Subtree levels(canvasObject, "Levels", Place::Fill());
    Kit::TopBar titled(levels, Style::TopBar::TallHeight);
    Engine::Button* back = titled.StartButton("Back", Icons::Back);
    Engine::Object* score = titled.ScorePlace();
    Engine::Label* title =
        titled.Title("Title", std::string("Levels"), Engine::HorizontalAlignment::Left);

    Kit::Subtree victory(canvasObject, "Victory", Place::Fill());
    Kit::TopBar centred(victory, Style::TopBar::TallHeight);
    centred.StartButton("Home", Icons::Home);
    Engine::Label* heading =
        centred.Title("Title", std::string("Well done"), Engine::HorizontalAlignment::Center);
    runtime.Step(1 / 60.0);

    EXPECT_FLOAT_EQ(SpanOf(home->GetObject()).left, Style::k_margin);
    EXPECT_FLOAT_EQ(SpanOf(settings->GetObject()).right, Width() - Style::k_margin)
        << "the end button at the right margin, as the start button at the left";
    EXPECT_FLOAT_EQ(SpanOf(coins).Middle(), Width() / 2);

    EXPECT_GT(SpanOf(title->GetObject()).left, SpanOf(back->GetObject()).right);
    EXPECT_LT(SpanOf(title->GetObject()).right, SpanOf(score).left);
    EXPECT_FLOAT_EQ(SpanOf(score).right, Width() - Style::k_margin);
    EXPECT_FLOAT_EQ(SpanOf(heading->GetObject()).Middle(), Width() / 2);
}

INSTANTIATE_TEST_SUITE_P(PhoneAndTablet, TopBarTest, ::testing::Values(1080, 1440));
