#pragma once
// Reading skeleton files (JSON, format in docs/skeleton.md). Every problem is reported once with
// the file and the JSON path, and reading goes on without the broken piece: a bad key, a bad
// attachment or a bone with a wrong parent is left out, the rest of the figure still works.
#include <memory>
#include <string>

#include "engine/core/Json.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {
class AssetStore;
class LoadContext;
}  // namespace engine

namespace engine::skeleton {

// None when nothing usable is left (no bones at all).
std::shared_ptr<SkeletonData> ReadSkeletonData(const Json& root, LoadContext& ctx);
// The asset store's loader for SkeletonData.
std::shared_ptr<SkeletonData> LoadSkeletonData(AssetStore& store, const std::string& path);

}  // namespace engine::skeleton
