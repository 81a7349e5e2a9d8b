/*
 * Checks the range, repeatability and thread behaviour of the random draws. Threads share one
 * generator, which Seed restarts, unless a ThreadSeed object is alive on the thread; its draws
 * then come from that seed alone. The tests compare whole sequences of draws, so one extra or lost
 * draw shows up as a difference.
 */
#include "Game/Common/SystemRandom.h"

#include <gtest/gtest.h>

#include <set>
#include <thread>
#include <vector>

using Halvane::Quillory::SystemRandom;

TEST(SystemRandomTests, NextStaysInsideTheHalfOpenRange) {
    EXPECT_EQ(SystemRandom::Next(5, 5), 5);
    std::set<int> seen;
    for (int i = 0; i < 1000; ++i) {
        const int r = SystemRandom::Next(-1, 2);
        EXPECT_GE(r, -1);
        EXPECT_LT(r, 2);
        seen.insert(r);
    }
    // With 1000 draws from three values, missing one by chance is practically impossible, so no
    // seed is needed here.
    EXPECT_EQ(seen, (std::set<int>{-1, 0, 1}));
}

TEST(SystemRandomTests, SeedingRepeatsTheDraws) {
    auto draws = [] {
        std::vector<int> values;
        // Obtained inside the lambda, after the caller has seeded, so each sequence starts from
        // the new seed.
        auto random = SystemRandom::SysRand();
        for (int i = 0; i < 20; ++i)
            values.push_back(random.Next(0, 1000000));
        return values;
    };
    SystemRandom::Seed(1234);
    const std::vector<int> first = draws();
    SystemRandom::Seed(1234);
    EXPECT_EQ(draws(), first);
    SystemRandom::Seed(4321);
    EXPECT_NE(draws(), first);
}

TEST(SystemRandomTests, ConcurrentDrawsStayValid) {
    std::vector<std::thread> threads;
    // One counter per thread: each thread writes only its own element, so no lock is needed, and
    // the sums are read after the joins.
    std::vector<int> outside(8, 0);
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < 20000; ++i) {
                const int r = SystemRandom::Next(10, 20);
                outside[t] += r < 10 || r >= 20;
            }
        });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(outside, std::vector<int>(8, 0));
}

TEST(SystemRandomTests, AThreadSeedGivesItsThreadTheSameDrawsWhateverElseDraws) {
    auto draws = [] {
        std::vector<int> drawn;
        for (int i = 0; i < 200; ++i)
            drawn.push_back(SystemRandom::Next(0, 1000));
        return drawn;
    };
    std::vector<int> alone;
    {
        SystemRandom::ThreadSeed seed(42);
        alone = draws();
    }
    // The same seed on two threads at once, while a third draws from the shared generator.
    std::vector<int> first, second;
    std::thread shared([] {
        for (int i = 0; i < 5000; ++i)
            SystemRandom::Next(0, 1000);
    });
    std::thread a([&] {
        SystemRandom::ThreadSeed seed(42);
        first = draws();
    });
    std::thread b([&] {
        SystemRandom::ThreadSeed seed(42);
        second = draws();
    });
    shared.join();
    a.join();
    b.join();
    EXPECT_EQ(first, alone);
    EXPECT_EQ(second, alone);

    // Once it ends, the thread draws from the shared generator again.
    SystemRandom::Seed(3);
    const std::vector<int> sharedDraws = draws();
    SystemRandom::Seed(3);
    {
        // These 200 draws must leave the shared generator where Seed(3) put it; otherwise the
        // comparison below would start 200 draws late.
        SystemRandom::ThreadSeed seed(42);
        draws();
    }
    EXPECT_EQ(draws(), sharedDraws);
}
