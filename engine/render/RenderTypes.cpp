/*
 * Connects drawing to the engine's global registries, asset loaders first and then each component
 * type under its name.
 */
#include "engine/render/RenderTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"

namespace engine {

void RegisterRenderTypes() {
  RegisterRenderAssetLoaders();
  TypeRegistry& r = TypeRegistry::Global();
  // The name is given apart from the class, so renaming a class in code leaves its registered name
  // as it was.
  r.Register<Camera>("Camera");
  r.Register<SortingGroup>("SortingGroup");
  r.Register<Renderer>("Renderer");
  r.Register<SpriteRenderer>("SpriteRenderer");
  r.Register<LineRenderer>("LineRenderer");
  r.Register<TrailRenderer>("TrailRenderer");
  r.Register<ParticleSystem>("ParticleSystem");
}

}  // namespace engine
