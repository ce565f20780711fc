#include "tools/validator/DocumentChecks.h"

#include <set>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneLoader.h"
#include "tools/validator/ContentScan.h"
#include "tools/validator/ElementIdChecks.h"
#include "tools/validator/ValidationContext.h"

namespace validator {

namespace {
constexpr const char* kBuildList = "build.json";

// Builds a scene or template document into a scene that is never activated, so every load error
// is logged and no component callback runs; then scans it. False when it cannot be read at all.
bool CheckDocument(ValidationContext& ctx, const std::string& file) {
  std::shared_ptr<engine::JsonDocument> doc;
  ctx.Loading(file, "", [&] {
    doc = ctx.assets().Load<engine::JsonDocument>(file);
    if (!doc) return;
    engine::Scene staging(ctx.engine(), file, file, -1);
    engine::SceneLoader loader(staging, std::shared_ptr<const engine::Json>(doc, &doc->root), file,
                               &ctx.assets());
    if (loader.Begin()) loader.BuildSome(1 << 30);
    loader.ResolveReferences(nullptr);
  });
  if (!doc) return false;
  ScanDocument(ctx, file, doc->root);
  return true;
}
}  // namespace

void CheckBuildList(ValidationContext& ctx) {
  ctx.buildList.clear();
  if (!ctx.assets().Exists(kBuildList)) {
    ctx.Add(kBuildList, "", "the build list is missing");
    return;
  }
  bool loaded = false;
  ctx.Loading(kBuildList, "", [&] { loaded = ctx.engine().scenes().LoadBuildList(kBuildList); });
  if (!loaded) return;
  auto& scenes = ctx.engine().scenes();
  for (int i = 0; i < scenes.sceneCountInBuildSettings(); ++i) {
    ctx.buildList.push_back(scenes.ScenePathForIndex(i));
    // An entry that is not a path was reported by the build list's reader.
    if (!ctx.buildList.back().empty())
      ctx.RequireFile(kBuildList, "/scenes/" + std::to_string(i), ctx.buildList.back());
  }
  if (ctx.buildList.empty()) ctx.Add(kBuildList, "/scenes", "the build list has no scenes");
}

void CheckScenesAndTemplates(ValidationContext& ctx) {
  std::set<std::string> scenes;
  for (const std::string& path : ctx.buildList) {
    if (path.empty() || !ctx.assets().Exists(path) || !scenes.insert(path).second) continue;
    if (!CheckDocument(ctx, path)) continue;
    ++ctx.counts.scenes;
    CheckUniqueElementIds(ctx, path);
  }
  // Checking a template may name further templates; go on until none is left unchecked.
  std::set<std::string> done;
  for (bool more = true; more;) {
    more = false;
    for (const std::string& path : std::set<std::string>(ctx.templates)) {
      if (!done.insert(path).second || scenes.count(path) || !ctx.assets().Exists(path)) continue;
      more = true;
      if (CheckDocument(ctx, path)) ++ctx.counts.templates;
    }
  }
}

}  // namespace validator
