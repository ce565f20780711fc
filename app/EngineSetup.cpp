#include "app/EngineSetup.h"

#include "engine/core/CoreTypes.h"
#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/input/InputTypes.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTypes.h"
#include "engine/skeleton/SkeletonSystem.h"
#include "engine/ui/UiTypes.h"

namespace brightway {

void InstallEngineAreas(engine::Engine& engine, bool headless) {
  engine::RegisterCoreTypes();
  engine::RegisterRenderTypes();
  engine::RegisterInputTypes();
  engine::RegisterUiTypes();
  // Input first in the frame, drawing last; the order of systems is the order of their hooks.
  engine.AddSystem<engine::InputSystem>(engine);
  engine::InstallSkeleton(engine);
  auto& render = engine.AddSystem<engine::RenderSystem>();
  if (headless) render.SetBackend(std::make_unique<engine::NullRenderBackend>());
}

}  // namespace brightway
