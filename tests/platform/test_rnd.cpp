/*
 * Pins the number sequence of BasicRnd, whose state outlives a single call and is therefore set
 * before each test. Known values, reseeding and the bounds of the state are compared after fixed
 * starting states.
 */
#include "platform/BasicRnd.h"

#include <gtest/gtest.h>

class BasicRndTest : public ::testing::Test {
protected:
    void SetUp() override { BasicRnd::SetState(0x50000); }
};

TEST_F(BasicRndTest, KnownSequenceFromTheInitialState) {
    EXPECT_NEAR(BasicRnd::Rnd(), 0.7055475f, 1e-7);
    EXPECT_NEAR(BasicRnd::Rnd(), 0.533424f, 1e-6);
    EXPECT_NEAR(BasicRnd::Rnd(), 0.5795186f, 1e-7);
    EXPECT_NEAR(BasicRnd::Rnd(0), 0.5795186f, 1e-7) << "Rnd(0) repeats the last number";
}

TEST_F(BasicRndTest, NegativeArgumentReseeds) {
    BasicRnd::Rnd();
    EXPECT_NEAR(BasicRnd::Rnd(-1), 0.224007f, 1e-6);
    // The number after the reseed is compared too, since it shows that nothing of the earlier
    // state is left.
    float again = BasicRnd::Rnd();
    BasicRnd::SetState(0x123456);
    EXPECT_NEAR(BasicRnd::Rnd(-1), 0.224007f, 1e-6) << "the same negative seed gives the same number";
    EXPECT_EQ(BasicRnd::Rnd(), again);
}

TEST_F(BasicRndTest, RandomizeTouchesOnlyTheMiddleBitsAndIsRepeatable) {
    BasicRnd::SetState(0xABCDEF);
    BasicRnd::Randomize(12345.0);
    std::uint32_t s = BasicRnd::State();
    // Both sides come to 0xEF: the low byte of 0xABCDEF is kept and the top byte stays zero.
    EXPECT_EQ(s & 0xFF0000FFu, 0xAB00EFu & 0xFF0000FFu);
    EXPECT_LE(s, 0xFFFFFFu);
    BasicRnd::SetState(0xABCDEF);
    BasicRnd::Randomize(12345.0);
    EXPECT_EQ(BasicRnd::State(), s);
    BasicRnd::Randomize(-7.0);
    EXPECT_LE(BasicRnd::State(), 0xFFFFFFu) << "a negative seed must not spill into the top byte";
    for (int i = 0; i < 1000; ++i) {
        float r = BasicRnd::Rnd();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
    }
}
