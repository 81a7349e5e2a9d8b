/*
 * Covers the life of a single tween: when it reads its start, how it moves, and how it ends by
 * completing, by being killed, by an error or by losing its target. Most tests create tweens on a
 * Box, step the fixture's runtime in frames of 0.1 s and compare the value with what the elapsed
 * time gives. Counters in the callbacks show that completion and kill are reported no more often
 * than they should be. The later tests change tweens from inside callbacks, while the manager is
 * stepping, and end tweens by target or all together.
 */
#include "TweenFixture.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Time.h"
#include "Engine/Tweens/RectTransformTweens.h"

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using namespace Engine;

namespace TweenTests {
namespace {

TEST_F(TweenTest, FadeEndsExactlyOnTheFrameThatReachesItsDuration) {
    // Ten steps of 0.1 s add up to a little less than 1 s, three to a little more than 0.3 s.
    for (auto [duration, frames] : {std::pair{0.5, 5}, std::pair{1.0, 10}, std::pair{0.3, 3}}) {
        SCOPED_TRACE(duration);
        Box alpha(1);
        int completed = 0;
        TweenRef fade = TweenTo(
                            alpha, [&] { return alpha.value; }, [&](float a) { alpha.value = a; },
                            0.0f, duration)
                            .OnComplete([&] { ++completed; });
        // The default ease is OutQuad: 1 - (1 - t)² of the way.
        Steps(1);
        // For a duration of 0.5 s this is 0.2, which leaves 0.8 × 0.8 = 0.64 of the alpha.
        float t = float(0.1 / duration);
        EXPECT_FLOAT_EQ(alpha.value, (1 - t) * (1 - t));
        // Stops one frame before the end, where the fade must be neither finished nor reported as
        // complete.
        Steps(frames - 2);
        EXPECT_GT(alpha.value, 0);
        EXPECT_EQ(completed, 0);
        EXPECT_TRUE(fade.IsPlaying());
        Steps(1);
        EXPECT_EQ(alpha.value, 0.0f);
        EXPECT_EQ(completed, 1);
        EXPECT_FALSE(fade.IsActive());
        // Further frames must not report the completion again.
        Steps(2);
        EXPECT_EQ(completed, 1);
    }
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayIsOver) {
    Box box;
    TweenRef tween = TweenBox(box, 10, 1).SetDelay(0.5);
    // At 0.3 s of a 0.5 s delay the tween is active, but not yet playing.
    Steps(3);
    EXPECT_EQ(box.value, 0);
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_TRUE(tween.IsActive());
    // Written during the delay: a start read at creation would be 0 and would overwrite this
    // value.
    box.value = 4;
    Steps(2); // the delay is over: the tween begins at the value it finds
    EXPECT_FLOAT_EQ(box.value, 4);
    EXPECT_TRUE(tween.IsPlaying());
    Steps(5);
    // Half of the way from 4 to 10.
    EXPECT_FLOAT_EQ(box.value, 7);
    Steps(5);
    EXPECT_EQ(box.value, 10);
}

TEST_F(TweenTest, FromWritesTheStartAtOnce) {
    LogCapture log;
    Box box(1);
    // From(): the given value is the start; the tween runs back to the current value.
    TweenBox(box, 0.6f, 0.5).From();
    // No frame has run yet, so the call itself wrote the start.
    EXPECT_FLOAT_EQ(box.value, 0.6f);
    Steps(5);
    EXPECT_EQ(box.value, 1);

    // From(start): an explicit start, numbers accepted for a float tween.
    box.value = 5;
    TweenBox(box, 1, 0.5).From(0);
    EXPECT_EQ(box.value, 0);
    Steps(1);
    // One frame of five on the way from 0 to 1.
    EXPECT_FLOAT_EQ(box.value, 0.2f);

    // A start of another type is refused.
    TweenBox(box, 3, 0.5).From(Vector2{1, 1});
    EXPECT_EQ(log.Count(LogLevel::Error, "From"), 1);
    // No frame has run since the last check, so an unchanged value shows that the refused start
    // was not written.
    EXPECT_FLOAT_EQ(box.value, 0.2f);
}

// The tween loops endlessly, so it would never complete by itself. Three frames bring it to 3 of
// 10: a plain kill leaves it there, while the other two jump to 10 and report one completion. The
// kill callback runs once in all three cases.
TEST_F(TweenTest, KillSkipsCompletionWhileCompleteJumpsToTheEnd) {
    struct Case {
        const char* name;
        void (*stop)(TweenRef&);
        float value;
        int completions;
    };
    const Case cases[] = {
        {"Kill", [](TweenRef& t) { t.Kill(); }, 3, 0},
        {"Kill(true)", [](TweenRef& t) { t.Kill(true); }, 10, 1},
        {"Complete", [](TweenRef& t) { t.Complete(); }, 10, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Box box;
        int completions = 0, kills = 0;
        TweenRef tween = TweenBox(box, 10, 1)
                             .SetLoops(Tween::kEndless)
                             .OnComplete([&] { ++completions; })
                             .OnKill([&] { ++kills; });
        Steps(3);
        c.stop(tween);
        EXPECT_FLOAT_EQ(box.value, c.value);
        EXPECT_EQ(completions, c.completions);
        EXPECT_EQ(kills, 1);
        EXPECT_FALSE(tween.IsActive());
        // The handle outlives the tween: nothing runs again.
        Steps(3);
        tween.Kill();
        tween.Complete();
        // Chained setters on an ended tween must be harmless too, and the new callback must not
        // run.
        tween.SetEase(Ease::OutBack).OnComplete([&] { ++completions; });
        EXPECT_FLOAT_EQ(box.value, c.value);
        EXPECT_EQ(completions, c.completions);
        EXPECT_EQ(kills, 1);
    }
}

TEST_F(TweenTest, LoopsRestartFromTheStart) {
    Box endless, twice;
    int completions = 0;
    TweenRef forever = TweenBox(endless, 1, 0.5).SetLoops(Tween::kEndless);
    TweenBox(twice, 1, 0.5).SetLoops(2).OnComplete([&] { ++completions; });
    // On the fifth frame the round ends and the value is already back at 0, so the end value 1
    // does not show between two rounds.
    const std::vector<float> expected = {0.2f, 0.4f, 0.6f, 0.8f, 0, 0.2f, 0.4f, 0.6f, 0.8f};
    for (std::size_t frame = 0; frame < expected.size(); ++frame) {
        SCOPED_TRACE(frame);
        Steps(1);
        EXPECT_NEAR(endless.value, expected[frame], 1e-5f);
        EXPECT_NEAR(twice.value, expected[frame], 1e-5f);
    }
    // The tenth frame ends the second and last round, which stays at its end and reports the only
    // completion.
    Steps(1);
    EXPECT_EQ(twice.value, 1);
    EXPECT_EQ(completions, 1);
    Steps(100);
    EXPECT_TRUE(forever.IsActive());
    // Frame 110 is 11 s, exactly 22 rounds, so the value is at a start again; the wider tolerance
    // allows for the rounding of so many steps.
    EXPECT_NEAR(endless.value, 0, 1e-4f);
}

TEST_F(TweenTest, GameTimeFollowsTheTimeScaleAndRealTimeDoesNot) {
    Box game, real;
    TweenBox(game, 1, 1);
    TweenBox(real, 1, 1).SetUnscaled();
    // Set after the tweens were created: the scale counts at each step, not at the start.
    Time::timeScale = 0.5f;
    // Five frames are 0.5 s in real time, but 0.25 s in game time.
    Steps(5);
    EXPECT_FLOAT_EQ(game.value, 0.25f);
    EXPECT_FLOAT_EQ(real.value, 0.5f);
    Time::timeScale = 0;
    // At scale 0 the game tween stands still, while the other finishes its second.
    Steps(5);
    EXPECT_FLOAT_EQ(game.value, 0.25f);
    EXPECT_EQ(real.value, 1);
}

TEST_F(TweenTest, DelayedCallsRunOnceInGameOrRealTime) {
    struct Case {
        bool unscaled;
        float timeScale;
        int expectedFrame; // 0: not within 20 frames
    };
    const Case cases[] = {{false, 1, 5}, {false, 0.5f, 10}, {false, 0, 0},
                          {true, 1, 5},  {true, 0.5f, 5},   {true, 0, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.unscaled) + " at scale " + std::to_string(c.timeScale));
        Time::timeScale = c.timeScale;
        std::vector<long long> calls;
        // The runtime is shared by the cases, so frames are counted from the start of each.
        long long first = Time::frameCount;
        TweenRef call = DelayedCall(
            0.5, [&] { calls.push_back(Time::frameCount - first); }, c.unscaled);
        Steps(20);
        // Comparing the whole list also catches a call that runs twice within the 20 frames.
        EXPECT_EQ(calls, c.expectedFrame ? std::vector<long long>{c.expectedFrame}
                                         : std::vector<long long>{});
        // At scale 0 the game-time call is still waiting. Left alive, it would run in a later case
        // and write to a vector that no longer exists.
        call.Kill();
    }
    // The last case leaves the scale at 0, where the cancelled call could not run anyway and the
    // check would prove nothing.
    Time::timeScale = 1;
    bool called = false;
    TweenRef cancelled = DelayedCall(0.2, [&] { called = true; });
    Steps(1);
    cancelled.Kill();
    Steps(5);
    EXPECT_FALSE(called);
}

// Two ways to lose an object: the first tween moves a box that lives on and is merely linked to
// the object, the second moves the destroyed object's own transform. Neither may report a
// completion or a kill.
TEST_F(TweenTest, TweensDieQuietlyWithTheirTargetOrLinkedObject) {
    Object* linked = Object::Create("linked");
    Object* moved = Object::Create("moved");
    Box box;
    int callbacks = 0;
    auto count = [&] { ++callbacks; };
    TweenRef byLink = TweenBox(box, 1, 1).SetLink(linked).OnComplete(count).OnKill(count);
    TweenRef byTarget =
        TweenAnchoredPositionX(moved->Transform(), 100, 1).OnComplete(count).OnKill(count);
    Steps(2);
    Object::Destroy(linked);
    Object::Destroy(moved);
    EXPECT_FALSE(byLink.IsActive()); // marked destroyed: gone at once
    Steps(1);
    EXPECT_FALSE(byTarget.IsActive());
    // The box still exists, so a tween that went on would show up as a changed value.
    float reached = box.value;
    Steps(10);
    EXPECT_EQ(box.value, reached);
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(runtime.Tweens().ActiveCount(), 0u);
}

TEST_F(TweenTest, ThrowingCallbacksAreLoggedAndKillTheirTween) {
    // Each start function builds a tween that throws at a different point. None captures anything,
    // so a plain function pointer is enough.
    struct Case {
        const char* name;
        TweenRef (*start)(Box&);
    };
    const Case cases[] = {
        {"OnUpdate",
         [](Box& b) {
             return TweenBox(b, 1, 0.5).OnUpdate([] { throw std::runtime_error("boom"); });
         }},
        {"OnComplete",
         [](Box& b) {
             return TweenBox(b, 1, 0.2).OnComplete([] { throw std::runtime_error("boom"); });
         }},
        {"setter",
         [](Box& b) {
             return TweenTo(
                 b, [&b] { return b.value; }, [](float) { throw std::runtime_error("boom"); }, 1.0f,
                 0.5);
         }},
        {"sequence callback",
         [](Box& b) {
             // The pause after the callback keeps the sequence unfinished at 0.3 s, so it can only
             // have ended through the error.
             return TweenRef(NewSequence()
                                 .Append(TweenBox(b, 1, 0.2))
                                 .AppendCallback([] { throw std::runtime_error("boom"); })
                                 .AppendInterval(1));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        Box box, bystander;
        int kills = 0;
        TweenRef failing = c.start(box).OnKill([&] { ++kills; });
        TweenRef other = TweenBox(bystander, 1, 1);
        // Three frames reach each of the throwing points: the update and the setter on the first,
        // the others at 0.2 s. One logged error in three frames means that the tween did not run
        // again.
        EXPECT_NO_THROW(Steps(3));
        EXPECT_EQ(log.Count(LogLevel::Exception, "boom"), 1);
        EXPECT_FALSE(failing.IsActive());
        EXPECT_EQ(kills, 1);
        EXPECT_TRUE(other.IsActive());
        // The bystander lost no frame to the failing tween beside it.
        EXPECT_FLOAT_EQ(bystander.value, 0.3f);
    }
    // Nor does an error escape a Complete called by game code.
    LogCapture log;
    Box box;
    TweenRef tween = TweenBox(box, 1, 1).OnComplete([] { throw std::runtime_error("late"); });
    // Complete runs the callback inside this call, not in a frame; the value has reached its end
    // nevertheless.
    EXPECT_NO_THROW(tween.Complete());
    EXPECT_EQ(log.Count(LogLevel::Exception, "late"), 1);
    EXPECT_EQ(box.value, 1);
}

TEST_F(TweenTest, CallbacksMayStartAndKillTweensWhileTheManagerSteps) {
    Box first, later, started, self;
    // Declared before the callbacks that capture them by reference, and assigned later; the
    // callbacks first use them during a step.
    TweenRef laterTween, startedTween;
    bool selfCompleted = false;
    // Runs on the second frame, in the middle of the manager's pass over its tweens: one that is
    // still to be stepped goes away, and a new one is added.
    TweenBox(first, 1, 0.2).OnComplete([&] {
        laterTween.Kill();
        startedTween = TweenBox(started, 1, 1);
    });
    laterTween = TweenBox(later, 1, 1); // stepped after the first one in each frame
    TweenRef selfKilling;
    // The tween kills itself from its own update on the second frame, at 0.2, and must stay there
    // without completing.
    selfKilling = TweenBox(self, 1, 1)
                      .OnUpdate([&] {
                          if (self.value >= 0.2f)
                              selfKilling.Kill();
                      })
                      .OnComplete([&] { selfCompleted = true; });
    Steps(2);
    EXPECT_FLOAT_EQ(later.value, 0.1f); // killed before its step in the second frame
    EXPECT_FALSE(laterTween.IsActive());
    EXPECT_EQ(started.value, 0); // waits for the next frame
    EXPECT_TRUE(startedTween.IsActive());
    EXPECT_FALSE(selfKilling.IsActive());
    Steps(1);
    EXPECT_FLOAT_EQ(started.value, 0.1f);
    EXPECT_FLOAT_EQ(self.value, 0.2f);
    EXPECT_FALSE(selfCompleted);
}

TEST_F(TweenTest, KillTweensOfKillsOnlyThatTargetsTweens) {
    Box mine, other;
    int completions = 0;
    TweenBox(mine, 1, 1);
    // Two tweens may share a target; only this one has a callback, so completing both counts one
    // completion.
    TweenBox(mine, 2, 1).OnComplete([&] { ++completions; });
    TweenRef kept = TweenBox(other, 1, 1);
    Steps(1);
    EXPECT_EQ(KillTweensOf(mine, true), 2);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(kept.IsActive());
    // Nothing is left on this target, so the count is 0.
    EXPECT_EQ(KillTweensOf(mine), 0);
    // Ends the tween that the calls by target had spared.
    runtime.Tweens().KillAll();
    EXPECT_FALSE(kept.IsActive());
}

} // namespace
} // namespace TweenTests
