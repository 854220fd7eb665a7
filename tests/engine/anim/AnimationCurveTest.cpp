/*
 * Checks AnimationCurve by sampling it at chosen times and comparing with values worked out by
 * hand. The tests go from plain evaluation between keys, to times outside the keys under each wrap
 * mode, to curves read from JSON and written back.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/anim/AnimationCurve.h"

using Engine::AnimationCurve;
using Engine::Keyframe;
using Engine::WrapMode;

TEST(AnimationCurve, Evaluate_AtKeysAndBetweenThem) {
    struct Case {
        const char* what;
        AnimationCurve curve;
        float time, expected;
    };
    // The last two numbers of a key are its slopes in and out. At 0.5 the first segment gives 0.25
    // from the outgoing slope of 2 (0.125 * 2) plus 0.5 from the value 1, so 0.75.
    AnimationCurve shaped({Keyframe{0, 0, 0, 2}, Keyframe{1, 1, 0, 0}, Keyframe{3, -1, 0, 0}});
    // An infinite outgoing slope turns the segment into a step: it holds 2 up to 0.99 and jumps to
    // 5 at the next key.
    AnimationCurve step({Keyframe{0, 2, 0, std::numeric_limits<float>::infinity()}, Keyframe{1, 5, 0, 0}});
    // The ease at 0.25 is 3t² - 2t³, or 0.1875 - 0.03125 = 0.15625. A single key gives its value
    // at any time, and a curve with no keys gives 0.
    const Case cases[] = {
        {"linear start", AnimationCurve::Linear(0, 0, 1, 1), 0.0f, 0.0f},
        {"linear quarter", AnimationCurve::Linear(0, 0, 1, 1), 0.25f, 0.25f},
        {"linear scaled", AnimationCurve::Linear(1, 10, 3, 20), 2.5f, 17.5f},
        {"ease quarter", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},
        {"ease middle", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
        {"shaped key", shaped, 1.0f, 1.0f},
        {"shaped last key", shaped, 3.0f, -1.0f},
        {"shaped hermite with slope", shaped, 0.5f, 0.75f},
        {"shaped flat segment middle", shaped, 2.0f, 0.0f},
        {"step holds", step, 0.99f, 2.0f},
        {"step lands", step, 1.0f, 5.0f},
        {"single key", AnimationCurve({Keyframe{4, 7, 0, 0}}), -3.0f, 7.0f},
        {"empty", AnimationCurve(), 1.0f, 0.0f},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-5f) << c.what;
}

TEST(AnimationCurve, WrapModes_OutsideTheKeys) {
    struct Case {
        WrapMode mode;
        float time, expected;
    };
    // The curve's value equals its time from 0 to 2, so each expected value is the wrapped time
    // itself. Loop takes -0.5 to 1.5 and 6.25 to 0.25; ping-pong repeats every 4, so 2.5 runs back
    // to 1.5 and 4.5 becomes 0.5.
    const Case cases[] = {
        {WrapMode::Clamp, -0.5f, 0.0f},    {WrapMode::Clamp, 2.5f, 2.0f},    {WrapMode::Loop, 2.5f, 0.5f},
        {WrapMode::Loop, -0.5f, 1.5f},     {WrapMode::Loop, 6.25f, 0.25f},   {WrapMode::PingPong, 2.5f, 1.5f},
        {WrapMode::PingPong, -0.5f, 0.5f}, {WrapMode::PingPong, 4.5f, 0.5f},
    };
    for (const auto& c : cases) {
        auto curve = AnimationCurve::Linear(0, 0, 2, 2);
        // Both sides are set because the cases fall before the first key as well as after the
        // last.
        curve.preWrapMode = curve.postWrapMode = c.mode;
        EXPECT_NEAR(curve.Evaluate(c.time), c.expected, 1e-5f)
            << static_cast<int>(c.mode) << " at " << c.time;
    }
}

TEST(AnimationCurve, Json_PairsGetStraightSlopes_AndBadInputThrows) {
    auto curve = nlohmann::json::parse(R"({"keys": [[0, 0], [1, 2], [2, 2, 0, 0]], "post": "loop"})")
                     .get<AnimationCurve>();
    EXPECT_NEAR(curve.Evaluate(0.5f), 1.0f, 1e-5f);
    // "post": "loop" wraps 2.5 to 0.5, which must match the sample above.
    EXPECT_NEAR(curve.Evaluate(2.5f), 1.0f, 1e-5f);
    EXPECT_NEAR(nlohmann::json(curve).get<AnimationCurve>().Evaluate(0.3f), curve.Evaluate(0.3f), 1e-6f);

    // An unknown wrap name and a key that has a time but no value must both throw, not fall back
    // to a default.
    EXPECT_ANY_THROW(nlohmann::json::parse(R"({"keys": [[0, 0]], "pre": "bounce"})").get<AnimationCurve>());
    EXPECT_ANY_THROW(nlohmann::json::parse(R"({"keys": [[0]]})").get<AnimationCurve>());
}
