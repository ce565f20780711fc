// Reading one attachment of a skin.
#include "engine/core/AssetStore.h"
#include "engine/core/FieldCodec.h"
#include "engine/render/Texture.h"
#include "engine/skeleton/SkeletonJsonParts.h"

// The numbers follow the order of the enumerators in AttachmentKind and have to change along with
// it.
ENGINE_ENUM_NAMES(engine::skeleton::AttachmentKind, {{"picture", 0},
                                                     {"rect", 1},
                                                     {"roundedRect", 2},
                                                     {"circle", 3},
                                                     {"ellipse", 4},
                                                     {"polygon", 5}});

namespace engine::skeleton::json {

// Accepts a single number for both axes, so 2 becomes {2, 2}, and otherwise expects a vector.
// Scale timelines of animations are read with it too.
bool ReadScale(const Json& j, Vec2& out, LoadContext& ctx, const std::string& path) {
  if (j.is_number()) {
    float s = j.get<float>();
    out = {s, s};
    return true;
  }
  return FieldCodec<Vec2>::Read(j, out, ctx, path);
}

namespace {

// An absent key counts as success and leaves the output alone, so the defaults set in Attachment
// stay in place.
template <class T>
bool ReadIfPresent(const Json& object, const char* key, T& out, LoadContext& ctx,
                   const std::string& path) {
  auto it = object.find(key);
  return it == object.end() || FieldCodec<T>::Read(*it, out, ctx, JsonPathChild(path, key));
}

// Reports the failure under the field's own path and returns the condition, so that callers can
// chain checks or return the result directly.
bool Check(bool ok, LoadContext& ctx, const std::string& path, const char* key,
           const char* message) {
  if (!ok) ctx.Error(JsonPathChild(path, key), message);
  return ok;
}

// Tests only the fields that the kind uses, after they are read. Absent fields are judged by their
// defaults: a circle without a radius passes with 0.5, while a polygon without points fails.
bool CheckShape(const Attachment& a, const Json& j, LoadContext& ctx, const std::string& path) {
  switch (a.kind) {
    case AttachmentKind::Circle:
      return Check(a.radius > 0, ctx, path, "radius", "must be above 0");
    case AttachmentKind::RoundedRect:
      // Zero is allowed here, unlike for a circle, as it just means square corners. The size rule
      // is shared with the plain rectangle through the fallthrough.
      if (!Check(a.radius >= 0, ctx, path, "radius", "must not be negative")) return false;
      [[fallthrough]];
    case AttachmentKind::Rect:
    case AttachmentKind::Ellipse:
      return Check(a.size.x > 0 && a.size.y > 0, ctx, path, "size",
                   "must be above 0 in both directions");
    case AttachmentKind::Polygon:
      return Check(a.points.size() >= 3, ctx, path, "points", "a polygon needs at least 3 points");
    case AttachmentKind::Picture:
      if (!j.contains("picture")) {
        ctx.Error(path, "missing field 'picture'");
        return false;
      }
      // The size matters only when the content gives one, since otherwise the sprite brings its
      // own.
      return Check(!a.picture.empty(), ctx, path, "picture", "must not be empty") &&
             Check(!a.sizeGiven || (a.size.x > 0 && a.size.y > 0), ctx, path, "size",
                   "must be above 0 in both directions");
  }
  return true;
}

}  // namespace

// One bad field drops the whole attachment, unlike a bad key in an animation, which is left out by
// itself.
std::optional<Attachment> ReadAttachment(const std::string& name, const Json& j, LoadContext& ctx,
                                         const std::string& path) {
  if (!CheckObject(j,
                   {"type", "position", "rotation", "scale", "size", "radius", "points", "picture",
                    "fill", "color", "outline", "outlineWidth"},
                   ctx, path))
    return std::nullopt;
  Attachment a;
  a.name = name;
  if (!j.contains("type")) {
    ctx.Error(path, "missing field 'type'");
    return std::nullopt;
  }
  if (!FieldCodec<AttachmentKind>::Read(j["type"], a.kind, ctx, JsonPathChild(path, "type")))
    return std::nullopt;
  // The single & is deliberate: it evaluates all the reads, so the errors of several fields are
  // reported together, whereas && would stop at the first failure.
  bool ok = ReadIfPresent(j, "position", a.position, ctx, path) &
            ReadIfPresent(j, "rotation", a.rotation, ctx, path) &
            ReadIfPresent(j, "size", a.size, ctx, path) &
            ReadIfPresent(j, "radius", a.radius, ctx, path) &
            ReadIfPresent(j, "points", a.points, ctx, path) &
            ReadIfPresent(j, "picture", a.picture, ctx, path) &
            ReadIfPresent(j, "fill", a.fill, ctx, path) &
            ReadIfPresent(j, "color", a.fill, ctx, path) &
            ReadIfPresent(j, "outline", a.outline, ctx, path) &
            ReadIfPresent(j, "outlineWidth", a.outlineWidth, ctx, path);
  if (j.contains("scale")) ok &= ReadScale(j["scale"], a.scale, ctx, JsonPathChild(path, "scale"));
  // Has to be known before CheckShape, which skips the size test of a picture without it.
  a.sizeGiven = j.contains("size");
  if (!ok) return std::nullopt;
  if (!Check(a.outlineWidth >= 0, ctx, path, "outlineWidth", "must not be negative"))
    return std::nullopt;
  // Runs only once all the fields have been read successfully, so it does not report range errors
  // for values that failed to parse.
  if (!CheckShape(a, j, ctx, path)) return std::nullopt;
  // Without a store (plain reading in tests) the picture stays unloaded and shows as missing.
  if (a.kind == AttachmentKind::Picture && ctx.assets())
    a.sprite = ctx.assets()->Load<Sprite>(a.picture);
  return a;
}

}  // namespace engine::skeleton::json
