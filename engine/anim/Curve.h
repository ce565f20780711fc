#pragma once
// A float curve over time: keys with optional tangents (Hermite segments; a key without a tangent
// takes the slope towards its neighbour, so a curve of bare keys is piecewise linear), and a wrap
// mode for times before the first and after the last key. Clips animate properties with curves,
// and game components keep authored curves in fields (speed ramps, swings).
//
// Authored as an array of keys, or as an object with keys and wrap modes:
//   [[0, 0], [1, 5]]
//   {"keys": [[0, 0, 0, 2], {"time": 1, "value": 5, "inTangent": 0}], "wrap": "pingPong"}
// An array key is [time, value] or [time, value, inTangent, outTangent].
#include <optional>
#include <string>
#include <vector>

#include "engine/core/FieldCodec.h"

namespace engine {

enum class CurveWrap { Clamp, Loop, PingPong };

struct CurveKey {
  float time = 0;
  float value = 0;
  // Slopes (value per second) arriving at and leaving the key; none means towards the neighbour.
  std::optional<float> inTangent;
  std::optional<float> outTangent;
};

class Curve {
 public:
  Curve() = default;
  explicit Curve(std::vector<CurveKey> keys, CurveWrap wrap = CurveWrap::Clamp);
  static Curve Constant(float value);
  static Curve Linear(float startTime, float startValue, float endTime, float endValue);

  // Inserts after any key with the same time, so two keys at one time make a jump.
  void AddKey(const CurveKey& key);
  void AddKey(float time, float value) { AddKey(CurveKey{time, value, {}, {}}); }

  // An empty curve is 0 everywhere; a single key is constant.
  float Evaluate(float time) const;

  const std::vector<CurveKey>& keys() const { return keys_; }
  bool empty() const { return keys_.empty(); }
  float startTime() const { return keys_.empty() ? 0.0f : keys_.front().time; }
  float endTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }
  float duration() const { return endTime() - startTime(); }

  CurveWrap preWrap() const { return preWrap_; }
  CurveWrap postWrap() const { return postWrap_; }
  void SetWrap(CurveWrap wrap) { preWrap_ = postWrap_ = wrap; }
  void SetPreWrap(CurveWrap wrap) { preWrap_ = wrap; }
  void SetPostWrap(CurveWrap wrap) { postWrap_ = wrap; }

 private:
  float WrapTime(float time) const;
  float EvaluateInside(float time) const;

  std::vector<CurveKey> keys_;
  CurveWrap preWrap_ = CurveWrap::Clamp;
  CurveWrap postWrap_ = CurveWrap::Clamp;
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::CurveWrap, {{"clamp", 0}, {"loop", 1}, {"pingPong", 2}});

namespace engine {

// Keys out of time order are reported and sorted; a broken key is reported and skipped.
template <>
struct FieldCodec<Curve> {
  static bool Read(const Json& j, Curve& out, LoadContext& ctx, const std::string& path);
};

}  // namespace engine
