/*
 * Checks how sequences lay tweens, pauses and callbacks on one timeline and run them as a unit. A
 * sequence is built by chained calls and then driven by the fixture's frames of 0.1 s, so the
 * times in the tests translate directly into frame numbers. The tests follow it through loops,
 * nesting, killing and completing, and show that its contents can no longer change after the first
 * step. Box values tell where each tween stands, and callbacks record what ran and in which order.
 */
#include "TweenFixture.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"

#include <string>
#include <vector>

using namespace Engine;

namespace TweenTests {
namespace {

TEST_F(TweenTest, SequencePlacesStepsOnItsTimeline) {
    Box a, b, c, d;
    std::vector<std::string> events;
    // Makes a callback that records its name with the frame in which it runs. The name is captured
    // by copy because the callback runs long after this call has returned.
    auto note = [&](std::string what) {
        return [&events, what] { events.push_back(what + "@" + std::to_string(Time::frameCount)); };
    };
    NewSequence()
        .Append(TweenBox(a, 1, 0.2))      // 0.0 – 0.2
        .Join(TweenBox(b, 1, 0.3))        // 0.0 – 0.3, with a
        .Append(TweenBox(c, 1, 0.1))      // 0.3 – 0.4, after everything so far
        .AppendInterval(0.2)              // 0.4 – 0.6
        .AppendCallback(note("end"))      // 0.6
        .Insert(0.1, TweenBox(d, 1, 0.1)) // 0.1 – 0.2
        .InsertCallback(0.25, note("quarter"))
        .OnComplete(note("complete"));
    struct Frame {
        float a, b, c, d;
    };
    // Values after 0.1, 0.2, 0.3 and 0.4 s. In the first row a is at 0.1 / 0.2 and b at 0.1 / 0.3;
    // in the third c is still 0, because its turn begins at just 0.3.
    const Frame expected[] = {
        {0.5f, 1 / 3.0f, 0, 0}, {1, 2 / 3.0f, 0, 1}, {1, 1, 0, 1}, {1, 1, 1, 1}};
    for (int frame = 0; frame < 4; ++frame) {
        SCOPED_TRACE(frame + 1);
        Steps(1);
        EXPECT_NEAR(a.value, expected[frame].a, 1e-5f);
        EXPECT_NEAR(b.value, expected[frame].b, 1e-5f);
        EXPECT_NEAR(c.value, expected[frame].c, 1e-5f);
        EXPECT_NEAR(d.value, expected[frame].d, 1e-5f);
    }
    Steps(1);
    // A callback at 0.25 s falls between two frames and runs in the one that passes it, the third.
    EXPECT_EQ(events, (std::vector<std::string>{"quarter@3"}));
    Steps(1);
    // The callback at the very end of the timeline comes before the sequence's own completion, in
    // the same frame.
    EXPECT_EQ(events, (std::vector<std::string>{"quarter@3", "end@6", "complete@6"}));
}

TEST_F(TweenTest, EachTweenOfASequenceStartsFromWhereThePreviousLeftIt) {
    // The pop of a selected letter: up and bigger, then back, each over 0.2 s.
    Box y, scale(1);
    // The second tween of y must read its start when its turn comes. Read while the sequence is
    // built, it would be 0, and y would have nowhere to go from 10.
    NewSequence()
        .Append(TweenBox(y, 10, 0.2))
        .Join(TweenBox(scale, 1.1f, 0.2))
        .Append(TweenBox(y, 0, 0.2))
        .Join(TweenBox(scale, 1, 0.2));
    Steps(2);
    EXPECT_EQ(y.value, 10);
    EXPECT_FLOAT_EQ(scale.value, 1.1f);
    // Halfway through the way back: from 10 to 0 and from 1.1 to 1.
    Steps(1);
    EXPECT_FLOAT_EQ(y.value, 5);
    EXPECT_FLOAT_EQ(scale.value, 1.05f);
    Steps(1);
    EXPECT_EQ(y.value, 0);
    EXPECT_EQ(scale.value, 1);
}

TEST_F(TweenTest, SequenceLoopsReplayTheWholeTimelineFromItsStart) {
    Box x, y;
    int xCompletions = 0, rounds = 0;
    TweenRef loop = NewSequence()
                        .Append(TweenBox(x, 10, 0.2).OnComplete([&] { ++xCompletions; }))
                        .Append(TweenBox(y, 10, 0.2))
                        .AppendCallback([&] { ++rounds; })
                        .SetLoops(Tween::kEndless);
    // A round takes 0.4 s, or four frames; after three, x is done and y is halfway.
    Steps(3);
    EXPECT_EQ(x.value, 10);
    EXPECT_FLOAT_EQ(y.value, 5);
    // At the end of the round everything is put back, y included: the next round starts over.
    Steps(1);
    EXPECT_EQ(rounds, 1);
    EXPECT_EQ(x.value, 0);
    EXPECT_EQ(y.value, 0);
    Steps(1);
    EXPECT_FLOAT_EQ(x.value, 5);
    EXPECT_EQ(y.value, 0);
    // Thirteen frames in total: rounds end on frames 4, 8 and 12, and the completion of x inside
    // the sequence is reported once in each.
    Steps(8);
    EXPECT_EQ(rounds, 3);
    EXPECT_EQ(xCompletions, 3);
    EXPECT_TRUE(loop.IsActive());
}

TEST_F(TweenTest, KillingASequenceKillsWhatItHolds) {
    Box a, b;
    int completions = 0, kills = 0;
    auto complete = [&] { ++completions; };
    auto kill = [&] { ++kills; };
    TweenRef first = TweenBox(a, 1, 0.2).OnComplete(complete).OnKill(kill);
    TweenRef second = TweenBox(b, 1, 0.2).OnComplete(complete).OnKill(kill);
    SequenceRef sequence = NewSequence().Append(first).Append(second).OnComplete(complete);
    Steps(1);
    // A tween inside a sequence takes orders from the sequence only.
    second.Kill();
    first.Complete();
    EXPECT_TRUE(second.IsActive());
    EXPECT_FLOAT_EQ(a.value, 0.5f);
    sequence.Kill();
    EXPECT_EQ(completions, 0);
    // The second tween had not begun yet, but its kill callback runs as well.
    EXPECT_EQ(kills, 2);
    EXPECT_FALSE(first.IsActive());
    EXPECT_FALSE(second.IsActive());
    Steps(5);
    EXPECT_FLOAT_EQ(a.value, 0.5f);
    EXPECT_EQ(b.value, 0);
    EXPECT_EQ(runtime.Tweens().ActiveCount(), 0u);
}

TEST_F(TweenTest, CompletingASequenceCompletesEverythingInIt) {
    Box a, b;
    std::vector<std::string> events;
    SequenceRef sequence =
        NewSequence()
            .Append(TweenBox(a, 1, 0.2).OnComplete([&] { events.push_back("a"); }))
            .AppendCallback([&] { events.push_back("callback"); })
            .Append(TweenBox(b, 1, 0.2).OnComplete([&] { events.push_back("b"); }))
            .OnComplete([&] { events.push_back("sequence"); });
    Steps(1);
    // At 0.1 s the first tween is halfway and the second has not begun. The jump still runs the
    // callbacks in timeline order, with the sequence's own last.
    sequence.Complete();
    EXPECT_EQ(a.value, 1);
    EXPECT_EQ(b.value, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"a", "callback", "b", "sequence"}));
}

