/*
 * Turns floats and vectors into text, judges whether they are acceptable, and logs those that are
 * not. The problem functions share one convention: null means acceptable, anything else is a
 * string literal giving the reason, which can be passed straight to Accept. Accept logs through
 * ReportRefused, and ReadTransform applies the finite checks to a transform's pose and scale.
 */
#include "engine/physics/PhysicsValues.h"

#include <charconv>
#include <cmath>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine::physics {

std::string FormatNumber(float v) {
  if (std::isnan(v)) return "nan";
  if (std::isinf(v)) return v > 0 ? "inf" : "-inf";
  // The shortest text that reads back as the same float fits in this buffer. to_chars writes no
  // terminator, so the string is cut at the returned end pointer.
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
  return std::string(buffer, result.ptr);
}

std::string FormatVec(Vec2 v) { return "(" + FormatNumber(v.x) + ", " + FormatNumber(v.y) + ")"; }

const char* FiniteProblem(float v) { return std::isfinite(v) ? nullptr : "it must be finite"; }

const char* FiniteProblem(Vec2 v) { return math::IsFinite(v) ? nullptr : "it must be finite"; }

const char* PositiveProblem(float v) {
  return std::isfinite(v) && v > 0 ? nullptr : "it must be finite and greater than 0";
}

const char* PositiveProblem(Vec2 v) {
  return PositiveProblem(v.x) || PositiveProblem(v.y)
             ? "both parts must be finite and greater than 0"
             : nullptr;
}

const char* NotNegativeProblem(float v) {
  return std::isfinite(v) && v >= 0 ? nullptr : "it must be finite and not negative";
}

void ReportRefused(const Component& owner, std::string_view what, std::string_view value,
                   std::string_view reason) {
  std::string text(owner.typeName());
  text += " on '" + owner.gameObject().FullPath() + "' refused ";
  text.append(what).append(" ").append(value).append(": ").append(reason);
  Log::Error(text, &owner.gameObject());
}

// Stops at the first value that is not finite, so a call logs at most one problem. On false, out
// may already hold the refused value, and later fields are left untouched.
bool ReadTransform(const Component& owner, const Transform& transform, bool withPose,
                   bool withScale, TransformPose& out) {
  // Checked inline first: this runs for every moved collider at every step.
  if (withPose) {
    out.position = transform.position().xy();
    out.rotation = transform.rotation();
    if (!math::IsFinite(out.position))
      return Accept(owner, "transform position", out.position, FiniteProblem(out.position));
    if (!std::isfinite(out.rotation))
      return Accept(owner, "transform rotation", out.rotation, FiniteProblem(out.rotation));
  }
  if (withScale) {
    out.scale = transform.lossyScale();
    if (!math::IsFinite(out.scale))
      return Accept(owner, "transform scale", out.scale, FiniteProblem(out.scale));
  }
  return true;
}

}  // namespace engine::physics
