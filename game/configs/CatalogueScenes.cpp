/*
 * Turns the scene paths of the theme and mission records into positions in the build list. Both
 * loops share one lookup and differ in whether an empty path is an error. The records have to be
 * filled in before this runs, since the indexes are written into them.
 */
#include "game/configs/CatalogueScenes.h"

#include "engine/core/Json.h"
#include "engine/core/LoadContext.h"
#include "engine/core/SceneManager.h"
#include "game/configs/GameSettings.h"

namespace Configs {

namespace {
int FindScene(const SceneReference& scene, const char* sceneField, bool required,
              const engine::SceneManager* scenes, engine::LoadContext& ctx,
              const std::string& record) {
  std::string at = engine::JsonPathChild(record, sceneField);
  if (scene.scenePath.empty()) {
    if (required) ctx.Error(at, "names no scene (\"scenePath\")");
    return -1;
  }
  // Has to stay after the empty-path test, so that a theme without a scene is reported even when
  // there is no list to search.
  if (!scenes || scenes->sceneCountInBuildSettings() == 0) return -1;
  int index = scenes->BuildIndexOfScene(scene.scenePath);
  if (index < 0)
    ctx.Error(engine::JsonPathChild(at, "scenePath"),
              "scene '" + scene.scenePath + "' is not in the build list");
  return index;
}
}  // namespace

void FindCatalogueScenes(GameSettings& settings, const engine::SceneManager* scenes,
                         engine::LoadContext& ctx, const std::string& path) {
  // The path grows with each step: for the theme at index 2, an unlisted scene is reported at
  // themeDataSettings, entry 2, themeScene, scenePath.
  std::string themes = engine::JsonPathChild(path, "themeDataSettings");
  for (size_t i = 0; i < settings.themeDataSettings.size(); ++i) {
    auto& theme = settings.themeDataSettings[i];
    theme.sceneBuildIndex = FindScene(theme.themeScene, "themeScene", true, scenes, ctx,
                                      engine::JsonPathChild(themes, i));
  }
  std::string missions = engine::JsonPathChild(path, "missionDataSettings");
  for (size_t i = 0; i < settings.missionDataSettings.size(); ++i) {
    auto& mission = settings.missionDataSettings[i];
    mission.sceneBuildIndex = FindScene(mission.missionScene, "missionScene", false, scenes, ctx,
                                        engine::JsonPathChild(missions, i));
  }
}

}  // namespace Configs
