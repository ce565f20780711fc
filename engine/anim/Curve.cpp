/*
 * Evaluates a value over time from keys sorted by time, and reads such curves from JSON. Evaluate
 * first maps the time into the key range with WrapTime, then EvaluateInside finds the two keys
 * around it and interpolates with a cubic. Every lookup is a binary search, so the constructor and
 * AddKey both keep the keys in order.
 */
#include "engine/anim/Curve.h"

#include <algorithm>
#include <sstream>

#include "engine/anim/JsonFields.h"
#include "engine/core/Math.h"

namespace engine {

namespace {
bool EarlierKey(const CurveKey& a, const CurveKey& b) { return a.time < b.time; }
}  // namespace

Curve::Curve(std::vector<CurveKey> keys, CurveWrap wrap)
    : keys_(std::move(keys)), preWrap_(wrap), postWrap_(wrap) {
  // Stable, so keys sharing a time keep their given order and form a step: with (1, 0) then (1,
  // 5), the curve arrives at 0 and has the value 5 from time 1 on.
  std::stable_sort(keys_.begin(), keys_.end(), EarlierKey);
}

Curve Curve::Constant(float value) { return Curve({CurveKey{0, value, {}, {}}}); }

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
  // Without tangents both ends use the segment's own slope, which reduces the cubic to a straight
  // line.
  return Curve({CurveKey{startTime, startValue, {}, {}}, CurveKey{endTime, endValue, {}, {}}});
}

void Curve::AddKey(const CurveKey& key) {
  // Inserts after keys of equal time, matching the order the stable sort gives.
  keys_.insert(std::upper_bound(keys_.begin(), keys_.end(), key, EarlierKey), key);
}

float Curve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  if (keys_.size() == 1) return keys_.front().value;
  return EvaluateInside(WrapTime(time));
}

// Times within the range, the end included, pass unchanged, so a looping curve still reaches its
// last key. Looping over keys from 1 to 3, time 4.5 becomes 1 + 1.5 = 2.5.
float Curve::WrapTime(float time) const {
  float start = startTime(), end = endTime();
  CurveWrap wrap;
  if (time < start)
    wrap = preWrap_;
  else if (time > end)
    wrap = postWrap_;
  else
    return time;
  float span = end - start;
  // All keys share one time here, leaving no length to wrap over.
  if (span <= 0) return start;
  switch (wrap) {
    case CurveWrap::Loop:
      return start + math::Repeat(time - start, span);
    case CurveWrap::PingPong:
      return start + math::PingPong(time - start, span);
    case CurveWrap::Clamp:
      break;
  }
  return std::clamp(time, start, end);
}

float Curve::EvaluateInside(float time) const {
  auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const CurveKey& k) { return t < k.time; });
  if (next == keys_.end()) return keys_.back().value;
  if (next == keys_.begin()) return keys_.front().value;
  const CurveKey& a = *(next - 1);
  const CurveKey& b = *next;
  float span = b.time - a.time;  // > 0: upper_bound never picks a segment of equal times
  float slope = (b.value - a.value) / span;
  // Tangents are value per unit of time, while s runs from 0 to 1, hence the scaling by span. For
  // keys (0, 0) and (2, 4) without tangents, the slope is 2 and m0 and m1 are 4; time 0.5 gives s
  // = 0.25 and the value 1.
  float m0 = a.outTangent.value_or(slope) * span;
  float m1 = b.inTangent.value_or(slope) * span;
  float s = (time - a.time) / span;
  float s2 = s * s, s3 = s2 * s;
  return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * m0 + (-2 * s3 + 3 * s2) * b.value +
         (s3 - s2) * m1;
}

namespace {

std::string FormatNumber(float v) {
  std::ostringstream out;
  out << v;
  return out.str();
}

bool ReadKey(const Json& j, CurveKey& key, LoadContext& ctx, const std::string& path) {
  if (j.is_array()) {
    // Checked before any conversion, so one bad entry rejects the whole key; three numbers are
    // refused as well.
    bool numbers = std::all_of(j.begin(), j.end(), [](const Json& v) { return v.is_number(); });
    if (!numbers || (j.size() != 2 && j.size() != 4)) {
      ctx.Error(path, "expected [time, value] or [time, value, inTangent, outTangent]");
      return false;
    }
    key.time = j[0].get<float>();
    key.value = j[1].get<float>();
    if (j.size() == 4) {
      key.inTangent = j[2].get<float>();
      key.outTangent = j[3].get<float>();
    }
    return true;
  }
  JsonFields fields(j, ctx, path, {"time", "value", "inTangent", "outTangent"});
  if (!fields.isObject()) return false;
  bool ok = fields.ReadRequired("time", key.time);
  // The read stands before `&& ok` so that a missing value is still reported when time has failed
  // too.
  ok = fields.ReadRequired("value", key.value) && ok;
  float tangent = 0;
  // Goes through a local so that an absent field leaves the optional empty, which EvaluateInside
  // takes as the segment's slope.
  if (fields.Read("inTangent", tangent)) key.inTangent = tangent;
  if (fields.Read("outTangent", tangent)) key.outTangent = tangent;
  return ok;
}

bool ReadKeys(const Json& j, std::vector<CurveKey>& keys, LoadContext& ctx,
              const std::string& path) {
  if (!j.is_array())
    return ctx.Error(path, "expected an array of keys, found " + JsonKindName(j)), false;
  bool ordered = true;
  for (size_t i = 0; i < j.size(); ++i) {
    CurveKey key;
    std::string keyPath = JsonPathChild(path, i);
    // A bad key is dropped and the rest are still read.
    if (!ReadKey(j[i], key, ctx, keyPath)) continue;
    // Only the first key out of order is reported. It is kept all the same, since the Curve
    // constructor sorts.
    if (ordered && !keys.empty() && key.time < keys.back().time) {
      ctx.Error(keyPath,
                "key time " + FormatNumber(key.time) + " is earlier than the key before it");
      ordered = false;
    }
    keys.push_back(key);
  }
  return true;
}

}  // namespace

bool FieldCodec<Curve>::Read(const Json& j, Curve& out, LoadContext& ctx, const std::string& path) {
  std::vector<CurveKey> keys;
  if (j.is_array()) {
    ReadKeys(j, keys, ctx, path);
    out = Curve(std::move(keys));
    return true;
  }
  JsonFields fields(j, ctx, path, {"keys", "wrap", "preWrap", "postWrap"});
  if (!fields.isObject()) return false;
  if (const Json* k = fields.Require("keys")) ReadKeys(*k, keys, ctx, fields.PathOf("keys"));
  CurveWrap wrap = CurveWrap::Clamp;
  fields.Read("wrap", wrap);
  // Both sides start from the shared wrap, so "wrap" as loop with "preWrap" as clamp clamps before
  // the first key and loops after the last.
  CurveWrap pre = wrap, post = wrap;
  fields.Read("preWrap", pre);
  fields.Read("postWrap", post);
  out = Curve(std::move(keys));
  out.SetPreWrap(pre);
  out.SetPostWrap(post);
  return true;
}

}  // namespace engine
