/*
 * Samples the easing curves at chosen points and compares them with exact or hand-computed values.
 * The curves are split into two lists: the plain ones share the rule of running from 0 to 1, while
 * for the flash curves the end depends on how many flashes are asked for. Further tests look at
 * overshoot, at the period that shapes flash strength, and at the conversion between curves and
 * names.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/tween/Ease.h"

using namespace pantrova;

namespace {

// A new curve that should run from 0 to 1 belongs in this list, or the endpoint and name tests
// will not cover it.
constexpr EaseType kPlainEases[] = {
    EaseType::Linear,    EaseType::InSine,     EaseType::OutSine,   EaseType::InOutSine,
    EaseType::InQuad,    EaseType::OutQuad,    EaseType::InOutQuad, EaseType::InCubic,
    EaseType::OutCubic,  EaseType::InOutCubic, EaseType::InBack,    EaseType::OutBack,
    EaseType::InOutBack, EaseType::OutBounce,  EaseType::InElastic, EaseType::OutElastic,
};
constexpr EaseType kFlashEases[] = {EaseType::Flash, EaseType::InFlash, EaseType::OutFlash,
                                    EaseType::InOutFlash};

std::string Name(EaseType t) {
    // Makes a std::string so that callers can join it with other text using +.
    return std::string(EaseName(t));
}

}  // namespace

TEST(Ease, EveryCurveStartsAtZeroAndEndsExactlyAtOne) {
    for (EaseType type : kPlainEases) {
        SCOPED_TRACE(Name(type));
        // The ends are compared exactly, not within a tolerance, so a tween lands on its target
        // value without a leftover error.
        EXPECT_EQ(Ease(type, 0.f), 0.f);
        EXPECT_EQ(Ease(type, 1.f), 1.f);
        // Outside 0..1 the progress is clamped, not extrapolated.
        EXPECT_EQ(Ease(type, -0.5f), 0.f);
        EXPECT_EQ(Ease(type, 1.5f), 1.f);
    }
}

TEST(Ease, FlashesEndOnOneForOddCountsAndOnZeroForEvenCounts) {
    for (EaseType type : kFlashEases) {
        // The count decides the end at both extremes of the period as well as without one. One
        // flash goes up, the next comes back down, so an odd count ends up at 1 and an even count
        // back at 0.
        for (float period : {-1.f, -0.5f, 0.f, 0.5f, 1.f}) {
            SCOPED_TRACE(Name(type) + " period " + std::to_string(period));
            for (float odd : {1.f, 3.f, 5.f}) {
                EXPECT_NEAR(Ease(type, 0.f, odd, period), 0.f, 1e-6f);
                EXPECT_NEAR(Ease(type, 1.f, odd, period), 1.f, 1e-6f);
            }
            for (float even : {2.f, 4.f}) {
                EXPECT_NEAR(Ease(type, 0.f, even, period), 0.f, 1e-6f);
                EXPECT_NEAR(Ease(type, 1.f, even, period), 0.f, 1e-6f);
            }
        }
    }
}

// The values follow from the usual formulas. InOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125.
// OutBounce first touches 1 at 1 / 2.75, and at 0.5 it is in the second bounce: 7.5625 * (0.5 -
// 1.5 / 2.75)^2 + 0.75 = 0.765625.
TEST(Ease, KnownMidValues) {
    struct Case {
        EaseType type;
        float t;
        float expected;
    };
    const Case cases[] = {
        {EaseType::Linear, 0.25f, 0.25f},        {EaseType::InOutSine, 0.5f, 0.5f},
        {EaseType::InSine, 0.5f, 0.29289322f},   {EaseType::OutSine, 0.5f, 0.70710678f},
        {EaseType::InQuad, 0.5f, 0.25f},         {EaseType::OutQuad, 0.5f, 0.75f},
        {EaseType::InOutQuad, 0.25f, 0.125f},    {EaseType::InOutQuad, 0.75f, 0.875f},
        {EaseType::InCubic, 0.5f, 0.125f},       {EaseType::OutCubic, 0.5f, 0.875f},
        {EaseType::InOutCubic, 0.25f, 0.0625f},  {EaseType::InOutBack, 0.5f, 0.5f},
        {EaseType::OutBounce, 1.f / 2.75f, 1.f}, {EaseType::OutBounce, 0.5f, 0.765625f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Name(c.type) + " at " + std::to_string(c.t));
        EXPECT_NEAR(Ease(c.type, c.t), c.expected, 1e-5f);
    }
    // Three flashes make a triangle wave: up in the first third, down in the second.
    EXPECT_NEAR(Ease(EaseType::Flash, 1.f / 6.f, 3.f, 0.f), 0.5f, 1e-5f);
    EXPECT_NEAR(Ease(EaseType::Flash, 1.f / 3.f, 3.f, 0.f), 1.f, 1e-5f);
    EXPECT_NEAR(Ease(EaseType::Flash, 2.f / 3.f, 3.f, 0.f), 0.f, 1e-5f);
    // With two flashes the single peak lies halfway.
    EXPECT_NEAR(Ease(EaseType::Flash, 0.5f, 2.f, 0.f), 1.f, 1e-5f);
}

TEST(Ease, BackAndElasticOvershootTheirRange) {
    float outBackMax = 0.f, inBackMin = 0.f, outElasticMax = 0.f;
    // Counting in whole numbers makes the last sample exactly 1, which adding up 0.01 would not
    // guarantee.
    for (int i = 0; i <= 100; ++i) {
        float t = i / 100.f;
        outBackMax = std::max(outBackMax, Ease(EaseType::OutBack, t));
        inBackMin = std::min(inBackMin, Ease(EaseType::InBack, t));
        outElasticMax = std::max(outElasticMax, Ease(EaseType::OutElastic, t));
    }
    // The standard 1.70158 overshoot peaks about 10% past the end.
    EXPECT_NEAR(outBackMax, 1.1f, 0.01f);
    // InBack mirrors OutBack, so it dips as far below 0 as the other rises above 1.
    EXPECT_NEAR(inBackMin, -0.1f, 0.01f);
    EXPECT_GT(outElasticMax, 1.f);
    // A bigger overshoot goes further.
    EXPECT_GT(Ease(EaseType::OutBack, 0.6f, 3.f), Ease(EaseType::OutBack, 0.6f));
}

// The third argument is the flash count and the fourth the period: 0 keeps all flashes equally
// strong, a positive period fades them out and a negative one builds them up. At 0.8 with five
// flashes, 0.8 * 5 = 4 flashes are done, an even number, hence a trough.
TEST(Ease, FlashPeriodShapesTheStrengthOverTime) {
    // Five flashes: troughs at 0.4 and 0.8, peaks at 0.2 and 0.6.
    EXPECT_NEAR(Ease(EaseType::Flash, 0.8f, 5.f, 0.f), 0.f, 1e-5f);
    // Fading: the late trough no longer falls to the start.
    EXPECT_GT(Ease(EaseType::Flash, 0.8f, 5.f, 1.f), 0.5f);
    EXPECT_GT(Ease(EaseType::Flash, 0.8f, 5.f, 1.f), Ease(EaseType::Flash, 0.4f, 5.f, 1.f));
    // Growing: the first peak is weak, the later one stronger.
    float early = Ease(EaseType::Flash, 0.2f, 5.f, -1.f);
    float late = Ease(EaseType::Flash, 0.6f, 5.f, -1.f);
    EXPECT_LT(early, 0.5f);
    EXPECT_GT(late, early);
    // A fraction of a flash stops part-way through it.
    EXPECT_NEAR(Ease(EaseType::Flash, 1.f, 0.2f, 0.f), 0.2f, 1e-5f);
    // OutFlash eases the 0.2 of a flash with a quadratic out curve: 1 - (1 - 0.2)^2 = 0.36.
    EXPECT_NEAR(Ease(EaseType::OutFlash, 1.f, 0.2f, 0.f), 0.36f, 1e-5f);
}

// Lookup is exact: the all-lower-case spelling gives no result rather than a near match.
TEST(Ease, NamesRoundTrip) {
    for (EaseType type : kPlainEases) EXPECT_EQ(EaseFromName(EaseName(type)), type);
    for (EaseType type : kFlashEases) EXPECT_EQ(EaseFromName(EaseName(type)), type);
    EXPECT_FALSE(EaseFromName("outback").has_value());
    EXPECT_FALSE(EaseFromName("").has_value());
}
