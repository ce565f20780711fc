#pragma once
// Finds every theme's and mission's scene in the build list when the catalogue loads.
#include <string>

namespace engine {
class LoadContext;
class SceneManager;
}  // namespace engine

namespace Configs {

class GameSettings;

// Sets each record's sceneBuildIndex from its scene path. A scene that is not in the list and a
// theme that names no scene are reported at the record (`path` is where the settings sit in
// ctx's file) and keep -1, which loads nothing; a mission without a scene is catalogued only
// (its rewards show, no theme offers it). Without a build list (no scene manager, or one with no
// list loaded, as in a tool or test that loads no scenes) nothing can load: every index stays -1
// and only the missing theme scenes are reported.
void FindCatalogueScenes(GameSettings& settings, const engine::SceneManager* scenes,
                         engine::LoadContext& ctx, const std::string& path);

}  // namespace Configs
