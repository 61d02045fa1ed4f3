/*
 * Checks EaseValue against a table of sampled curve values, then checks the optional overshoot
 * argument and the clamping of progress. The table test walks each row over five fixed points,
 * comparing the two ends exactly and the inner points within a tolerance.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "platform/tween/Ease.h"

using namespace platform;

namespace {
struct EaseRow {
    Ease ease;
    std::array<float, 5> values;  // at t = 0, 0.25, 0.5, 0.75, 1
};

// Rows can be checked against each other: an Out curve is its In curve turned round, as OutQuad at
// 0.75 is 1 - 0.0625 = 0.9375. The exponential ends need special care, since 2^(10(t - 1)) gives
// about 0.001 at t = 0, not 0.
const std::vector<EaseRow> kEaseTable = {
    {Ease::Linear, {0, 0.250000f, 0.500000f, 0.750000f, 1}},
    {Ease::InQuad, {0, 0.062500f, 0.250000f, 0.562500f, 1}},
    {Ease::OutQuad, {0, 0.437500f, 0.750000f, 0.937500f, 1}},
    {Ease::InOutQuad, {0, 0.125000f, 0.500000f, 0.875000f, 1}},
    {Ease::InCubic, {0, 0.015625f, 0.125000f, 0.421875f, 1}},
    {Ease::OutCubic, {0, 0.578125f, 0.875000f, 0.984375f, 1}},
    {Ease::InOutCubic, {0, 0.062500f, 0.500000f, 0.937500f, 1}},
    {Ease::InSine, {0, 0.076120f, 0.292893f, 0.617317f, 1}},
    {Ease::OutSine, {0, 0.382683f, 0.707107f, 0.923880f, 1}},
    {Ease::InOutSine, {0, 0.146447f, 0.500000f, 0.853553f, 1}},
    {Ease::InExpo, {0, 0.005524f, 0.031250f, 0.176777f, 1}},
    {Ease::OutExpo, {0, 0.823223f, 0.968750f, 0.994476f, 1}},
    {Ease::InOutExpo, {0, 0.015625f, 0.500000f, 0.984375f, 1}},
    {Ease::InBack, {0, -0.064137f, -0.087698f, 0.182590f, 1}},
    {Ease::OutBack, {0, 0.817410f, 1.087698f, 1.064137f, 1}},
    {Ease::InOutBack, {0, -0.099682f, 0.500000f, 1.099682f, 1}},
    {Ease::InBounce, {0, 0.027344f, 0.234375f, 0.527344f, 1}},
    {Ease::OutBounce, {0, 0.472656f, 0.765625f, 0.972656f, 1}},
    {Ease::InOutBounce, {0, 0.117188f, 0.500000f, 0.882812f, 1}},
};
}  // namespace

TEST(TweenEase, EveryEaseMatchesItsCurveAndEndsExactly) {
    const float points[] = {0, 0.25f, 0.5f, 0.75f, 1};
    for (const EaseRow& row : kEaseTable) {
        for (int i = 0; i < 5; ++i) {
            const float value = EaseValue(row.ease, points[i]);
            SCOPED_TRACE(testing::Message() << "ease " << static_cast<int>(row.ease) << " at " << points[i]);
            // Inner values are rounded to six decimals, so they can be off by 5e-7 before any
            // float error; the 2e-6 tolerance covers both.
            if (i == 0 || i == 4)
                EXPECT_EQ(value, row.values[i]);  // the ends are exact, so tweens land on their values
            else
                EXPECT_NEAR(value, row.values[i], 2e-6f);
        }
    }
}

TEST(TweenEase, OvershootShapesTheBackEasesAndProgressIsClamped) {
    // With t - 1 = -0.5 and overshoot 3: 1 + 4 * (-0.125) + 3 * 0.25 = 1.25.
    EXPECT_NEAR(EaseValue(Ease::OutBack, 0.5f, 3), 1.25f, 1e-6f);
    EXPECT_NEAR(EaseValue(Ease::InBack, 0.5f, 0), 0.125f, 1e-6f);  // no overshoot: a plain cubic
    // Curves without an overshoot ignore the argument.
    EXPECT_EQ(EaseValue(Ease::OutBounce, 0.5f, 9), EaseValue(Ease::OutBounce, 0.5f));
    // Progress outside 0 to 1 is treated as the nearer end, so a Back curve does not run on past
    // it.
    EXPECT_EQ(EaseValue(Ease::OutBack, -1), 0);
    EXPECT_EQ(EaseValue(Ease::OutBack, 2), 1);
}