TEST_F(TweenTest, SequenceContentsAreFixedOnceItStarts) {
    LogCapture log;
    Box a, late;
    bool completed = false;
    SequenceRef sequence =
        NewSequence().Append(TweenBox(a, 1, 0.2)).OnComplete([&] { completed = true; });
    Steps(1);
    TweenRef refused = TweenBox(late, 1, 0.5);
    sequence.Append(refused).AppendInterval(1);
    // One error each for the refused tween and the refused interval.
    EXPECT_EQ(log.Count(LogLevel::Error, "once it has started"), 2);
    Steps(1);
    // Completion on the second frame shows that the refused second did not lengthen the sequence.
    EXPECT_TRUE(completed);
    // The refused tween still runs on its own.
    EXPECT_FLOAT_EQ(late.value, 0.2f);
    EXPECT_TRUE(refused.IsActive());
}

TEST_F(TweenTest, SequencesNestAndDelayTheirTweens) {
    Box a, b, c;
    SequenceRef inner = NewSequence().Append(TweenBox(a, 1, 0.2)).Append(TweenBox(b, 1, 0.2));
    // The delay of c counts as part of its step, so a round lasts 0.8 s, or eight frames.
    NewSequence()
        .PrependInterval(0.1)
        .Append(inner)                             // 0.1 – 0.5
        .Append(TweenBox(c, 1, 0.2).SetDelay(0.1)) // waits until 0.6, ends at 0.8
        .SetLoops(2);
    Steps(1);
    EXPECT_EQ(a.value, 0);
    // At 0.3 s a has had its 0.2 s after the leading pause, and b is at its very start. Summed
    // steps may land a hair off the boundary, hence the tolerance.
    Steps(2);
    EXPECT_EQ(a.value, 1);
    EXPECT_NEAR(b.value, 0, 1e-6f); // just begun
    Steps(3);
    EXPECT_EQ(b.value, 1);
    EXPECT_NEAR(c.value, 0, 1e-6f);
    Steps(1);
    EXPECT_FLOAT_EQ(c.value, 0.5f);
    // The round ends: everything is back at its start for the second one.
    Steps(1);
    EXPECT_EQ(a.value, 0);
    EXPECT_EQ(b.value, 0);
    EXPECT_EQ(c.value, 0);
    // Frame 10 is 0.2 s into the second round: 0.1 s of pause, then half of a.
    Steps(2);
    EXPECT_FLOAT_EQ(a.value, 0.5f);
    // Frame 16 ends the last round, which keeps its end values instead of going back.
    Steps(6);
    EXPECT_EQ(c.value, 1);
    EXPECT_EQ(runtime.Tweens().ActiveCount(), 0u);
}

} // namespace
} // namespace TweenTests
