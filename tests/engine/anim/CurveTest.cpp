/*
 * Checks that a curve gives the right value at a given time, whether it was read from JSON text,
 * built in code or loaded as a component field. The table cases and the bad-key case go through
 * ParseCurve, which leaves any complaints in the log, so both start a log capture before they
 * parse. The last test needs a running engine and takes its curve from a scene document instead.
 */
#include <gtest/gtest.h>

#include "engine/anim/Curve.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

Curve ParseCurve(const char* text) {
  Json j;
  std::string error;
  EXPECT_TRUE(ParseJson(text, j, error)) << error;
  // This document name and the path passed to Read form the front of each message, as in
  // "test.clip.json at /curve/keys/1", which the bad-key test compares in full.
  LoadContext ctx("test.clip.json", nullptr);
  Curve curve;
  FieldCodec<Curve>::Read(j, curve, ctx, "/curve");
  return curve;
}

struct EvaluateCase {
  const char* curve;
  float time;
  float expected;
};

class CurveEvaluate : public testing::TestWithParam<EvaluateCase> {};

TEST_P(CurveEvaluate, GivesTheAuthoredValue) {
  ScopedLogCapture log;
  Curve curve = ParseCurve(GetParam().curve);
  // A curve with a skipped key could still give the right value at one time, so a case must also
  // read without errors.
  EXPECT_TRUE(log.Errors().empty());
  EXPECT_NEAR(curve.Evaluate(GetParam().time), GetParam().expected, 1e-5f)
      << GetParam().curve << " at " << GetParam().time;
}

// Loop over keys at 1 and 3 maps time 6 to 1 + (6 - 1) mod 2 = 2, which is halfway, hence 5.
// Ping-pong turns 1.25 back to 0.75, hence 7.5. Setting only preWrap leaves clamp in force after
// the last key. Where an object key meets the bare key [2, 2], the bare key's in tangent is the
// segment's slope, 1, so the middle reads 1 - 0.25 = 0.75.
INSTANTIATE_TEST_SUITE_P(
    Table, CurveEvaluate,
    testing::Values(
        // Bare keys are linear; clamp holds the end values.
        EvaluateCase{"[[0, 0], [1, 10]]", 0.5f, 5}, EvaluateCase{"[[0, 0], [1, 10]]", -1, 0},
        EvaluateCase{"[[0, 0], [1, 10]]", 2, 10}, EvaluateCase{"[[0, 0], [1, 10], [3, 0]]", 2, 5},
        // Loop and ping-pong on both sides of the keys.
        EvaluateCase{R"({"keys": [[0, 0], [1, 10]], "wrap": "loop"})", 1.25f, 2.5f},
        EvaluateCase{R"({"keys": [[0, 0], [1, 10]], "wrap": "loop"})", -0.25f, 7.5f},
        EvaluateCase{R"({"keys": [[1, 0], [3, 10]], "wrap": "loop"})", 6, 5},
        EvaluateCase{R"({"keys": [[0, 0], [1, 10]], "wrap": "pingPong"})", 1.25f, 7.5f},
        EvaluateCase{R"({"keys": [[0, 0], [1, 10]], "wrap": "pingPong"})", 2.5f, 5},
        EvaluateCase{R"({"keys": [[0, 0], [1, 10]], "wrap": "pingPong"})", -0.25f, 2.5f},
        EvaluateCase{R"({"keys": [[0, 0], [1, 10]], "preWrap": "loop"})", 3, 10},
        EvaluateCase{R"({"keys": [[0, 0], [1, 10]], "postWrap": "loop"})", -3, 0},
        // Flat tangents ease in and out; a steep out tangent overshoots at first.
        EvaluateCase{"[[0, 0, 0, 0], [1, 1, 0, 0]]", 0.5f, 0.5f},
        EvaluateCase{"[[0, 0, 0, 0], [1, 1, 0, 0]]", 0.25f, 0.15625f},
        EvaluateCase{"[[0, 0, 0, 2], [1, 0, 0, 0]]", 0.5f, 0.25f},
        EvaluateCase{R"([{"time": 0, "value": 0, "outTangent": 0}, [2, 2]])", 1, 0.75f},
        // Two keys at one time make a jump; the later key holds from that time.
        EvaluateCase{"[[0, 0], [1, 0], [1, 5], [2, 5]]", 0.999f, 0},
        EvaluateCase{"[[0, 0], [1, 0], [1, 5], [2, 5]]", 1, 5}, EvaluateCase{"[]", 3, 0},
        EvaluateCase{"[[2, 7]]", -5, 7}));

