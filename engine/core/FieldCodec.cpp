/*
 * Turns JSON numbers, arrays and keyed objects into floats and colours, reporting what does not
 * fit under its JSON path. ReadFloats passes each number through NumberToFloat, which relies on
 * NumberToDouble to refuse non-finite values first. These two only fill in why; ReadFloats turns
 * it into an error on the LoadContext.
 */
#include "engine/core/FieldCodec.h"

#include <cmath>
#include <cstring>

namespace engine {

namespace detail {

// Unsigned values are read as uint64_t, so 18446744073709551615 prints as itself and not as -1.
std::string IntegerText(const Json& j) {
  return j.is_number_unsigned() ? std::to_string(j.get<uint64_t>())
                                : std::to_string(j.get<int64_t>());
}

bool NumberToDouble(const Json& j, double& out, std::string& why) {
  double d = j.get<double>();
  if (!std::isfinite(d)) {
    why = "the number is not finite";
    return false;
  }
  out = d;
  return true;
}

bool NumberToFloat(const Json& j, float& out, std::string& why) {
  double d = 0;
  if (!NumberToDouble(j, d, why)) return false;
  // 1e39 is a finite double but lies above float's maximum of about 3.4e38, so it is refused
  // before the cast.
  if (std::fabs(d) > std::numeric_limits<float>::max()) {
    why = "the number " + j.dump() + " is outside the range of a float";
    return false;
  }
  out = static_cast<float>(d);
  return true;
}

// out must hold maxCount floats, already filled with defaults: with keys "xyz", [1, 2] leaves z
// alone and {"y": 5} writes only out[1]. After a failure out may be partly overwritten, so callers
// pass a local array.
bool ReadFloats(const Json& j, float* out, size_t minCount, size_t maxCount, const char* keys,
                LoadContext& ctx, const std::string& path, const char* what) {
  if (j.is_array()) {
    if (j.size() < minCount || j.size() > maxCount) {
      ctx.Error(path, std::string("expected ") + what + ", found " + std::to_string(j.size()) +
                          " numbers");
      return false;
    }
    for (size_t i = 0; i < j.size(); ++i) {
      if (!j[i].is_number()) {
        ctx.Error(JsonPathChild(path, i), "expected a number, found " + JsonKindName(j[i]));
        return false;
      }
      std::string why;
      if (!NumberToFloat(j[i], out[i], why)) {
        ctx.Error(JsonPathChild(path, i), why);
        return false;
      }
    }
    return true;
  }
  if (j.is_object()) {
    for (auto it = j.begin(); it != j.end(); ++it) {
      // A key longer or shorter than one character searches for the terminator, which strchr does
      // find; *k is then zero and the key is refused.
      const char* k = std::strchr(keys, it.key().size() == 1 ? it.key()[0] : '\0');
      if (!k || !*k) {
        ctx.Error(JsonPathChild(path, it.key()), "unknown component '" + it.key() + "'");
        return false;
      }
      if (!it.value().is_number()) {
        ctx.Error(JsonPathChild(path, it.key()),
                  "expected a number, found " + JsonKindName(it.value()));
        return false;
      }
      std::string why;
      if (!NumberToFloat(it.value(), out[k - keys], why)) {
        ctx.Error(JsonPathChild(path, it.key()), why);
        return false;
      }
    }
    return true;
  }
  ctx.Error(path, std::string("expected ") + what + ", found " + JsonKindName(j));
  return false;
}

}  // namespace detail

bool FieldCodec<Color>::Read(const Json& j, Color& out, LoadContext& ctx, const std::string& path) {
  if (j.is_string()) {
    if (Color::FromHex(j.get<std::string>(), out)) return true;
    ctx.Error(path, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", found \"" +
                        j.get<std::string>() + "\"");
    return false;
  }
  // Alpha starts at 1, not at out.a: {"r": 0.5} keeps the current g and b but makes the colour
  // opaque.
  float v[4] = {out.r, out.g, out.b, 1.0f};
  if (!detail::ReadFloats(j, v, 3, 4, "rgba", ctx, path, "a colour [r, g, b] or [r, g, b, a]"))
    return false;
  out = {v[0], v[1], v[2], v[3]};
  return true;
}

}  // namespace engine
