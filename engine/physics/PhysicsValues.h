#pragma once
// Checks on the numbers that reach Box2D. Box2D asserts on, or silently breaks with, NaN,
// infinities and degenerate shapes, so every value is checked where it enters (setters, scene
// documents, transforms moved by code) and a refused one is reported naming its object.
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

class Component;
class Transform;

namespace physics {

// "0.5", "-2", "nan", "inf".
std::string FormatNumber(float v);
// "(0.5, nan)".
std::string FormatVec(Vec2 v);
inline std::string FormatValue(float v) { return FormatNumber(v); }
inline std::string FormatValue(Vec2 v) { return FormatVec(v); }

// Each returns null when the value is acceptable, otherwise the reason it is not.
const char* FiniteProblem(float v);
const char* FiniteProblem(Vec2 v);
const char* PositiveProblem(float v);
const char* PositiveProblem(Vec2 v);
const char* NotNegativeProblem(float v);

// Logs "<Type> on '<object path>' refused <what> <value>: <reason>" with the object as context.
void ReportRefused(const Component& owner, std::string_view what, std::string_view value,
                   std::string_view reason);

// Reports and returns false when problem is set.
template <class V>
bool Accept(const Component& owner, std::string_view what, V value, const char* problem) {
  if (!problem) return true;
  ReportRefused(owner, what, FormatValue(value), problem);
  return false;
}

// A transform's world pose and scale as they go to Box2D.
struct TransformPose {
  Vec2 position;
  float rotation = 0;  // degrees
  Vec2 scale;
};

// Reads the pose (withPose) and the scale (withScale) of a transform that code may have filled
// with NaN, and reports and refuses one that is not finite before it reaches Box2D.
bool ReadTransform(const Component& owner, const Transform& transform, bool withPose,
                   bool withScale, TransformPose& out);
inline bool AcceptTransform(const Component& owner, const Transform& transform, bool withPose,
                            bool withScale) {
  TransformPose unused;
  return ReadTransform(owner, transform, withPose, withScale, unused);
}

}  // namespace physics
}  // namespace engine
