#include "app/EngineSetup.h"

#include "engine/anim/AnimTypes.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioTypes.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/core/CoreTypes.h"
#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/input/InputTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTypes.h"
#include "engine/skeleton/SkeletonSystem.h"
#include "engine/ui/UiTypes.h"

namespace brightway {

void InstallEngineAreas(engine::Engine& engine, bool headless) {
  engine::RegisterCoreTypes();
  engine::RegisterRenderTypes();
  engine::RegisterUiTypes();
  engine::RegisterInputTypes();
  engine::RegisterPhysicsTypes();
  engine::RegisterAudioTypes();
  engine::RegisterAnimTypes();
  engine::RegisterSkeletonTypes();
  // The order of systems is the order of their hooks within each phase of the frame: input
  // first, drawing last.
  engine.AddSystem<engine::InputSystem>(engine);
  engine.AddSystem<engine::PhysicsWorld>();
  engine::AnimatorSystem::Of(engine);
  engine::InstallSkeleton(engine);
  // Silent and recording when headless; a window plays through the sound device if there is one.
  auto& audio = engine.AddSystem<engine::AudioSystem>();
  if (!headless) audio.SetBackend(engine::OpenAudioOutput());
  auto& render = engine.AddSystem<engine::RenderSystem>();
  if (headless) render.SetBackend(std::make_unique<engine::NullRenderBackend>());
}

}  // namespace brightway