TEST(Curve, CodeBuiltCurvesMatchAuthoredOnes) {
  Curve curve = Curve::Linear(0, 0, 2, 4);
  // The line read 1 at 0.5 and 3 at 1.5 before this key. The expected 0 and 2 hold only if the
  // slopes on both sides follow the new neighbours.
  curve.AddKey(1, 0);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 0);
  EXPECT_FLOAT_EQ(curve.Evaluate(1.5f), 2);
  EXPECT_FLOAT_EQ(Curve::Constant(3).Evaluate(100), 3);
  EXPECT_FLOAT_EQ(curve.duration(), 2);
}

TEST(Curve, BadKeysAreReportedWithTheirPathAndSkipped) {
  ScopedLogCapture log;
  Curve curve = ParseCurve(R"({"keys": [[0, 0], [1], [2, 4], {"time": 3}, [1, 8]],
                               "wrap": "bounce", "speed": 2})");
  // The order is part of the check: unknown fields come first, then the keys, then the wrap mode.
  // Key numbers are positions in the document, so skipped entries still count.
  EXPECT_EQ(log.Errors(),
            (std::vector<std::string>{
                "test.clip.json at /curve/speed: unknown field 'speed'",
                "test.clip.json at /curve/keys/1: expected [time, value] or [time, value, "
                "inTangent, outTangent]",
                "test.clip.json at /curve/keys/3: missing field 'value'",
                "test.clip.json at /curve/keys/4: key time 1 is earlier than the key before it",
                "test.clip.json at /curve/wrap: unknown value 'bounce'"}));
  // The out-of-order key is sorted in; the curve stays usable and clamped.
  ASSERT_EQ(curve.keys().size(), 3u);
  // The kept keys are now at 0, 1 and 2, so time 1 lands on the value 8 and time 5 holds the last
  // value, 4.
  EXPECT_FLOAT_EQ(curve.Evaluate(1), 8);
  EXPECT_FLOAT_EQ(curve.Evaluate(5), 4);
}

// Game components keep authored curves in ordinary fields.
class Swing : public Component {
 public:
  static void Describe(TypeBuilder<Swing>& b) { b.Field("moveX", &Swing::moveX); }
  Curve moveX;
};

class CurveFields : public testing_support::EngineTest {};

TEST_F(CurveFields, AreReadFromSceneDocuments) {
  // The scene refers to the component by this name, so it must be registered before the scene is
  // loaded.
  TypeRegistry::Global().Register<Swing>("Swing");
  Json doc = Json::parse(R"({"objects": [{"name": "Lantern", "components": [
      {"type": "Swing", "moveX": {"keys": [[0, -1], [1, 1]], "wrap": "pingPong"}}]}]})");
  engine_.scenes().LoadSceneFromJson(doc, "lantern.scene.json");
  auto* swing = GameObject::Find("Lantern")->GetComponent<Swing>();
  ASSERT_TRUE(swing);
  // Ping-pong folds 1.5 back to 0.5, halfway from -1 to 1. Clamp would give 1 here, so a lost wrap
  // mode shows up.
  EXPECT_FLOAT_EQ(swing->moveX.Evaluate(1.5f), 0);
  EXPECT_EQ(swing->moveX.postWrap(), CurveWrap::PingPong);
  EXPECT_TRUE(log_.Errors().empty());
}

}  // namespace
}  // namespace engine
