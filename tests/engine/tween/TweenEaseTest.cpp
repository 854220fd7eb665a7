/*
 * Checks the easing curves as plain functions of a curve and a progress from 0 to 1, with no world
 * or tween behind them. One test sweeps the enum for shared properties, the other pins single
 * values.
 */
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

using Engine::Ease;
using Engine::EvaluateEase;

TEST(TweenEase, EveryCurveRunsFromZeroToOneAndInOutPairsMirror) {
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        Ease ease = static_cast<Ease>(e);
        SCOPED_TRACE(e);
        EXPECT_EQ(EvaluateEase(ease, 0), 0);
        EXPECT_EQ(EvaluateEase(ease, 1), 1);
    }
    // This relies on the enum order: from InSine on, the curves come in threes as In, Out, InOut.
    // A curve inserted out of that order would pair the wrong ones.
    for (int in = static_cast<int>(Ease::InSine); in <= static_cast<int>(Ease::InBounce); in += 3) {
        SCOPED_TRACE(in);
        Ease easeIn = static_cast<Ease>(in), easeOut = static_cast<Ease>(in + 1),
             inOut = static_cast<Ease>(in + 2);
        for (float t : {0.1f, 0.3f, 0.7f}) {
            EXPECT_NEAR(EvaluateEase(easeOut, t), 1 - EvaluateEase(easeIn, 1 - t), 1e-4f);
            EXPECT_NEAR(EvaluateEase(inOut, t), 1 - EvaluateEase(inOut, 1 - t), 1e-4f);
        }
        EXPECT_NEAR(EvaluateEase(inOut, 0.5f), 0.5f, 1e-4f);
    }
}

TEST(TweenEase, KnownValues) {
    EXPECT_FLOAT_EQ(EvaluateEase(Ease::InQuad, 0.5f), 0.25f);
    EXPECT_FLOAT_EQ(EvaluateEase(Ease::OutCubic, 0.5f), 0.875f);
    // 7.5625 * (0.5 - 1.5 / 2.75)^2 + 0.75 = 0.015625 + 0.75.
    EXPECT_FLOAT_EQ(EvaluateEase(Ease::OutBounce, 0.5f), 0.765625f);
    EXPECT_GT(EvaluateEase(Ease::OutBack, 0.7f), 1.0f);
    EXPECT_LT(EvaluateEase(Ease::InBack, 0.2f), 0.0f);
    EXPECT_FLOAT_EQ(EvaluateEase(Engine::kDefaultEase, 0.5f), 0.75f);
}
