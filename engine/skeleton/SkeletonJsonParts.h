#pragma once
// Pieces of the skeleton file reader shared by its source files; not for use elsewhere.
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Json.h"
#include "engine/core/LoadContext.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine::skeleton::json {

// Reports every key of an object that is not in the list; false when j is not an object.
bool CheckObject(const Json& j, std::initializer_list<std::string_view> allowed, LoadContext& ctx,
                 const std::string& path);

// A scale: one number for both axes, or [x, y].
bool ReadScale(const Json& j, Vec2& out, LoadContext& ctx, const std::string& path);

// A named attachment of a skin; none when it is unusable (already reported).
std::optional<Attachment> ReadAttachment(const std::string& name, const Json& j, LoadContext& ctx,
                                         const std::string& path);

// An animation over already-read bones and slots; none when it is unusable.
std::optional<Animation> ReadAnimation(const std::string& name, const Json& j,
                                       const SkeletonData& data, LoadContext& ctx,
                                       const std::string& path);

}  // namespace engine::skeleton::json
