/*
 * Checks the sense of rotations, damping, curves and the errors of the JSON reader against values
 * worked out by hand.
 */
#include "engine/core/curve.h"
#include "engine/core/damping.h"
#include "support/test_engine.h"

namespace engine {
namespace {

using support::IsNear;

TEST(Math, RotationsAreLeftHandedAndTheirAnglesComeBack) {
  EXPECT_THAT(YawRotation(90) * kForward, IsNear(kRight, 1e-5f));
  EXPECT_THAT(EulerRotation({90, 0, 0}) * kForward, IsNear(kDown, 1e-5f));
  EXPECT_THAT(LookRotation(kRight) * kRight, IsNear(-kForward, 1e-5f));
  // Opposite directions have no single axis to turn about, so this case needs its own check.
  EXPECT_THAT(RotationBetween(kUp, kDown) * kUp, IsNear(kDown, 1e-5f));
  for (const Vec3 angles : {Vec3(30, 200, 10), Vec3(300, 45, 350)}) {
    EXPECT_THAT(EulerAngles(EulerRotation(angles)), IsNear(angles, 0.01f));
  }
}

TEST(Math, SmoothDampIsTheSameAtAnyFrameRateAndTurnsTheShortWay) {
  const auto afterHalfASecond = [](int frames) {
    float angle = 350;
    float velocity = 0;
    // The same half second is cut into a different number of frames. From 350 the short way to 10
    // leads up to 370, and the angle is not wrapped at 360.
    for (int i = 0; i < frames; ++i) angle = SmoothDampAngle(angle, 10, velocity, 0.3f, 0.5f / frames);
    return angle;
  };
  EXPECT_NEAR(afterHalfASecond(15), afterHalfASecond(60), 0.01f);
  EXPECT_THAT(afterHalfASecond(30), testing::AllOf(testing::Gt(365), testing::Lt(370)));
}

TEST(Math, CurvesAndGradientsBlendBetweenKeysAndHoldBeyondThem) {
  EXPECT_FLOAT_EQ(Curve::Linear().Evaluate(0.25f), 0.25f);
  // Smoothstep gives 3 * 0.0625 - 2 * 0.015625 = 0.15625.
  EXPECT_FLOAT_EQ(Curve::EaseInOut().Evaluate(0.25f), 0.15625f);
  EXPECT_EQ(Curve::Linear().Evaluate(7), 1);
  const Gradient gradient{{{0, kBlack}, {1, kWhite}}};
  EXPECT_EQ(gradient.Evaluate(0.5f), (Color{0.5f, 0.5f, 0.5f, 1}));
  EXPECT_EQ(gradient.Evaluate(-1), kBlack);
}

TEST(Json, AWrongValueIsReportedByFileEntryAndExpectation) {
  const JsonNode file = JsonNode::Parse(R"([{"income": 3}, {"income": "lots"}])", "assets/creatures.json");
  EXPECT_EQ(file.Items()[0]["income"].IntegerIn(1, 9), 3);
  // A missing entry yields the fallback instead of an error.
  EXPECT_EQ(file.Items()[0]["size"].Or(2.0f), 2);
  EXPECT_THAT([&] { file.Items()[1]["income"].IntegerIn(1, 9); },
              testing::ThrowsMessage<DataError>(
                  testing::StrEq(R"(assets/creatures.json: entry 2: "income" must be an integer from 1 to 9)")));
  // Extremely deep nesting must end in a DataError, not exhaust the stack.
  EXPECT_THROW(JsonNode::Parse(std::string(100'000, '['), "deep"), DataError);
}

}  // namespace
}  // namespace engine
