#include "tools/validator/AnimChecks.h"

#include <set>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/AssetStore.h"
#include "engine/core/TypeRegistry.h"
#include "tools/validator/ContentFiles.h"
#include "tools/validator/ContentScan.h"
#include "tools/validator/ValidationContext.h"

namespace validator {

namespace {
constexpr const char* kAnimFolder = "anim";

// Loads a controller or clip, then scans its document (behaviour voice keys, event assets).
template <class T>
std::shared_ptr<T> LoadAnimDocument(ValidationContext& ctx, const std::string& path) {
  auto asset = ctx.LoadDocument<T>(path);
  if (auto doc = ctx.assets().Load<engine::JsonDocument>(path)) ScanDocument(ctx, path, doc->root);
  return asset;
}

void CheckController(ValidationContext& ctx, const std::string& path) {
  auto controller = LoadAnimDocument<engine::AnimatorController>(ctx, path);
  if (!controller) return;
  ++ctx.counts.controllers;
  // Clips written inside the controller; clips it names by path are checked as clip files.
  for (const auto& layer : controller->layers)
    for (const auto& state : layer.states)
      if (state.clip && state.clip->file == path) CheckClipEvents(ctx, *state.clip);
}

void CheckClip(ValidationContext& ctx, const std::string& path) {
  auto clip = LoadAnimDocument<engine::AnimationClip>(ctx, path);
  if (!clip) return;
  ++ctx.counts.clips;
  CheckClipEvents(ctx, *clip);
}
}  // namespace

void CheckClipEvents(ValidationContext& ctx, const engine::AnimationClip& clip) {
  const auto& registry = engine::TypeRegistry::Global();
  for (const auto& event : clip.events)
    if (!registry.AnyTypeHasOperation(event.function))
      ctx.Add(clip.file, engine::JsonPathChild(event.jsonPath, "function"),
              "no registered type has an operation '" + event.function + "'");
}

void CheckAnimation(ValidationContext& ctx) {
  for (auto& path : ListContentFiles(ctx.assets().root(), kAnimFolder, ".controller.json"))
    ctx.controllers.insert(path);
  for (auto& path : ListContentFiles(ctx.assets().root(), kAnimFolder, ".clip.json"))
    ctx.clips.insert(path);
  // A controller names its clips, so controllers go first and the clip list is read after.
  std::set<std::string> controllers = ctx.controllers;
  for (const auto& path : controllers)
    if (ctx.assets().Exists(path)) CheckController(ctx, path);
  std::set<std::string> clips = ctx.clips;
  for (const auto& path : clips)
    if (ctx.assets().Exists(path)) CheckClip(ctx, path);
}

}  // namespace validator
