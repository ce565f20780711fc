#include "app/EngineSetup.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioTypes.h"
#include "engine/audio/SdlAudioBackend.h"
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
  engine::RegisterAudioTypes();
  // Input first in the frame, drawing last; the order of systems is the order of their hooks.
  engine.AddSystem<engine::InputSystem>(engine);
  engine::InstallSkeleton(engine);
  // Silent and recording when headless; a window plays through the sound device if there is one.
  auto& audio = engine.AddSystem<engine::AudioSystem>();
  if (!headless) audio.SetBackend(engine::OpenAudioOutput());
  auto& render = engine.AddSystem<engine::RenderSystem>();
  if (headless) render.SetBackend(std::make_unique<engine::NullRenderBackend>());
}

}  // namespace brightway
