/*
 * Runs one table of RectTransform tweens through two tests: once at normal speed and once with
 * reduced motion. Each table row starts a tween of one second on a fresh rect and reads the
 * changed field back as a vector. The tests set a linear ease, so at normal speed five frames of
 * 0.1 s must give the halfway value and ten the exact end. The second test also checks that
 * reduced motion leaves a plain value tween alone and copes with an endless one.
 */
#include "TweenFixture.h"

#include "Engine/Core/Object.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Tweens/Motion.h"
#include "Engine/Tweens/RectTransformTweens.h"
#include "Engine/Tweens/Tween.h"

#include <functional>
#include <vector>

using namespace Engine;

namespace TweenTests {
namespace {

// A row of the table: start creates the tween and read fetches the field it moves. Comparing whole
// vectors also shows that a tween of one axis leaves the other alone.
struct Case {
    const char* name;
    std::function<TweenRef(RectTransform&)> start;
    std::function<Vector2(const RectTransform&)> read;
    Vector2 halfway, end;
};

// One second of each kind. A fresh rect: anchors and pivot at the centre, size 100 × 100, at the
// screen's centre.
std::vector<Case> Cases() {
    return {
        {"scale",
         [](RectTransform& r) { return TweenScale(r, 3.0f, 1); },
         [](const RectTransform& r) { return r.localScale; },
         {2, 2},
         {3, 3}},
        {"scale xy",
         [](RectTransform& r) {
             // Each axis goes its own way from 1: x up through 1.5 to 2, y down through 0.5 to 0.
             return TweenScale(r, Vector2{2, 0}, 1);
         },
         [](const RectTransform& r) { return r.localScale; },
         {1.5f, 0.5f},
         {2, 0}},
        {"anchored position",
         [](RectTransform& r) {
             return TweenAnchoredPosition(r, {10, -30}, 1);
         },
         [](const RectTransform& r) { return r.anchoredPosition; },
         {5, -15},
         {10, -30}},
        {"anchored x",
         [](RectTransform& r) { return TweenAnchoredPositionX(r, -30, 1); },
         [](const RectTransform& r) { return r.anchoredPosition; },
         {-15, 0},
         {-30, 0}},
        {"anchored y",
         [](RectTransform& r) { return TweenAnchoredPositionY(r, 80, 1); },
         [](const RectTransform& r) { return r.anchoredPosition; },
         {0, 40},
         {0, 80}},
        {"world position",
         [](RectTransform& r) {
             // The centre is at (540, 960), so the target lies 100 away on both axes and halfway
             // is 50.
             return TweenPosition(r, {640, 1060}, 1);
         },
         [](const RectTransform& r) { return r.Position(); },
         {590, 1010},
         {640, 1060}},
        {"anchor min",
         [](RectTransform& r) {
             return TweenAnchorMin(r, {0, 0.2f}, 1);
         },
         [](const RectTransform& r) { return r.anchorMin; },
         {0.25f, 0.35f},
         {0, 0.2f}},
        {"anchor max",
         [](RectTransform& r) {
             // An anchor beyond 1 must be taken as it is: halfway from 0.5 to 1.2 is 0.85.
             return TweenAnchorMax(r, {1, 1.2f}, 1);
         },
         [](const RectTransform& r) { return r.anchorMax; },
         {0.75f, 0.85f},
         {1, 1.2f}},
        {"pivot",
         [](RectTransform& r) {
             return TweenPivot(r, {1, 0}, 1);
         },
         [](const RectTransform& r) { return r.pivot; },
         {0.75f, 0.25f},
         {1, 0}},
        {"size delta",
         [](RectTransform& r) {
             // Grows on one axis and shrinks on the other, from 100 × 100.
             return TweenSizeDelta(r, {170, 30}, 1);
         },
         [](const RectTransform& r) { return r.sizeDelta; },
         {135, 65},
         {170, 30}},
        {"rotation, the whole turn",
         [](RectTransform& r) { return TweenRotation(r, -360, 1); },
         [](const RectTransform& r) {
             // The angle is a single number and goes into x. It has to pass -180 and stay at -360:
             // taking the shortest way, or wrapping to 0, would fail the row.
             return Vector2{r.localRotation, 0};
         },
         {-180, 0},
         {-360, 0}},
    };
}

TEST_F(TweenTest, RectTransformTweensMoveTheirFieldHalfwayThenExactlyToTheEnd) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        Object* object = Object::Create(c.name);
        RectTransform& rect = object->Transform();
        // Replaces the default ease, so that half the time means half the way.
        c.start(rect).SetEase(Ease::Linear);
        Steps(5);
        EXPECT_NEAR(c.read(rect).x, c.halfway.x, 1e-3f);
        EXPECT_NEAR(c.read(rect).y, c.halfway.y, 1e-3f);
        Steps(5);
        EXPECT_EQ(c.read(rect), c.end);
        Object::Destroy(object);
    }
}

// Reduced motion: every movement is at its end on the first frame after its delay, while a
// fade beside it keeps its time, and an endless turn stands still.
TEST_F(TweenTest, WhileMotionIsReducedRectTransformTweensTakeNoTimeAndFadesKeepTheirs) {
    // The switch is not tied to this test's runtime, so the test turns it off again at the end.
    Motion::SetReduced(true);
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        Object* object = Object::Create(c.name);
        RectTransform& rect = object->Transform();
        c.start(rect).SetEase(Ease::Linear).SetDelay(0.25);
        // Two frames make 0.2 s, still inside the delay of 0.25 s; the third passes it, and the
        // one-second tween must already be at its end.
        Steps(2);
        EXPECT_NE(c.read(rect), c.end) << "before its delay";
        Steps(1);
        EXPECT_EQ(c.read(rect), c.end);
        Object::Destroy(object);
    }
    Box fade(0);
    TweenBox(fade, 1, 1);
    Object* spinner = Object::Create("Spinner");
    // An endless tween whose rounds take no time must neither hang the step nor jump back to its
    // start.
    TweenRotation(spinner->Transform(), -360, 1).SetLoops(Tween::kEndless);
    Steps(5);
    // Half of the fade's second has passed, so its duration was not cut.
    EXPECT_NEAR(fade.value, 0.5f, 1e-3f);
    EXPECT_EQ(spinner->Transform().localRotation, -360);
    Steps(3);
    EXPECT_EQ(spinner->Transform().localRotation, -360);
    Motion::SetReduced(false);
    Object::Destroy(spinner);
}

} // namespace
} // namespace TweenTests
