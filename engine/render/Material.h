#pragma once
// Per-renderer shader properties set by name or by identifier. Two have a visible effect in
// every backend: "_Fade" (1 opaque .. 0 invisible, multiplies alpha) and "_EmissionColor"
// (added on top, scaled by its alpha: a white flash, a glow). Others are kept for code that
// reads them back.
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

class Material {
 public:
  static constexpr const char* kFade = "_Fade";
  static constexpr const char* kEmissionColor = "_EmissionColor";

  // The same name always gives the same identifier, for the whole run.
  static int PropertyToID(std::string_view name);
  static const std::string& PropertyName(int id);

  void SetFloat(std::string_view name, float value) { SetFloat(PropertyToID(name), value); }
  void SetFloat(int id, float value) { floats_[id] = value; }
  // An unset float reads as its default: 1 for "_Fade", 0 otherwise.
  float GetFloat(std::string_view name) const { return GetFloat(PropertyToID(name)); }
  float GetFloat(int id) const;
  void SetColor(std::string_view name, Color value) { SetColor(PropertyToID(name), value); }
  void SetColor(int id, Color value) { colors_[id] = value; }
  // An unset colour reads as clear (0, 0, 0, 0).
  Color GetColor(std::string_view name) const { return GetColor(PropertyToID(name)); }
  Color GetColor(int id) const;
  bool HasProperty(std::string_view name) const;

  float fade() const;
  Color emission() const;

 private:
  std::map<int, float> floats_;
  std::map<int, Color> colors_;
};

}  // namespace engine
